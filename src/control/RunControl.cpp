// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/RunControl.h"

#include "app/RememberedSettings.h"
#include "app/frmVelmoraq.h"
#include "control/PivotMenu.h"
#include "control/Review.h"
#include "control/Steering.h"
#include "practice/Quiz.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every tempo scales all pauses of a run alike, by its pause of a marked row against the
// designed one.
double TempoFactor(int Index) {
    constexpr double designedRowMs = 800;
    return Tempos[static_cast<std::size_t>(Index)].rowMs / designedRowMs;
}

const QString TitleSeparator = u" – "_s;

// "Angehalten", "Rückblick: Schritt 26 von 37", or nothing while the run goes on.
QString RunStatus(const frmVelmoraq& f) {
    if (Reviewing(f))
        return u"Rückblick: Schritt %1 von %2"_s.arg(f.run.ShownMarking + 1)
            .arg(f.run.Timeline.size());
    if (f.pacer.Paused())
        return u"Angehalten"_s;
    return {};
}

// The status stands in the steering band and, after a dash, in the window title.
void ShowRunStatus(frmVelmoraq& f) {
    const QString status = RunStatus(f);
    QString title = f.windowTitle().section(TitleSeparator, 0, 0);
    if (!status.isEmpty())
        title += TitleSeparator + status;
    f.setWindowTitle(title);
    ShowSteering(f, status);
}

// Plain pacing: no step pending, no sleep skipped, no hurry.
void PaceAsDesigned(frmVelmoraq& f) {
    f.run.Stepping = false;
    f.pacer.SetSkipSleeps(false);
    f.pacer.SetHurry(false);
}

} // namespace

// After the end of a run, the items that go on with it return from the past to the final
// state.
void menAblaufPause_Click(frmVelmoraq& f) {
    if (!f.run.Running) {
        ReturnToPresent(f);
        return;
    }
    PaceAsDesigned(f);
    if (f.pacer.Paused() || Reviewing(f)) {
        ReturnToPresent(f);
        f.pacer.Resume();
    } else {
        f.pacer.Pause();
    }
}

// The rest of the current pause is skipped: the step shows the next marking at once,
// with the swap animation between the two at the chosen tempo.
void menAblaufSchritt_Click(frmVelmoraq& f) {
    if (!f.run.Running || Reviewing(f)) {
        StepForward(f);
        return;
    }
    f.run.Stepping = true;
    f.pacer.SetSkipSleeps(true);
    f.quiz->LetGo();
    if (f.Halt)
        f.cmdWeiter.Press();
    f.pacer.Resume();
}

void menAblaufEnde_Click(frmVelmoraq& f) {
    ReturnToPresent(f);
    if (!f.run.Running)
        return;
    PaceAsDesigned(f);
    f.pacer.SetHurry(true);
    f.quiz->LetGo();
    if (f.Halt)
        f.cmdWeiter.Press();
    f.pacer.Resume();
}

void FinishRunNow(frmVelmoraq& f) {
    if (!f.run.Running)
        return;
    f.pacer.SetHurry(true);
    f.quiz->LetGo();
    f.Halt = false;
    f.pacer.ResumeNow();
}

void menAblaufTempoStufe_Click(frmVelmoraq& f, int Index) {
    f.pacer.SetTempo(TempoFactor(Index));
    remembered::Tempo.Save(Tempos[static_cast<std::size_t>(Index)].rowMs);
}

std::vector<int> TempoPauses() {
    std::vector<int> pauses;
    for (const Tempo& tempo : Tempos)
        pauses.push_back(tempo.rowMs);
    return pauses;
}

void RestoreTempo(frmVelmoraq& f) {
    const int rowMs = remembered::Tempo.Load();
    for (int i = 0; i < static_cast<int>(Tempos.size()); ++i)
        if (Tempos[static_cast<std::size_t>(i)].rowMs == rowMs)
            f.pacer.SetTempo(TempoFactor(i));
}

void RunStarted(frmVelmoraq& f) {
    f.run.Timeline.clear();
    f.run.TimelineKept = false;
    f.run.ShownMarking = -1;
    f.run.LastPastMarking = -1;
    PaceAsDesigned(f);
    ShowRunControls(f);
}

void RunMarked(frmVelmoraq& f, int z) {
    // The code column's text is the listing's, in the language of the moment.
    f.run.Timeline.push_back({f.run.stage, z, f.txtCode[z].Text()});
    if (f.run.Stepping) {
        f.run.Stepping = false;
        f.pacer.SetSkipSleeps(false);
        f.pacer.Pause();
    }
    ShowRunControls(f);
}

void RunFinished(frmVelmoraq& f) {
    f.run.TimelineKept = !f.run.Timeline.empty();
    PaceAsDesigned(f);
    ShowRunControls(f);
}

void RunHeldOrReleased(frmVelmoraq& f) {
    if (f.run.Running && !f.pacer.Holding())
        ReturnToPresent(f);
    ShowRunControls(f);
}

void ShowRunControls(frmVelmoraq& f) {
    // After the end, going on means returning from the past.
    const bool goesOn = f.run.Running || Reviewing(f);
    f.menAblaufPause.SetEnabled(goesOn);
    f.menAblaufPause.SetCaption(f.pacer.Paused() || Reviewing(f) ? u"&Fortsetzen"_s : u"&Pause"_s);
    f.menAblaufSchritt.SetEnabled(goesOn);
    f.menAblaufZurueck.SetEnabled(TimelineOpen(f) && CanStepBack(f));
    f.menAblaufEnde.SetEnabled(goesOn);
    for (int i = 0; i < static_cast<int>(Tempos.size()); ++i)
        f.menAblaufTempoStufe[i].SetChecked(TempoFactor(i) == f.pacer.Tempo());
    ShowPivotChoice(f);
    ShowRunStatus(f);
}
