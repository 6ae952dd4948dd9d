#include "trace/SortRun.h"

#include "app/frmVelmoraq.h"
#include "trace/Display.h"
#include "trace/ListingRows.h"
#include "trace/QuickSort.h"

#include <qcoro/qcorotask.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The menu commands that make, take or sort numbers, in the order they are switched.
void EnableDataCommands(frmVelmoraq& f, bool enabled) {
    for (auto* item : {&f.menBearbeitenNeuErzeugen, &f.menBearbeitenSortieren,
                       &f.menBearbeitenFreigeben, &f.menBearbeitenUnGuenstigeDaten,
                       &f.menBearbeitenGuenstigeDaten, &f.menBearbeitenSchlechtesterFall})
        item->SetEnabled(enabled);
}

void ShowResult(frmVelmoraq& f) {
    for (int i = 0; i <= 14; ++i)
        f.lblElement[i].SetCaption(trace::N(f.Daten[i]));
    f.lblZeiger[0].SetCaption(u" Ok "_s);
    f.lblZeiger[1].SetCaption(u" Ok "_s);
    f.lblZeiger[0].SetLeft(f.lblElement[0].Left());
    f.lblZeiger[1].SetLeft(f.lblElement[14].Left());
    for (int i = 0; i <= 14; ++i)
        f.lblElement[i].SetBackColor(trace::Finished);
}

// The run itself; its task deletes itself when it is done, nobody awaits it.
QCoro::Task<> Run(frmVelmoraq& f) {
    co_await QuickSort(f, 0, 14, 0, 1, 1);
    ShowResult(f);
    f.cmdNeu.SetEnabled(true);
    f.chkFreigabe.SetEnabled(true);
    EnableDataCommands(f, true);
    // "&Sortieren" in the menu can sort the result once more.
    f.run.NumbersSource = u"bereits sortiert"_s;
    f.run.Running = false;
    emit f.run.Finished();
}

} // namespace

void cmdSort_Click(frmVelmoraq& f) {
    // The button is disabled during a run, but a press from code still arrives here.
    if (f.run.Running)
        return;
    f.run.Running = true;
    LoescheZeilen(f, 1, f.LetzteZeile);
    f.cmdNeu.SetEnabled(false);
    // Switching manual entry off shows the typed numbers in the cells.
    f.chkFreigabe.SetValue(0);
    f.cmdSort.SetEnabled(false);
    f.chkFreigabe.SetEnabled(false);
    EnableDataCommands(f, false);
    f.lblTest.SetCaption(QString());
    f.TauschZahl = 0;
    f.run.Calls = {};
    f.run.StartNumbers = f.Daten;
    emit f.run.Started();
    Run(f);
}

void menBearbeitenSortieren_Click(frmVelmoraq& f) {
    f.cmdSort.Press();
}
