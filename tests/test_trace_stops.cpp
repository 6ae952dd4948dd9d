// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "control/SortRun.h"
#include "support/RunDriver.h"
#include "support/TraceObserver.h"

#include <QTest>

namespace {

void ClickWeiter(frmVelmoraq& f) {
    QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
    // The run resumes from the event loop.
    QCoreApplication::processEvents();
}

} // namespace

// The stop protocol as a user meets it during a run, and ending the program in the middle
// of one.
class StopsTest : public QObject {
    Q_OBJECT

private slots:
    void stopOnRow8() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        QList<int> marked;
        ObserveTrace(f, {.Marked = [&](int z) { marked << z; }});
        QTest::mouseClick(f.chkStop[8].widget(), Qt::LeftButton);
        cmdSort_Click(f);

        QVERIFY(f.run.Running);
        QVERIFY(f.Halt);
        QCOMPARE(marked.last(), 8);
        QCOMPARE(f.txtCode[8].BackColor(), Yellow);
        QVERIFY(f.cmdWeiter.Enabled());
        QCoreApplication::processEvents();
        QCOMPARE(marked.last(), 8);
        const qsizetype atFirstStop = marked.size();

        // "&Weiter" goes on to the next marking of row 8, in the next pass.
        ClickWeiter(f);
        QVERIFY(marked.size() > atFirstStop + 1);
        QCOMPARE(marked.last(), 8);
        QVERIFY(f.Halt);
        QVERIFY(f.cmdWeiter.Enabled());
        QCOMPARE(marked.count(8), 2);

        // Unchecking the box releases the run, which then never stops again; nothing waits
        // any more, so "&Weiter" is disabled at once.
        QTest::mouseClick(f.chkStop[8].widget(), Qt::LeftButton);
        QVERIFY(!f.cmdWeiter.Enabled());
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);
        QVERIFY(!f.Halt);
        QCOMPARE(f.TauschZahl, 7);
        QCOMPARE(marked.count(1), 15);
        QVERIFY(!f.cmdWeiter.Enabled());
    }

    // "&Weiter" is enabled exactly while a run waits at a stop: checked at every marking,
    // whichever way the stops are released.
    void weiterEnabledExactlyWhileWaiting_data() {
        QTest::addColumn<bool>("releaseByUnticking");
        QTest::newRow("released by Weiter") << false;
        QTest::newRow("released by unticking the box") << true;
    }

    void weiterEnabledExactlyWhileWaiting() {
        QFETCH(bool, releaseByUnticking);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        int wrong = 0;
        ObserveTrace(f, {.Marked = [&](int) { wrong += f.cmdWeiter.Enabled(); }});
        for (int row : {4, 16, 24})
            QTest::mouseClick(f.chkStop[row].widget(), Qt::LeftButton);
        cmdSort_Click(f);
        int stops = 0;
        while (f.run.Running) {
            QVERIFY(f.Halt);
            QVERIFY(f.cmdWeiter.Enabled());
            ++stops;
            if (releaseByUnticking && stops <= 3) {
                const int row = std::array{4, 16, 24}[stops - 1];
                QTest::mouseClick(f.chkStop[row].widget(), Qt::LeftButton);
                QVERIFY(!f.cmdWeiter.Enabled());
                QCoreApplication::processEvents();
            } else {
                ClickWeiter(f);
            }
        }
        QVERIFY(stops >= 3);
        QCOMPARE(wrong, 0);
        QVERIFY(!f.cmdWeiter.Enabled());
    }

    // Any stop box releases, not only the one of the waiting row.
    void uncheckingAnotherBoxReleases() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        QList<int> marked;
        ObserveTrace(f, {.Marked = [&](int z) { marked << z; }});
        QTest::mouseClick(f.chkStop[6].widget(), Qt::LeftButton);
        QTest::mouseClick(f.chkStop[27].widget(), Qt::LeftButton);
        cmdSort_Click(f);
        QCOMPARE(marked.last(), 6);
        QTest::mouseClick(f.chkStop[27].widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(marked.last(), 6);
        QCOMPARE(marked.count(6), 2);
        QVERIFY(f.Halt);
        QTest::mouseClick(f.chkStop[6].widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);
    }

    // A stop on row 2 halts every call, also those without a partition.
    void stopOnRow2HaltsEveryCall() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        QList<int> marked;
        ObserveTrace(f, {.Marked = [&](int z) { marked << z; }});
        QTest::mouseClick(f.chkStop[2].widget(), Qt::LeftButton);
        cmdSort_Click(f);
        int stops = 0;
        while (f.run.Running) {
            QVERIFY(f.Halt);
            QCOMPARE(marked.last(), 2);
            QCOMPARE(marked[marked.size() - 2], 1);
            ++stops;
            ClickWeiter(f);
        }
        QCOMPARE(stops, 15);
        QCOMPARE(marked.count(2), 15);
        QCOMPARE(marked.count(1), 15);
    }

    // "Einzelschritt" is read after the wait at a stop: the marking that waits gets the pause
    // of the mode chosen while it waited.
    void einzelschrittChangedAtAStop_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("atStop");
        QTest::addColumn<int>("pause");
        QTest::newRow("row 24, checked at the stop") << 24 << false << true << 800;
        QTest::newRow("row 24, unchecked at the stop") << 24 << true << false << 0;
        QTest::newRow("row 24, left off") << 24 << false << false << 0;
        QTest::newRow("row 8 always pauses") << 8 << true << false << 800;
    }

    void einzelschrittChangedAtAStop() {
        QFETCH(int, row);
        QFETCH(bool, before);
        QFETCH(bool, atStop);
        QFETCH(int, pause);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        if (before)
            QTest::mouseClick(f.chkEinzel.widget(), Qt::LeftButton);
        QTest::mouseClick(f.chkStop[row].widget(), Qt::LeftButton);
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        if (atStop != before)
            QTest::mouseClick(f.chkEinzel.widget(), Qt::LeftButton);
        QCOMPARE(f.EinzelModus, atStop);
        QTest::mouseClick(f.chkStop[row].widget(), Qt::LeftButton);

        // The pause shows as the time asked for between the release and the next step of the
        // run, a marking or a frame of the swap.
        const auto atRelease = w.pacer.RequestedMs;
        std::optional<qint64> nextStep;
        const auto record = [&] {
            if (!nextStep)
                nextStep = w.pacer.RequestedMs;
        };
        ObserveTrace(f, {.Marked = [&](int) { record(); }, .Frame = record});
        QCoreApplication::processEvents();
        QVERIFY(nextStep);
        QCOMPARE(*nextStep - atRelease, pause);
        QVERIFY(!f.run.Running);
    }

    // Ending the program at a stop of QuickSort or inside a swap ends it at once; the run
    // never takes another step.
    void endingDuringARun_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("way");
        for (int row : {8, 24})
            for (const char* way : {"Esc", "E&xit", "&Beenden", "close box"})
                QTest::addRow("%s at row %d", way, row) << row << QString::fromUtf8(way);
    }

    void endingDuringARun() {
        QFETCH(int, row);
        QFETCH(QString, way);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        int marked = 0;
        ObserveTrace(f, {.Marked = [&](int) { ++marked; }});
        QTest::mouseClick(f.chkStop[row].widget(), Qt::LeftButton);
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        const int before = marked;
        const auto asked = w.pacer.RequestedMs;

        if (way == "Esc")
            QTest::keyClick(f.txtCode[5].widget(), Qt::Key_Escape);
        else if (way == "E&xit")
            QTest::mouseClick(f.cmdEnde.widget(), Qt::LeftButton);
        else if (way == "&Beenden")
            f.menDateiBeenden.action()->trigger();
        else
            QVERIFY(f.close());
        QCoreApplication::processEvents();

        QCOMPARE(w.ends, 1);
        QCOMPARE(marked, before);
        QCOMPARE(w.pacer.RequestedMs, asked);
        QCOMPARE(f.txtCode[row].BackColor(), Yellow);
        QVERIFY(f.run.Running);

        // Under the test's hook the program lives on; release the run so that nothing is
        // left waiting when the window goes.
        QTest::mouseClick(f.chkStop[row].widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);
    }
};

QTEST_MAIN(StopsTest)
#include "test_trace_stops.moc"
