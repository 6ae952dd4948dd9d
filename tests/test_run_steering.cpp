// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/CallTreeView.h"
#include "calls/CallsWindow.h"
#include "control/SortRun.h"
#include "control/SteeringBand.h"
#include "data/Shuffle.h"
#include "support/RunDriver.h"
#include "support/Screens.h"
#include "support/TestWindow.h"
#include "support/TraceObserver.h"
#include "support/VersionTitle.h"
#include "ui/TimelineSlider.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

// The steering band below the button row: its place in the window, its buttons, its timeline
// and the review of a run after its end.
namespace {

// What the window showed at each marking, recorded beside the run.
QList<QStringList> RecordViews(frmVelmoraq& f) {
    auto views = std::make_shared<QList<QStringList>>();
    ObserveTrace(f, {.Marked = [&f, views](int) { *views << WindowView(f); }});
    cmdSort_Click(f);
    Settle();
    return *views;
}

QToolButton* Button(frmVelmoraq& f, const char* name) {
    return f.steering->findChild<QToolButton*>(QString::fromLatin1(name));
}

// What a run's timeline holds at each marking: the marked row, every row's texts, the numbers
// with their cells' captions and colours, the pointers and the counts.
QStringList TimelineOf(const frmVelmoraq& f) {
    QStringList timeline;
    for (const trace::Snapshot& snapshot : f.run.Timeline) {
        const trace::Stage& stage = snapshot.stage;
        QStringList line{QString::number(snapshot.marked)};
        for (const trace::RowView& row : stage.rows)
            for (const QString& text : row.texts)
                line << text;
        for (const trace::LabelView& cell : stage.cells)
            line << u"%1 %2/%3"_s.arg(cell.caption).arg(cell.back).arg(cell.fore);
        for (const trace::LabelView& pointer : stage.pointers)
            line << u"%1 %2"_s.arg(pointer.caption).arg(pointer.left);
        for (std::int32_t number : stage.Daten)
            line << QString::number(number);
        const trace::RunCounts counts = stage.calls.Counts();
        line << u"%1 %2 %3 %4"_s.arg(counts.comparisons)
                    .arg(counts.swaps)
                    .arg(counts.calls)
                    .arg(counts.deepest);
        timeline << line.join(u'|');
    }
    return timeline;
}

// Drags the handle of the timeline to `position`, as a mouse does.
void DragTo(ui::TimelineSlider& timeline, int position) {
    timeline.setSliderDown(true);
    timeline.setSliderPosition(position);
    timeline.setSliderDown(false);
}

// The band's parts in the window's client area.
QList<QPair<QString, QRect>> BandParts(frmVelmoraq& f) {
    QList<QPair<QString, QRect>> parts;
    for (QWidget* part :
         {static_cast<QWidget*>(Button(f, "cmdSchrittZurueck")),
          static_cast<QWidget*>(Button(f, "cmdPause")),
          static_cast<QWidget*>(Button(f, "cmdNaechsterSchritt")),
          static_cast<QWidget*>(Button(f, "cmdBisZumEnde")),
          static_cast<QWidget*>(f.steering->timeline), static_cast<QWidget*>(f.steering->status)})
        parts.append({part->objectName(),
                      QRect(part->mapTo(f.centralWidget(), QPoint(0, 0)), part->size())});
    return parts;
}

// Every original control the band could touch: the direct children of the client area.
QList<QPair<QString, QRect>> OriginalControls(frmVelmoraq& f) {
    QList<QPair<QString, QRect>> controls;
    for (QWidget* control : f.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != f.steering && control->isVisible())
            controls.append({control->objectName(), control->geometry()});
    return controls;
}

} // namespace

class RunSteeringTest : public QObject {
    Q_OBJECT

private slots:
    // At 100 % the window keeps its designed size and the buttons their designed places; at
    // both sizes every part of the band lies inside the window, on no other control and on
    // no other part of the band.
    void bandFitsTheWindow_data() {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 % on 2560 x 1600") << 200;
    }

    void bandFitsTheWindow() {
        QFETCH(int, percent);
        TestWindow w;
        frmVelmoraq& f = *w;
        if (percent == 200)
            f.menAnsichtZoom200.action()->trigger();
        // The band lays out its parts anew once the new font is known.
        Settle();
        QVERIFY(f.steering->isVisible());
        const QRect client = f.centralWidget()->rect();
        const QList<QPair<QString, QRect>> parts = BandParts(f);
        const QList<QPair<QString, QRect>> controls = OriginalControls(f);
        for (const auto& [name, place] : parts) {
            QVERIFY2(client.contains(place), qPrintable(name));
            QVERIFY2(place.height() >= f.steering->status->fontMetrics().height(),
                     qPrintable(name));
            for (const auto& [other, otherPlace] : controls)
                QVERIFY2(!place.intersects(otherPlace), qPrintable(name + u" on "_s + other));
            for (const auto& [other, otherPlace] : parts)
                QVERIFY2(name == other || !place.intersects(otherPlace),
                         qPrintable(name + u" on "_s + other));
        }
        if (percent != 100)
            return;
        QCOMPARE(f.frameGeometry().size(), QSize(1003, 733));
        // Designed twips over 15: left 3360, 4980, 7020, 8580, 10020, 13350; the buttons 10
        // pixels below row 30, which ends at 1740 + 31 * 255 twips.
        const int top = (1740 + 31 * 255) / 15 + 10;
        QCOMPARE(f.cmdWeiter.widget()->geometry(), QRect(224, top, 101, 25));
        QCOMPARE(f.chkFreigabe.widget()->geometry(), QRect(332, top, 129, 25));
        QCOMPARE(f.cmdNeu.widget()->geometry(), QRect(468, top, 101, 25));
        QCOMPARE(f.cmdSort.widget()->geometry(), QRect(572, top, 85, 25));
        QCOMPARE(f.cmdTest.widget()->geometry(), QRect(668, top, 101, 25));
        QCOMPARE(f.cmdEnde.widget()->geometry(), QRect(890, top, 101, 25));
        QCOMPARE(f.txtCode[30].widget()->geometry().bottom(), top - 11);
    }

    // Each button chooses its item; names and tips say what it does and which keys do it.
    void buttonsAreTheItems() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QToolButton* pause = Button(f, "cmdPause");
        QCOMPARE(pause->accessibleName(), u"Pause"_s);
        QVERIFY(pause->toolTip().startsWith(u"Pause (Space"_s) ||
                pause->toolTip().startsWith(u"Pause (Leertaste"_s));
        QCOMPARE(Button(f, "cmdSchrittZurueck")->accessibleName(), u"Schritt zurück"_s);
        QCOMPARE(Button(f, "cmdNaechsterSchritt")->accessibleName(), u"Nächster Schritt"_s);
        QCOMPARE(Button(f, "cmdBisZumEnde")->accessibleName(), u"Bis zum Ende"_s);
        for (const char* name :
             {"cmdSchrittZurueck", "cmdPause", "cmdNaechsterSchritt", "cmdBisZumEnde"})
            QVERIFY2(!Button(f, name)->isEnabled(), name);

        ShowNumbers(f, Favourable);
        f.chkStop[9].SetValue(1);
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        const int atStop = static_cast<int>(f.run.Timeline.size());
        QTest::mouseClick(Button(f, "cmdNaechsterSchritt"), Qt::LeftButton);
        Settle();
        QCOMPARE(static_cast<int>(f.run.Timeline.size()), atStop + 1);
        QVERIFY(f.pacer.Paused());
        QCOMPARE(pause->accessibleName(), u"Fortsetzen"_s);
        QCOMPARE(f.steering->status->text(), u"Angehalten"_s);

        QTest::mouseClick(Button(f, "cmdSchrittZurueck"), Qt::LeftButton);
        QCOMPARE(f.run.ShownMarking, atStop - 1);
        QCOMPARE(f.steering->status->text(),
                 u"Rückblick: Schritt %1 von %2"_s.arg(atStop).arg(atStop + 1));
        QCOMPARE(f.windowTitle(), VersionTitle() + u" – "_s + f.steering->status->text());

        f.chkStop[9].SetValue(0);
        QTest::mouseClick(Button(f, "cmdBisZumEnde"), Qt::LeftButton);
        Settle();
        QVERIFY(!f.run.Running);
        QVERIFY(std::is_sorted(f.Daten.begin(), f.Daten.end()));
        QCOMPARE(f.steering->status->text(), QString());
    }

    // After "Bis zum &Ende", "Schritt &zurück" shows the last recorded marking that differs
    // from the end, and "&Fortsetzen" the end again.
    void stepBackAfterTheEnd() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        f.chkStop[14].SetValue(1);
        auto views = std::make_shared<QList<QStringList>>();
        ObserveTrace(f, {.Marked = [&f, views](int) { *views << WindowView(f); }});
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        Choose(f.menAblaufEnde);
        Settle();
        QVERIFY(!f.run.Running);
        const QStringList end = WindowView(f);
        const int n = static_cast<int>(views->size());
        QCOMPARE(static_cast<int>(f.run.Timeline.size()), n);
        const int before = end == views->last() ? n - 2 : n - 1;

        QVERIFY(f.menAblaufZurueck.Enabled());
        Choose(f.menAblaufZurueck);
        QCOMPARE(f.run.ShownMarking, before);
        QCOMPARE(WindowView(f), (*views)[before]);
        QCOMPARE(f.steering->status->text(),
                 u"Rückblick: Schritt %1 von %2"_s.arg(before + 1).arg(n));
        Choose(f.menAblaufZurueck);
        QCOMPARE(WindowView(f), (*views)[before - 1]);
        QCOMPARE(f.menAblaufPause.Caption(), u"&Fortsetzen"_s);

        Choose(f.menAblaufPause);
        QCOMPARE(f.run.ShownMarking, -1);
        QCOMPARE(WindowView(f), end);
        QCOMPARE(f.steering->status->text(), QString());
        QVERIFY(!f.menAblaufPause.Enabled());
    }

    // The timeline at position k shows exactly what the window showed at marking k, for every
    // marking of a favourable run; its end is the end of the run.
    void timelineShowsEveryMarking() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        const QList<QStringList> views = RecordViews(f);
        const QStringList end = WindowView(f);
        ui::TimelineSlider& timeline = *f.steering->timeline;
        QVERIFY(timeline.isEnabled());
        const int last = timeline.maximum();
        QCOMPARE(last, end == views.last() ? views.size() - 1 : views.size());
        for (int k = 0; k < views.size(); ++k) {
            DragTo(timeline, k);
            QCOMPARE(WindowView(f), views[k]);
            QCOMPARE(timeline.value(), k);
        }
        DragTo(timeline, last);
        QCOMPARE(f.run.ShownMarking, -1);
        QCOMPARE(WindowView(f), end);

        // Home and End on the slider: the first marking, and the end again.
        QTest::keyClick(&timeline, Qt::Key_Home);
        QCOMPARE(f.run.ShownMarking, 0);
        QCOMPARE(WindowView(f), views[0]);
        QTest::keyClick(&timeline, Qt::Key_Left);
        QCOMPARE(f.run.ShownMarking, 0);
        QTest::keyClick(&timeline, Qt::Key_End);
        QCOMPARE(f.run.ShownMarking, -1);
        QCOMPARE(WindowView(f), end);
    }

    // A click beside a mark shows the mark's marking; a click on the handle moves nothing.
    void clickOnAMark() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Unfavourable);
        const QList<QStringList> views = RecordViews(f);
        ui::TimelineSlider& timeline = *f.steering->timeline;
        const auto& marks = timeline.Marks();
        // A mark with no other mark within three markings; a click three pixels beside it
        // would choose another marking were it not for the mark.
        int chosen = -1;
        for (std::size_t i = 1; i + 1 < marks.size() && chosen < 0; ++i)
            if (marks[i].position - marks[i - 1].position > 3 &&
                marks[i + 1].position - marks[i].position > 3)
                chosen = marks[i].position;
        QVERIFY(chosen > 0);
        QVERIFY(timeline.PixelOf(chosen + 1) - timeline.PixelOf(chosen) <= 5);
        const int y = timeline.height() / 2;
        QTest::mouseClick(&timeline, Qt::LeftButton, {}, QPoint(timeline.PixelOf(chosen) + 3, y));
        QCOMPARE(f.run.ShownMarking, chosen);
        QCOMPARE(WindowView(f), views[chosen]);
        QTest::mouseClick(&timeline, Qt::LeftButton, {}, QPoint(timeline.PixelOf(chosen), y));
        QCOMPARE(f.run.ShownMarking, chosen);
    }

    // The timeline marks each call, swap and end of a partition where it first shows.
    void marksFollowTheRun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Unfavourable);
        auto calls = std::make_shared<int>(0);
        auto swaps = std::make_shared<int>(0);
        auto callMarks = std::make_shared<QList<int>>();
        auto swapMarks = std::make_shared<QList<int>>();
        auto marking = std::make_shared<int>(-1);
        ObserveTrace(f, {.Marked = [&f, calls, swaps, callMarks, swapMarks, marking](int) {
                         ++*marking;
                         const int callsNow = f.run.stage.calls.Counts().calls;
                         if (callsNow > *calls)
                             *callMarks << *marking;
                         if (f.TauschZahl > *swaps)
                             *swapMarks << *marking;
                         *calls = callsNow;
                         *swaps = f.TauschZahl;
                     }});
        cmdSort_Click(f);
        QList<int> callsMarked;
        QList<int> swapsMarked;
        int partitionEnds = 0;
        for (const auto& mark : f.steering->timeline->Marks()) {
            if (mark.kind == ui::TimelineSlider::Mark::Call)
                callsMarked << mark.position;
            else if (mark.kind == ui::TimelineSlider::Mark::Swap)
                swapsMarked << mark.position;
            else
                ++partitionEnds;
        }
        QCOMPARE(callsMarked, *callMarks);
        QCOMPARE(swapsMarked, *swapMarks);
        QCOMPARE(callsMarked.size(), f.run.stage.calls.Counts().calls);
        // Every call over two or more numbers runs its partition loop to its end once.
        int partitions = 0;
        for (const trace::Call& call : f.run.stage.calls.Nodes())
            partitions += call.max > call.min ? 1 : 0;
        QCOMPARE(partitionEnds, partitions);
    }

    // Dragging the timeline during a run pauses the run first; the run goes on from where it
    // was when it is continued.
    void draggingPausesTheRun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        auto views = std::make_shared<QList<QStringList>>();
        ObserveTrace(f, {.Marked = [&f, views](int) {
                         *views << WindowView(f);
                         if (views->size() == 30)
                             DragTo(*f.steering->timeline, 10);
                     }});
        cmdSort_Click(f);
        QVERIFY(f.run.Running);
        QVERIFY(f.pacer.Paused());
        QCOMPARE(f.run.ShownMarking, 10);
        QCOMPARE(WindowView(f), (*views)[10]);
        Choose(f.menAblaufPause);
        Settle();
        QVERIFY(!f.run.Running);
        TestWindow reference;
        ShowNumbers(*reference, Favourable);
        cmdSort_Click(*reference);
        QCOMPARE(WindowView(f), WindowView(*reference));
    }

    // A click on the node of QuickSort(9, 15) in "Aufrufe" shows the first marking at which
    // that call had begun.
    void clickOnACall() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        auto firstMarking = std::make_shared<int>(-1);
        auto marking = std::make_shared<int>(-1);
        ObserveTrace(f, {.Marked = [&f, firstMarking, marking](int) {
                         ++*marking;
                         if (*firstMarking >= 0)
                             return;
                         for (const trace::Call& call : f.run.stage.calls.Nodes())
                             if (call.min == 8 && call.max == 14)
                                 *firstMarking = *marking;
                     }});
        const QList<QStringList> views = RecordViews(f);
        QVERIFY(*firstMarking > 0);
        Choose(f.menAblaufAufrufe);
        auto* tree = f.frmAufrufe->findChild<calls::CallTreeView*>();
        calls::CallNode* node = nullptr;
        for (calls::CallNode* candidate : tree->Nodes())
            if (candidate->Call().min == 8 && candidate->Call().max == 14)
                node = candidate;
        QVERIFY(node);
        QTest::mouseClick(node, Qt::LeftButton);
        QCOMPARE(f.run.ShownMarking, *firstMarking);
        QCOMPARE(WindowView(f), views[*firstMarking]);
    }

    // The last run's timeline closes when the numbers change or a new run starts.
    void reviewEndsWithNewNumbers_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"&Neu erzeugen", "&Günstige Daten", "&Eingabe freigeben",
                                    "&Gleiche Zahlen noch einmal", "&Sortieren"})
            QTest::newRow(command) << QString::fromUtf8(command);
    }

    void reviewEndsWithNewNumbers() {
        QFETCH(QString, command);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Unfavourable);
        cmdSort_Click(f);
        Choose(f.menAblaufZurueck);
        Choose(f.menAblaufZurueck);
        QVERIFY(f.run.ShownMarking >= 0);
        if (command == u"&Neu erzeugen"_s)
            QTest::mouseClick(f.cmdNeu.widget(), Qt::LeftButton);
        else if (command == u"&Günstige Daten"_s)
            Choose(f.menBearbeitenGuenstigeDaten);
        else if (command == u"&Eingabe freigeben"_s)
            QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
        else if (command == u"&Gleiche Zahlen noch einmal"_s)
            Choose(f.menBearbeitenGleicheZahlen);
        else
            Choose(f.menBearbeitenSortieren);
        QCOMPARE(f.run.ShownMarking, -1);
        if (command == u"&Sortieren"_s)
            QVERIFY(std::is_sorted(f.Daten.begin(), f.Daten.end()));
        else
            QVERIFY(!f.menAblaufZurueck.Enabled());
        QCOMPARE(f.steering->timeline->isEnabled(), command == u"&Sortieren"_s);
        QCOMPARE(f.steering->status->text(), QString());
    }

    // "&Gleiche Zahlen noch einmal" puts back the numbers a random run started with, and the
    // second run records the same timeline as the first. (Colours of empty cells and the
    // hidden swap tiles keep what the first run left, as after any run.)
    void sameNumbersAgain() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QVERIFY(!f.menBearbeitenGleicheZahlen.Enabled());
        Neu(f, 20261213);
        const Numbers start = DatenOf(f);
        QVERIFY(!std::is_sorted(start.begin(), start.end()));
        RecordViews(f);
        QVERIFY(std::is_sorted(f.Daten.begin(), f.Daten.end()));
        QVERIFY(f.menBearbeitenGleicheZahlen.Enabled());

        Choose(f.menBearbeitenGleicheZahlen);
        QCOMPARE(DatenOf(f), start);
        for (int i = 0; i <= 14; ++i)
            QCOMPARE(f.lblElement[i].Caption(), QString::number(start[i]));
        QVERIFY(f.cmdSort.Enabled());
        const QStringList firstTimeline = TimelineOf(f);
        RecordViews(f);
        QCOMPARE(TimelineOf(f), firstTimeline);
    }

    // The table of runs in "Aufrufe" shows the numbers each run started with; Ctrl+C copies
    // those of the selected runs, one run a line.
    void startNumbersInTheTableOfRuns() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Neu(f, 7);
        const Numbers shuffled = DatenOf(f);
        cmdSort_Click(f);
        ShowNumbers(f, Unfavourable);
        cmdSort_Click(f);
        Choose(f.menAblaufAufrufe);
        auto* table = f.frmAufrufe->findChild<QTableWidget*>(u"tblLaeufe"_s);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(5)->text(), u"Startzahlen"_s);
        const auto text = [](const Numbers& numbers) {
            QStringList texts;
            for (int number : numbers)
                texts << QString::number(number);
            return texts.join(u' ');
        };
        QCOMPARE(table->item(0, 5)->text(), text(shuffled));
        QCOMPARE(table->item(1, 5)->text(), u"1007 1001 1002 1003 1004 1005 1006 1015 "
                                            u"1008 1009 1010 1011 1012 1013 1014"_s);
        QGuiApplication::clipboard()->clear();
        table->selectAll();
        f.frmAufrufe->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.frmAufrufe));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 text(shuffled) + u'\n' + table->item(1, 5)->text());
    }

    // During a run there is nothing to put back.
    void sameNumbersNotDuringARun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        cmdSort_Click(f);
        f.chkStop[9].SetValue(1);
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        QVERIFY(!f.menBearbeitenGleicheZahlen.Enabled());
        f.chkStop[9].SetValue(0);
        Choose(f.menAblaufEnde);
        Settle();
        QVERIFY(f.menBearbeitenGleicheZahlen.Enabled());
    }
};

int main(int argc, char* argv[]) {
    RunSteeringTest test;
    return RunOnScreen(test, "screen_2560.json", argc, argv);
}

#include "test_run_steering.moc"
