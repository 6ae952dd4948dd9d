// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/SortRun.h"
#include "support/RunDriver.h"
#include "support/TestWindow.h"
#include "support/TraceObserver.h"
#include "support/VersionTitle.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The markings and frames of a run, in order.
struct Trace {
    QList<int> marked;
    int frames = 0;
};

void Follow(frmVelmoraq& f, Trace& trace) {
    ObserveTrace(f, {.Marked = [&trace](int z) { trace.marked << z; },
                     .Frame = [&trace] { ++trace.frames; }});
}

struct Reference {
    Trace trace;
    Outcome outcome;
    std::int64_t askedMs = 0;
};

// A run that nobody steers.
Reference Uninterrupted(const Numbers& numbers, bool einzel) {
    TestWindow w;
    ShowNumbers(*w, numbers);
    w->chkEinzel.SetValue(einzel ? 1 : 0);
    Reference reference;
    Follow(*w, reference.trace);
    cmdSort_Click(*w);
    reference.outcome = OutcomeOf(*w);
    reference.askedMs = w.pacer.RequestedMs;
    return reference;
}

// A run released with "&Weiter" at every stop.
Outcome Paced(const Numbers& numbers, int stopRow, bool einzel) {
    TestWindow w;
    frmVelmoraq& f = *w;
    ShowNumbers(f, numbers);
    f.chkEinzel.SetValue(einzel ? 1 : 0);
    if (stopRow > 0)
        f.chkStop[stopRow].SetValue(1);
    cmdSort_Click(f);
    for (int stops = 0; f.run.Running && stops < 1000; ++stops) {
        QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
        Settle();
    }
    return OutcomeOf(f);
}

void CompareOutcome(const Outcome& actual, const Outcome& expected) {
    QCOMPARE(actual.view, expected.view);
    QCOMPARE(actual.daten, expected.daten);
    QCOMPARE(actual.swaps, expected.swaps);
    QCOMPARE(actual.calls, expected.calls);
    QCOMPARE(actual.comparisons, expected.comparisons);
    QCOMPARE(actual.halt, expected.halt);
    QCOMPARE(actual.weiterEnabled, expected.weiterEnabled);
}

// The k-th frame of the run or the first marking of a row, where a test steps in.
struct Moment {
    enum Kind { Row, Frame } kind;
    int at;
};

void AtMoment(frmVelmoraq& f, const Trace& trace, Moment moment, std::function<void()> act) {
    auto done = std::make_shared<bool>(false);
    const auto once = [done, act] {
        if (!*done) {
            *done = true;
            act();
        }
    };
    if (moment.kind == Moment::Row)
        ObserveTrace(f, {.Marked = [=](int z) {
                         if (z == moment.at)
                             once();
                     }});
    else
        ObserveTrace(f, {.Frame = [=, &trace] {
                         if (trace.frames == moment.at)
                             once();
                     }});
}

} // namespace

Q_DECLARE_METATYPE(Moment)

// Pause and resume, one step at a time, to the end at once, and the tempo.
class RunControlTest : public QObject {
    Q_OBJECT

private slots:
    // "&Pause" halts the run at once, wherever it is; "&Fortsetzen" goes on exactly there, and
    // the run ends as if nobody had paused it.
    void pauseAndResume_data() {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("einzel");
        QTest::newRow("at the first marking") << Moment{Moment::Row, 1} << false;
        QTest::newRow("at a search row") << Moment{Moment::Row, 12} << false;
        QTest::newRow("in the lift of a swap") << Moment{Moment::Frame, 10} << false;
        QTest::newRow("in the slide of a swap") << Moment{Moment::Frame, 60} << false;
        QTest::newRow("in a swap, single step") << Moment{Moment::Frame, 140} << true;
        QTest::newRow("at a row of Tausche") << Moment{Moment::Row, 27} << true;
    }

    void pauseAndResume() {
        QFETCH(Moment, moment);
        QFETCH(bool, einzel);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        f.chkEinzel.SetValue(einzel ? 1 : 0);
        Trace trace;
        Follow(f, trace);
        AtMoment(f, trace, moment, [&] { Choose(f.menAblaufPause); });

        cmdSort_Click(f);
        QVERIFY(f.run.Running);
        QVERIFY(f.pacer.Paused());
        const Trace atPause = trace;
        const QStringList shown = WindowView(f);
        const auto asked = w.pacer.RequestedMs;
        Settle();
        QCOMPARE(trace.marked, atPause.marked);
        QCOMPARE(trace.frames, atPause.frames);
        QCOMPARE(WindowView(f), shown);
        QCOMPARE(w.pacer.RequestedMs, asked);
        QCOMPARE(f.menAblaufPause.Caption(), u"&Fortsetzen"_s);
        QCOMPARE(f.windowTitle(), VersionTitle() + u" – Angehalten"_s);

        Choose(f.menAblaufPause);
        Settle();
        QVERIFY(!f.run.Running);
        const Reference reference = Uninterrupted(Favourable, einzel);
        QCOMPARE(trace.marked, reference.trace.marked);
        QCOMPARE(trace.frames, reference.trace.frames);
        CompareOutcome(OutcomeOf(f), reference.outcome);
        QCOMPARE(f.menAblaufPause.Caption(), u"&Pause"_s);
        QCOMPARE(f.windowTitle(), VersionTitle());
    }

    // Each "&Nächster Schritt" carries out exactly one marking and pauses again with that row
    // highlighted; in single-step mode the rows of Tausche are steps of their own.
    void stepByStep_data() {
        QTest::addColumn<bool>("einzel");
        QTest::newRow("without single step") << false;
        QTest::newRow("single step") << true;
    }

    void stepByStep() {
        QFETCH(bool, einzel);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        f.chkEinzel.SetValue(einzel ? 1 : 0);
        Trace trace;
        Follow(f, trace);
        AtMoment(f, trace, {Moment::Row, 1}, [&] { Choose(f.menAblaufPause); });
        cmdSort_Click(f);

        for (int step = 0; step < 40; ++step) {
            const qsizetype before = trace.marked.size();
            Choose(f.menAblaufSchritt);
            Settle();
            QCOMPARE(trace.marked.size(), before + 1);
            QVERIFY(f.pacer.Paused());
            const int z = trace.marked.last();
            for (int row = 1; row <= 30; ++row)
                QCOMPARE(f.txtCode[row].BackColor() == Yellow, row == z);
        }
        const Reference reference = Uninterrupted(Favourable, einzel);
        QCOMPARE(trace.marked, reference.trace.marked.first(trace.marked.size()));
        QVERIFY(trace.marked.contains(24));
        QCOMPARE(trace.marked.contains(27), einzel);

        Choose(f.menAblaufPause);
        Settle();
        QVERIFY(!f.run.Running);
        CompareOutcome(OutcomeOf(f), reference.outcome);
    }

    // At a stop, a step goes on as "&Weiter" does, and pauses at the next marking.
    void stepAtAStop() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        Trace trace;
        Follow(f, trace);
        f.chkStop[8].SetValue(1);
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        QCOMPARE(trace.marked.last(), 8);
        const qsizetype atStop = trace.marked.size();

        Choose(f.menAblaufSchritt);
        Settle();
        QVERIFY(!f.Halt);
        QVERIFY(!f.cmdWeiter.Enabled());
        QVERIFY(f.pacer.Paused());
        QCOMPARE(trace.marked.size(), atStop + 1);
        QCOMPARE(f.txtCode[trace.marked.last()].BackColor(), Yellow);
        QCOMPARE(f.txtCode[8].BackColor(), White);

        // Resumed, the run stops at row 8 again in its next pass.
        Choose(f.menAblaufPause);
        Settle();
        QVERIFY(f.Halt);
        QCOMPARE(trace.marked.last(), 8);
        QCOMPARE(trace.marked.count(8), 2);
        f.chkStop[8].SetValue(0);
        Settle();
        QVERIFY(!f.run.Running);
        QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
        CompareOutcome(OutcomeOf(f), Uninterrupted(Favourable, false).outcome);
    }

    // "Bis zum &Ende" finishes the run without stops and ends where a paced run ends whose
    // stops were released with "&Weiter".
    void toTheEnd_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<int>("stopRow");
        QTest::addColumn<bool>("einzel");
        QTest::addColumn<int>("pauseAtFrame");
        QTest::newRow("favourable, from a stop on row 8") << Favourable << 8 << false << 0;
        QTest::newRow("unfavourable, stop on row 15, single step")
            << Unfavourable << 15 << true << 0;
        QTest::newRow("fifteen equal, stop on row 15") << Numbers(15, 1008) << 15 << false << 0;
        QTest::newRow("favourable, stop on row 27 in a swap") << Favourable << 27 << true << 0;
        QTest::newRow("unfavourable, stop on row 2") << Unfavourable << 2 << false << 0;
        QTest::newRow("favourable, paused in a swap") << Favourable << 0 << false << 70;
        QTest::newRow("unfavourable, paused in a swap, stop on row 11")
            << Unfavourable << 11 << true << 200;
    }

    void toTheEnd() {
        QFETCH(Numbers, numbers);
        QFETCH(int, stopRow);
        QFETCH(bool, einzel);
        QFETCH(int, pauseAtFrame);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, numbers);
        f.chkEinzel.SetValue(einzel ? 1 : 0);
        Trace trace;
        Follow(f, trace);
        if (stopRow > 0)
            QTest::mouseClick(f.chkStop[stopRow].widget(), Qt::LeftButton);
        if (pauseAtFrame > 0)
            AtMoment(f, trace, {Moment::Frame, pauseAtFrame}, [&] { Choose(f.menAblaufPause); });
        cmdSort_Click(f);
        if (pauseAtFrame > 0) {
            // Released from its stops until it reaches the frame where it pauses.
            while (f.Halt && !f.pacer.Paused()) {
                QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
                Settle();
            }
        }
        QVERIFY(f.run.Running);
        const int framesSoFar = trace.frames;

        Choose(f.menAblaufEnde);
        Settle();
        QVERIFY(!f.run.Running);
        QVERIFY(!f.pacer.Hurrying());
        // No pause and no animation: the frames of the swaps still running are taken in
        // one go, and the stop box stays checked.
        QCOMPARE(f.chkStop[qMax(stopRow, 0)].Value(), stopRow > 0 ? 1 : 0);
        QVERIFY(trace.frames >= framesSoFar);
        CompareOutcome(OutcomeOf(f), Paced(numbers, stopRow, einzel));
    }

    // A window closed while its run waits (paused in a swap, at a stop, or both, or released
    // from a stop but not yet resumed) takes the run to its end first, so no part of it is
    // left suspended or resumed later.
    void closingMidRunFinishesIt_data() {
        QTest::addColumn<int>("stopRow");
        QTest::addColumn<int>("pauseAtFrame");
        QTest::addColumn<bool>("released");
        QTest::newRow("paused in a swap") << 0 << 70 << false;
        QTest::newRow("at a stop on row 8") << 8 << 0 << false;
        QTest::newRow("at a stop on row 2, then paused") << 2 << -1 << false;
        QTest::newRow("released from a stop on row 8") << 8 << 0 << true;
    }

    void closingMidRunFinishesIt() {
        QFETCH(int, stopRow);
        QFETCH(int, pauseAtFrame);
        QFETCH(bool, released);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Unfavourable);
        Trace trace;
        Follow(f, trace);
        if (stopRow > 0)
            f.chkStop[stopRow].SetValue(1);
        if (pauseAtFrame > 0)
            AtMoment(f, trace, {Moment::Frame, pauseAtFrame}, [&] { Choose(f.menAblaufPause); });
        bool finished = false;
        QObject::connect(&f.run, &RunState::Finished, [&finished] { finished = true; });
        cmdSort_Click(f);
        if (pauseAtFrame < 0)
            Choose(f.menAblaufPause);
        if (released)
            f.chkStop[stopRow].SetValue(0);
        QVERIFY(f.run.Running);

        w.window.reset();
        QVERIFY(finished);
        QVERIFY(!w.pacer.Holding());
        // Nothing is left for the event loop to resume.
        QCoreApplication::processEvents();
    }

    // Each tempo scales every pause a run asks for, rows, swap ends and frames alike.
    void tempoScalesPauses_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("factor");
        QTest::newRow("Sehr langsam, 3 s a row") << 0 << u"Sehr langsam"_s << 3000 / 800.0;
        QTest::newRow("Langsam, 1.6 s") << 1 << u"Langsam"_s << 1600 / 800.0;
        QTest::newRow("Normal, 0.8 s") << 2 << u"Normal"_s << 1.0;
        QTest::newRow("Schnell, 0.3 s") << 3 << u"Schnell"_s << 300 / 800.0;
        QTest::newRow("Sehr schnell, 0.1 s") << 4 << u"Sehr schnell"_s << 100 / 800.0;
    }

    void tempoScalesPauses() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(double, factor);
        for (const bool einzel : {false, true}) {
            TestWindow w;
            frmVelmoraq& f = *w;
            QVERIFY(f.menAblaufTempoStufe[2].Checked());
            ShowNumbers(f, Favourable);
            f.chkEinzel.SetValue(einzel ? 1 : 0);
            Choose(f.menAblaufTempoStufe[index]);
            QCOMPARE(f.menAblaufTempoStufe[index].Caption(), caption);
            for (int i = 0; i <= 4; ++i)
                QCOMPARE(f.menAblaufTempoStufe[i].Checked(), i == index);
            cmdSort_Click(f);

            const Reference normal = Uninterrupted(Favourable, einzel);
            // Only the frames' sum is rounded, once at each tempo.
            const double expected = factor * normal.askedMs;
            QVERIFY2(qAbs(w.pacer.RequestedMs - expected) <= 3,
                     qPrintable(
                         u"%1 ms asked for, %2 expected"_s.arg(w.pacer.RequestedMs).arg(expected)));
            CompareOutcome(OutcomeOf(f), normal.outcome);
        }
    }

    // The run's items are usable during a run; "Schritt &zurück" while the run is held and
    // after its end, and the others then only to return from the past; the tempo always.
    void itemsFollowTheRun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        const auto enabled = [&] {
            return QList<bool>{f.menAblaufPause.Enabled(), f.menAblaufSchritt.Enabled(),
                               f.menAblaufZurueck.Enabled(), f.menAblaufEnde.Enabled(),
                               f.menAblaufTempo.Enabled()};
        };
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false, true}));
        f.chkStop[5].SetValue(1);
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true, true}));
        f.chkStop[5].SetValue(0);
        Settle();
        QVERIFY(!f.run.Running);
        QCOMPARE(enabled(), (QList<bool>{false, false, true, false, true}));
        Choose(f.menAblaufZurueck);
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true, true}));
        for (ui::MenuItem* item : {&f.menAblaufPause, &f.menAblaufSchritt, &f.menAblaufEnde}) {
            Choose(f.menAblaufZurueck);
            Choose(*item);
            QVERIFY(!f.pacer.Paused());
            QCOMPARE(enabled(), (QList<bool>{false, false, true, false, true}));
        }
        f.cmdNeu.Press();
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false, true}));
    }
};

QTEST_MAIN(RunControlTest)
#include "test_run_control.moc"
