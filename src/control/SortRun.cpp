// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/SortRun.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "exercise/SelfSort.h"
#include "practice/Quiz.h"
#include "trace/ListingRows.h"
#include "trace/Task.h"
#include "ui/Twips.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The menu commands that make, take or sort numbers, in the order they are switched.
void EnableDataCommands(frmVelmoraq& f, bool enabled) {
    for (auto* item :
         {&f.menBearbeitenNeuErzeugen, &f.menBearbeitenSortieren, &f.menBearbeitenFreigeben,
          &f.menBearbeitenUnGuenstigeDaten, &f.menBearbeitenGuenstigeDaten,
          &f.menBearbeitenSchlechtesterFall, &f.menBearbeitenBeispiel,
          &f.menBearbeitenGleicheZahlen, &f.menBearbeitenAnzahl})
        item->SetEnabled(enabled);
}

void RunEnded(frmVelmoraq& f) {
    FollowRun(f);
    f.cmdNeu.SetEnabled(true);
    f.chkFreigabe.SetEnabled(true);
    EnableDataCommands(f, true);
    // "&Sortieren" in the menu can sort the result once more.
    f.run.NumbersSource = u"bereits sortiert"_s;
    f.run.Running = false;
    emit f.run.Finished();
}

} // namespace

WindowRun::WindowRun(frmVelmoraq& f)
    : host(f), engine(f.run, &f.pacer, host, f.Pivot, trace::SeedFor(f.Pivot)) {
    engine.geometry = {f.ZeileOben,     f.HubOben,       f.SchrittHoch,
                       f.SchrittRunter, f.SchrittRechts, ui::Screen::TwipsPerPixelX};
    engine.FarbeAusserhalb = f.FarbeAusserhalb;
}

bool WindowRun::WindowHost::StopAt(int z) const {
    return f_.chkStop[z].Value() == 1;
}

bool WindowRun::WindowHost::SingleSteps() const {
    return f_.EinzelModus;
}

bool& WindowRun::WindowHost::Halt() {
    return f_.Halt;
}

void WindowRun::WindowHost::Held() {
    f_.cmdWeiter.SetEnabled(true);
}

void WindowRun::WindowHost::Deciding(trace::Decision what) {
    f_.quiz->Deciding(what);
}

void WindowRun::WindowHost::Choosing(trace::Choice& choice) {
    f_.selfSort->Choosing(choice);
}

void cmdSort_Click(frmVelmoraq& f) {
    // The button is disabled during a run, but a press from code still arrives here.
    if (f.run.Running)
        return;
    // The new run starts from the present, and its timeline replaces the last one.
    CloseTimeline(f);
    f.run.Running = true;
    f.cmdNeu.SetEnabled(false);
    // Switching manual entry off shows the typed numbers in the cells.
    f.chkFreigabe.SetValue(0);
    f.cmdSort.SetEnabled(false);
    f.chkFreigabe.SetEnabled(false);
    EnableDataCommands(f, false);
    f.lblTest.SetCaption(QString());
    f.TauschZahl = 0;
    f.run.stage = StageOfWindow(f);
    f.traced = std::make_unique<WindowRun>(f);
    trace::LoescheZeilen(f.traced->engine, 1, f.LetzteZeile);
    FollowRun(f);
    const auto numbers = RowNumbers(f);
    f.run.StartNumbers.assign(numbers.begin(), numbers.end());
    f.selfSort->RunStarting();
    f.quiz->RunStarting();
    emit f.run.Started();
    trace::Launch(trace::SortAll(f.traced->engine), [&f] { RunEnded(f); });
}

void menBearbeitenSortieren_Click(frmVelmoraq& f) {
    f.cmdSort.Press();
}

void FollowRun(frmVelmoraq& f) {
    if (Reviewing(f))
        return;
    ShowStage(f, f.run.stage);
    std::copy(f.run.stage.Daten.begin(), f.run.stage.Daten.end(), RowNumbers(f).begin());
    f.TauschZahl = f.run.stage.TauschZahl;
}
