#include "calls/WireCalls.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "calls/CallsWindow.h"
#include "control/Review.h"
#include "trace/PastTexts.h"

#include <QAction>
#include <QScreen>

namespace {

// The lowest pixel of the element row, pivot marker and pointers included, on the screen.
int ElementRowBottom(const frmVelmoraq& f) {
    int bottom = 0;
    for (const ui::Label* label : {&f.lblMerk, &f.lblZeiger[0], &f.lblZeiger[1]}) {
        const QWidget* widget = label->widget();
        bottom = std::max(bottom, widget->mapToGlobal(QPoint(0, widget->height() - 1)).y());
    }
    return bottom;
}

} // namespace

void menAblaufAufrufe_Click(frmVelmoraq& f) {
    if (f.menAblaufAufrufe.Checked()) {
        f.frmAufrufe->hide();
        f.menAblaufAufrufe.SetChecked(false);
        return;
    }
    // The window's frame is not known before it is shown; the main window's is like it.
    const QSize decoration = f.frameGeometry().size() - f.geometry().size();
    f.frmAufrufe->ShowBeside(f.frameGeometry(), decoration, ElementRowBottom(f),
                             f.screen()->availableGeometry());
    f.menAblaufAufrufe.SetChecked(true);
}

void menAblaufAbblenden_Click(frmVelmoraq& f) {
    DimPastTexts(f, !f.run.dim);
    DimSetting.Save(f.run.dim);
}

void DimPastTexts(frmVelmoraq& f, bool on) {
    f.run.dim = on;
    f.menAblaufAbblenden.SetChecked(on);
    trace::RepaintPastTexts(f.run.stage, on);
    if (!Reviewing(f))
        ShowListingRows(f, f.run.stage);
}

void WireCalls(frmVelmoraq& f) {
    f.menAblaufAufrufe.SetCheckable(true);
    f.menAblaufAufrufe.SetShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    f.menAblaufAufrufe.Click = [&f](int) { menAblaufAufrufe_Click(f); };
    // The key also closes the window when it has the keyboard.
    f.frmAufrufe->addAction(f.menAblaufAufrufe.action());
    QObject::connect(f.frmAufrufe, &calls::CallsWindow::Closed, &f,
                     [&f] { f.menAblaufAufrufe.SetChecked(false); });

    f.menAblaufAbblenden.SetCheckable(true);
    f.run.dim = DimSetting.Load();
    f.menAblaufAbblenden.SetChecked(f.run.dim);
    f.menAblaufAbblenden.Click = [&f](int) { menAblaufAbblenden_Click(f); };
}
