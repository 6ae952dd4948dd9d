// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/PfadDatei.h"
#include "control/SortRun.h"
#include "support/RunDriver.h"
#include "support/TestWindow.h"
#include "support/TraceObserver.h"
#include "support/VersionTitle.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Evaluated once, when the test program starts; every expected window title below is built on it.
const QString Title = VersionTitle();

// Gives the title expected while an earlier marking is shown: for example marking 3 of 40 gives
// Title + " – Rückblick: Schritt 3 von 40". Callers pass a zero-based index plus one.
QString ReviewTitle(int marking, int of) {
    return Title + u" – Rückblick: Schritt %1 von %2"_s.arg(marking).arg(of);
}

// What the window showed at each marking, recorded beside the run.
struct Recorded {
    // The three lists grow together, one entry per Marked callback, so index i of each describes
    // the same marking, counted from 0.
    QList<QStringList> views;
    QList<trace::RunCounts> counts;
    QList<int> rows;
};

// Observes every marking and stores what the window shows, the call counts of the live stage and
// the marked row. The lambda keeps f and recorded by reference, so later indexes into recorded
// match f.run.ShownMarking.
void Record(frmVelmoraq& f, Recorded& recorded) {
    ObserveTrace(f, {.Marked = [&](int z) {
                     recorded.views << WindowView(f);
                     recorded.counts << f.run.stage.calls.Counts();
                     recorded.rows << z;
                 }});
}

// Holds the run at the first marking of `row`: paused, or at the row's stop.
void HoldAt(frmVelmoraq& f, int row, bool atStop) {
    // At a stop the run halts by itself when it reaches the row, so no observer is installed.
    if (atStop) {
        f.chkStop[row].SetValue(1);
        return;
    }
    // The flag is shared so the copied lambda can set it. Pause is chosen only at the first
    // marking of the row, and later markings of that row pass through.
    auto done = std::make_shared<bool>(false);
    ObserveTrace(f, {.Marked = [&f, row, done](int z) {
                     if (z == row && !*done) {
                         *done = true;
                         Choose(f.menAblaufPause);
                     }
                 }});
}

// Counts animation frames rather than markings, so the run pauses between two markings. For
// example, frame 70 pauses on the 70th Frame callback, and the count goes on rising afterwards
// without matching again.
void HoldAtFrame(frmVelmoraq& f, int frame) {
    auto frames = std::make_shared<int>(0);
    ObserveTrace(f, {.Frame = [&f, frame, frames] {
                     if (++*frames == frame)
                         Choose(f.menAblaufPause);
                 }});
}

// Chooses each language item whose caption is "Pascal", over indexes 0 to UBound inclusive. It
// then checks the heading line, txtCode[0]. A failed QCOMPARE returns only from this helper.
void ShowPascal(frmVelmoraq& f) {
    for (int k = 0; k <= f.menProgrammTextSprache.UBound(); ++k)
        if (f.menProgrammTextSprache[k].Caption() == u"Pascal"_s)
            Choose(f.menProgrammTextSprache[k]);
    QCOMPARE(f.txtCode[0].Text(), u"    Programmtext: Pascal"_s);
}

// The text of column c (0 the code) in a row of WindowView.
QString TextOf(const QString& row, int c) {
    // Section 0 comes before the first separator, so column c is section c + 1. left() then drops
    // the last space-separated word, or keeps the whole text when there is no space, because
    // lastIndexOf gives -1.
    const QString column = row.section(u" | "_s, c + 1, c + 1);
    return column.left(column.lastIndexOf(u' '));
}

// Rows 1 to 30 only; index 0 holds the heading line that ShowPascal checks.
QStringList CodeTexts(const frmVelmoraq& f) {
    QStringList texts;
    for (int z = 1; z <= 30; ++z)
        texts << f.txtCode[z].Text();
    return texts;
}

} // namespace

// Stepping back shows what the window showed at earlier markings of the run; it never
// rewinds the algorithm.
// What one record of the timeline holds, its own vectors included; the numbers after each
// partition are shared by every record that follows it.
std::size_t RecordBytes(const trace::Snapshot& record) {
    // Adds the used length of each vector, not its capacity, to the fixed size of the record. For
    // example 15 numbers add 60 bytes for Daten.
    const trace::Stage& stage = record.stage;
    return sizeof record + stage.cells.size() * sizeof(trace::LabelView) +
           stage.stacking.size() * sizeof(int) + stage.Daten.size() * sizeof(std::int32_t) +
           stage.calls.Nodes().size() * sizeof(trace::Call);
}

// Each slot builds its own TestWindow, so no run or timeline carries over from one test to the
// next.
class RunReviewTest : public QObject {
    Q_OBJECT

private slots:
    // Three steps back and three forward show exactly the recorded markings and then the
    // present; the next step runs live again and the run ends as if nobody had looked back.
    void backThreeForwardThree_data() {
        // When frame is above 0 it decides the pause, and row and atStop only matter through the
        // stop box cleared at the end.
        QTest::addColumn<bool>("einzel");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("atStop");
        QTest::addColumn<int>("frame");
        QTest::newRow("paused at a marking") << false << 14 << false << 0;
        QTest::newRow("paused in a swap") << false << 0 << false << 70;
        QTest::newRow("single step, paused after the tiles moved") << true << 28 << false << 0;
        QTest::newRow("at a stop") << true << 16 << true << 0;
    }

    void backThreeForwardThree() {
        QFETCH(bool, einzel);
        QFETCH(int, row);
        QFETCH(bool, atStop);
        QFETCH(int, frame);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        f.chkEinzel.SetValue(einzel ? 1 : 0);
        Recorded recorded;
        Record(f, recorded);
        if (frame > 0)
            HoldAtFrame(f, frame);
        else
            HoldAt(f, row, atStop);
        int shownSignals = 0;
        connect(&f.run, &RunState::Shown, &f, [&] { ++shownSignals; });
        cmdSort_Click(f);
        QVERIFY(f.pacer.Holding());

        const QStringList present = WindowView(f);
        // n counts every marking recorded so far; Timeline is expected to hold the same number.
        const int n = static_cast<int>(recorded.views.size());
        // Paused exactly at a marking, the screen equals the last record, so the first step back
        // shows n - 2. Paused mid-frame, the screen has moved since the last record, so it shows n
        // - 1. For example, with n = 20 at a marking, first = 18.
        const int first = present == recorded.views.last() ? n - 2 : n - 1;
        // Confirms which of the two cases each data row produces.
        QCOMPARE(first, frame > 0 ? n - 1 : n - 2);
        // Three steps back, then two forward; the sixth step, below, leaves the past.
        QList<int> walk{first, first - 1, first - 2, first - 1, first};
        for (int step = 0; step < 5; ++step) {
            Choose(step < 3 ? f.menAblaufZurueck : f.menAblaufSchritt);
            const int shown = walk[step];
            QCOMPARE(WindowView(f), recorded.views[shown]);
            // The title counts markings from 1 and gives n as the total.
            QCOMPARE(f.windowTitle(), ReviewTitle(shown + 1, n));
            QCOMPARE(f.run.ShownMarking, shown);
            QVERIFY(f.run.ShownCalls().Counts() == recorded.counts[shown]);
            QCOMPARE(f.menAblaufPause.Caption(), u"&Fortsetzen"_s);
            // RunState::Shown fires exactly once per step.
            QCOMPARE(shownSignals, step + 1);
        }
        if (einzel)
            QVERIFY(recorded.rows.mid(first - 2, 3).contains(27));

        // One step past the newest recorded marking returns to the present: ShownMarking -1, live
        // counts, and the normal title.
        Choose(f.menAblaufSchritt);
        QCOMPARE(WindowView(f), present);
        QCOMPARE(f.run.ShownMarking, -1);
        QVERIFY(f.run.ShownCalls().Counts() == f.run.stage.calls.Counts());
        // At a stop the title has no suffix; a pause adds " – Angehalten".
        QCOMPARE(f.windowTitle(), atStop ? Title : Title + u" – Angehalten"_s);
        QCOMPARE(shownSignals, 6);

        // Live again: one new marking.
        Choose(f.menAblaufSchritt);
        Settle();
        QCOMPARE(recorded.views.size(), n + 1);
        QCOMPARE(f.run.Timeline.size(), std::size_t(n + 1));
        QVERIFY(f.pacer.Paused());

        // Clears the stop so that continuing runs to the end.
        f.chkStop[row].SetValue(0);
        Choose(f.menAblaufPause);
        Settle();
        QVERIFY(!f.run.Running);
        // An undisturbed run with the same numbers and mode. Equal views and numbers show that
        // looking back changed nothing in the run.
        TestWindow reference;
        ShowNumbers(*reference, Favourable);
        reference->chkEinzel.SetValue(einzel ? 1 : 0);
        cmdSort_Click(*reference);
        QCOMPARE(WindowView(f), WindowView(*reference));
        QCOMPARE(f.Daten, reference->Daten);
    }

    // Nothing goes back before the first marking, and nothing goes back while the run runs.
    void backNeedsAnEarlierMarking() {
        TestWindow w;
        frmVelmoraq& f = *w;
        // Pausing at the first marking of row 1 leaves a single record, so there is nothing
        // earlier to show.
        HoldAt(f, 1, false);
        cmdSort_Click(f);
        QCOMPARE(f.run.Timeline.size(), std::size_t(1));
        QVERIFY(!f.menAblaufZurueck.Enabled());
        const QStringList present = WindowView(f);
        Choose(f.menAblaufZurueck);
        QCOMPARE(f.run.ShownMarking, -1);
        QCOMPARE(WindowView(f), present);

        // One live step adds a second record; back then reaches record 0 and is disabled again,
        // and a further choice stays at 0.
        Choose(f.menAblaufSchritt);
        Settle();
        QVERIFY(f.menAblaufZurueck.Enabled());
        Choose(f.menAblaufZurueck);
        QCOMPARE(f.run.ShownMarking, 0);
        QVERIFY(!f.menAblaufZurueck.Enabled());
        Choose(f.menAblaufZurueck);
        QCOMPARE(f.run.ShownMarking, 0);
    }

    // Everything that worked during a run keeps working in the past; what goes on with the
    // run returns to the present first.
    void workingInThePast_data() {
        QTest::addColumn<QString>("action");
        for (const char* action : {"&Testen", "Einzelschritt", "stop box", "language", "&Weiter",
                                   "&Fortsetzen", "Bis zum &Ende", "E&xit"})
            QTest::newRow(action) << QString::fromUtf8(action);
    }

    void workingInThePast() {
        QFETCH(QString, action);
        // Copies the Pascal language file into the application path the window is given; only the
        // "language" row needs it.
        TestWindow w([](const QString& appPath) {
            QVERIFY(QFile::copy(
                PfadDatei(QStringLiteral(VELMORAQ_SOURCE_DIR "/assets/languages"), u"Pascal.PLC"_s),
                PfadDatei(appPath, u"Pascal.PLC"_s)));
        });
        frmVelmoraq& f = *w;
        ShowNumbers(f, Unfavourable);
        Recorded recorded;
        Record(f, recorded);
        // Only "&Weiter" needs the run held at a stop; the other rows pause at row 14.
        const bool atStop = action == u"&Weiter"_s;
        HoldAt(f, 14, atStop);
        cmdSort_Click(f);
        QVERIFY(f.pacer.Holding());
        const QStringList present = WindowView(f);
        // Two steps back put the window two markings into the past.
        Choose(f.menAblaufZurueck);
        Choose(f.menAblaufZurueck);
        const int shown = f.run.ShownMarking;
        QVERIFY(shown >= 0);

        if (action == u"&Testen"_s) {
            QTest::mouseClick(f.cmdTest.widget(), Qt::LeftButton);
            QCOMPARE(f.lblTest.Caption(), u"Nicht sortiert!"_s);
            // One more step back and three forward land exactly on the present again; the test's
            // label keeps its text throughout.
            Choose(f.menAblaufZurueck);
            Choose(f.menAblaufSchritt);
            Choose(f.menAblaufSchritt);
            Choose(f.menAblaufSchritt);
            QCOMPARE(f.run.ShownMarking, -1);
            // The test's result is the present's.
            QCOMPARE(f.lblTest.Caption(), u"Nicht sortiert!"_s);
        } else if (action == u"Einzelschritt"_s) {
            QTest::mouseClick(f.chkEinzel.widget(), Qt::LeftButton);
            QVERIFY(f.EinzelModus);
            QCOMPARE(WindowView(f), recorded.views[shown]);
        } else if (action == u"stop box"_s) {
            // The stop box changes its value and caption, while the rest of the view still equals
            // the recorded marking.
            QTest::mouseClick(f.chkStop[9].widget(), Qt::LeftButton);
            QCOMPARE(f.chkStop[9].Value(), 1);
            QCOMPARE(f.chkStop[9].Caption(), u"Stopp"_s);
            QCOMPARE(WindowView(f), recorded.views[shown]);
        } else if (action == u"language"_s) {
            // The code column switches to Pascal. Stepping back further keeps the Pascal code,
            // while the result column follows the older record, taken from column 1 by TextOf.
            ShowPascal(f);
            const QStringList pascal = CodeTexts(f);
            QCOMPARE(pascal, f.CodeZeilen.mid(1, 30));
            Choose(f.menAblaufZurueck);
            QCOMPARE(CodeTexts(f), pascal);
            for (int z = 1; z <= 30; ++z)
                QCOMPARE(f.txtErg1[z].Text(), TextOf(recorded.views[shown - 1][z], 1));
            Choose(f.menAblaufPause);
            QCOMPARE(CodeTexts(f), pascal);
        } else if (action == u"E&xit"_s) {
            // The exit button registers one end on the TestWindow; the run is then resumed so it
            // can finish below.
            QTest::mouseClick(f.cmdEnde.widget(), Qt::LeftButton);
            QCOMPARE(w.ends, 1);
            Choose(f.menAblaufPause);
        } else if (action == u"&Weiter"_s) {
            // Continuing from a stop first returns to the present.
            QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
            QCOMPARE(f.run.ShownMarking, -1);
            QCOMPARE(WindowView(f), present);
        } else if (action == u"&Fortsetzen"_s) {
            Choose(f.menAblaufPause);
            QCOMPARE(f.run.ShownMarking, -1);
            QCOMPARE(WindowView(f), present);
        } else {
            Choose(f.menAblaufEnde);
            QCOMPARE(f.run.ShownMarking, -1);
        }
        // Nothing that could change the numbers is at hand.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&f.cmdNeu, &f.cmdSort, &f.chkFreigabe})
            QVERIFY(!c->Enabled() || !f.run.Running);
        // Clears row 14's stop and finishes any run still going, so every row ends sorted.
        f.chkStop[14].SetValue(0);
        if (f.run.Running)
            Choose(f.menAblaufEnde);
        Settle();
        QVERIFY(!f.run.Running);
        QVERIFY(std::is_sorted(f.Daten.begin(), f.Daten.end()));
    }

    // Paused at each marking of a whole run in turn, the first "Schritt zurück" shows the
    // marking before the one on screen, exactly as the window showed it then.
    void firstStepBackAfterEveryPause_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<bool>("einzel");
        // The pivot rule travels as an int column and is cast back below.
        QTest::addColumn<int>("rule");
        QTest::newRow("favourable, single steps")
            << Favourable << true << static_cast<int>(trace::PivotRule::Middle);
        QTest::newRow("unfavourable, first element")
            << Unfavourable << false << static_cast<int>(trace::PivotRule::First);
    }

    void firstStepBackAfterEveryPause() {
        QFETCH(Numbers, numbers);
        QFETCH(bool, einzel);
        QFETCH(int, rule);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, numbers);
        f.chkEinzel.SetValue(einzel ? 1 : 0);
        f.Pivot = static_cast<trace::PivotRule>(rule);
        Recorded recorded;
        Record(f, recorded);
        // Pauses at every marking of the whole run.
        ObserveTrace(f, {.Marked = [&f](int) { Choose(f.menAblaufPause); }});
        cmdSort_Click(f);
        int pauses = 0;
        while (f.run.Running) {
            QVERIFY(f.pacer.Paused());
            // While paused, the newest record is what the screen shows.
            const int onScreen = static_cast<int>(recorded.views.size()) - 1;
            QCOMPARE(WindowView(f), recorded.views[onScreen]);
            if (onScreen > 0) {
                Choose(f.menAblaufZurueck);
                QCOMPARE(f.run.ShownMarking, onScreen - 1);
                QCOMPARE(WindowView(f), recorded.views[onScreen - 1]);
            }
            Choose(f.menAblaufPause);
            Settle();
            ++pauses;
        }
        // Exactly one pause per marking; more than 100 of them show a long run.
        QCOMPARE(pauses, static_cast<int>(recorded.views.size()));
        QVERIFY(pauses > 100);
    }

    // A new run starts a new timeline; a record stays a few kilobytes.
    void newRunNewTimeline() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Unfavourable);
        int markings = 0;
        std::size_t atFirstMarking = 0;
        // The count is reset before the second run, so atFirstMarking ends up holding the Timeline
        // size seen at that run's first marking.
        ObserveTrace(f, {.Marked = [&](int) {
                         if (++markings == 1)
                             atFirstMarking = f.run.Timeline.size();
                     }});
        cmdSort_Click(f);
        // One record per marking, each under 8 KiB by RecordBytes.
        QCOMPARE(f.run.Timeline.size(), std::size_t(markings));
        for (const trace::Snapshot& record : f.run.Timeline)
            QVERIFY(RecordBytes(record) < 8 * 1024);

        markings = 0;
        Choose(f.menBearbeitenSortieren);
        // The second run starts with an empty timeline: at its first marking the Timeline already
        // holds exactly that marking's record.
        QCOMPARE(atFirstMarking, std::size_t(1));
        QCOMPARE(f.run.Timeline.size(), std::size_t(markings));
    }
};

// QTEST_MAIN supplies main, and the .moc include supplies the Q_OBJECT code for a class declared
// in this file.
QTEST_MAIN(RunReviewTest)
#include "test_run_review.moc"
