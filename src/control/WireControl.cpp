#include "control/WireControl.h"

#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "control/RunControl.h"
#include "ui/MenuKeys.h"

#include <QPointer>
#include <QScreen>

namespace {

// Presenter remotes send Page Down and Page Up for the next and the previous slide, and "B" or
// "." to blank the screen.
void DesignRunMenu(frmVelmoraq& f) {
    for (const auto& [item, name] : {std::pair{&f.menAblauf, "menAblauf"},
                                     {&f.menAblaufPause, "menAblaufPause"},
                                     {&f.menAblaufSchritt, "menAblaufSchritt"},
                                     {&f.menAblaufZurueck, "menAblaufZurueck"},
                                     {&f.menAblaufEnde, "menAblaufEnde"},
                                     {&f.menAblaufTempo, "menAblaufTempo"}})
        item->SetName(QString::fromLatin1(name));
    // F1 in the menu opens the help topic on controlling a run.
    f.menAblauf.HelpContextID = 140;
    f.menAblaufTempo.HelpContextID = 140;
    f.menAblaufPause.SetShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Pause),
                                   QKeySequence(Qt::Key_B), QKeySequence(Qt::Key_Period)});
    f.menAblaufSchritt.SetShortcuts({QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)});
    f.menAblaufZurueck.SetShortcuts({QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
    f.menAblaufEnde.SetShortcuts({QKeySequence(Qt::CTRL | Qt::Key_End)});
    for (int i = 0; i < static_cast<int>(Tempos.size()); ++i) {
        if (i > 0)
            f.menAblaufTempoStufe.Load(i);
        auto& item = f.menAblaufTempoStufe[i];
        item.SetCaption(QString::fromUtf8(Tempos[static_cast<std::size_t>(i)].caption));
        item.SetVisible(true);
        item.SetShortcuts({QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i))});
    }
}

} // namespace

void WireControl(frmVelmoraq& f) {
    DesignRunMenu(f);
    f.menAblaufPause.Click = [&f](int) { menAblaufPause_Click(f); };
    f.menAblaufSchritt.Click = [&f](int) { menAblaufSchritt_Click(f); };
    f.menAblaufZurueck.Click = [&f](int) { menAblaufZurueck_Click(f); };
    f.menAblaufEnde.Click = [&f](int) { menAblaufEnde_Click(f); };
    f.menAblaufTempoStufe.Click = [&f](int i) { menAblaufTempoStufe_Click(f, i); };

    QObject::connect(&f.run, &RunState::Started, &f, [&f] { RunStarted(f); });
    QObject::connect(&f.run, &RunState::Marked, &f, [&f](int z) { RunMarked(f, z); });
    QObject::connect(&f.run, &RunState::Finished, &f, [&f] { RunFinished(f); });
    QObject::connect(&f.run, &RunState::Shown, &f, [&f] { ShowRunControls(f); });
    QObject::connect(&f.pacer, &ui::Pacer::Changed, &f, [&f] { RunHeldOrReleased(f); });

    // During a run Space pauses wherever the focus is; outside one it keeps its usual
    // meaning, since the items are disabled then.
    new ui::MenuKeys(
        f, {&f.menAblaufPause, &f.menAblaufSchritt, &f.menAblaufZurueck, &f.menAblaufEnde});
    f.pacer.PaceFramesTo([window = QPointer<frmVelmoraq>(&f)]() -> const QScreen* {
        return window ? window->screen() : nullptr;
    });
    RestoreTempo(f);
    ShowRunControls(f);
}
