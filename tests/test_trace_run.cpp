// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "control/SortRun.h"
#include "support/RunDriver.h"
#include "support/TraceObserver.h"

#include <QTest>
#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {} // namespace

// Whole runs of "&Sortieren" and what the window shows before, during and after one.
class RunTest : public QObject {
    Q_OBJECT

private slots:
    void wholeRun_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<int>("swaps");
        QTest::addColumn<int>("calls");
        QTest::newRow("favourable") << Favourable << 7 << 15;
        QTest::newRow("unfavourable") << Unfavourable << 13 << 29;
        QTest::newRow("fifteen equal") << Numbers(15, 1008) << 0 << 15;
        QTest::newRow("ascending") << Ascending << 0 << 15;
        constexpr int lowest = std::numeric_limits<std::int32_t>::min();
        constexpr int highest = std::numeric_limits<std::int32_t>::max();
        QTest::newRow("negatives and extremes")
            << Numbers{0, -1, highest, lowest, 5, -5, 5, -1000, 999, lowest, highest, 7, -7, 0, 1}
            << 14 << 27;
    }

    void wholeRun() {
        QFETCH(Numbers, numbers);
        QFETCH(int, swaps);
        QFETCH(int, calls);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, numbers);
        int rowOne = 0, rowTwo = 0;
        ObserveTrace(f, {.Marked = [&](int z) {
                         rowOne += z == 1;
                         rowTwo += z == 2;
                     }});

        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);

        QVERIFY(!f.run.Running);
        QCOMPARE(rowOne, calls);
        QCOMPARE(rowTwo, 0);
        QCOMPARE(f.TauschZahl, swaps);
        Numbers sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i <= 14; ++i) {
            QCOMPARE(f.Daten[i], sorted[i]);
            QCOMPARE(f.lblElement[i].Caption(), QString::number(sorted[i]));
            QCOMPARE(f.lblElement[i].BackColor(), Finished);
        }
        QCOMPARE(f.lblZeiger[0].Caption(), u" Ok "_s);
        QCOMPARE(f.lblZeiger[1].Caption(), u" Ok "_s);
        QCOMPARE(f.lblZeiger[0].Left(), f.lblElement[0].Left());
        QCOMPARE(f.lblZeiger[1].Left(), f.lblElement[14].Left());
        for (int z = 1; z <= 30; ++z)
            QCOMPARE(f.txtCode[z].BackColor(), White);
        QVERIFY(!f.Halt);
        QVERIFY(!f.cmdWeiter.Enabled());
        QVERIFY(!f.lblTemp[0].Visible());
        QVERIFY(!f.lblTemp[1].Visible());
        // Everything is enabled again except the button "&Sortieren".
        QVERIFY(!f.cmdSort.Enabled());
        QVERIFY(f.cmdNeu.Enabled());
        QVERIFY(f.chkFreigabe.Enabled());
        for (auto* item : {&f.menBearbeitenNeuErzeugen, &f.menBearbeitenSortieren,
                           &f.menBearbeitenFreigeben, &f.menBearbeitenUnGuenstigeDaten,
                           &f.menBearbeitenGuenstigeDaten, &f.menBearbeitenSchlechtesterFall})
            QVERIFY2(item->Enabled(), qPrintable(item->Caption()));
    }

    // Equal values meet at the swap step in every pass: no swap, and the pointers say so.
    void equalNumbersNeedNoSwap() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Numbers(15, -3));
        QStringList row15;
        ObserveTrace(f, {.Marked = [&](int z) {
                         if (z == 15)
                             row15 << f.txtEbene[15].Text() + u" / "_s + f.lblZeiger[0].Caption() +
                                          u" / "_s + f.lblZeiger[1].Caption();
                     }});
        cmdSort_Click(f);
        QVERIFY(!row15.isEmpty());
        for (const QString& seen : row15)
            QCOMPARE(seen, u"Tausch nicht nötig / Ok ! / Ok !"_s);
        QCOMPARE(f.TauschZahl, 0);
    }

    // The run blanks the listing, clears the test result and switches manual entry off;
    // while it runs, nothing that could change the numbers can be used.
    void commandsDuringARun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.txtErg1[17].SetText(u"alt"_s);
        f.txtEbene[30].SetText(u"alt"_s);
        f.lblTest.SetCaption(u"Sortierung Ok!"_s);
        f.TauschZahl = 9;
        f.chkFreigabe.SetValue(1);
        f.chkStop[1].SetValue(1);
        cmdSort_Click(f);
        QVERIFY(f.run.Running);
        QVERIFY(f.Halt);

        QCOMPARE(f.txtErg1[17].Text(), u" "_s);
        QCOMPARE(f.txtEbene[30].Text(), u" "_s);
        QCOMPARE(f.txtEbene[1].Text(), u"Ebene 1"_s);
        QCOMPARE(f.lblTest.Caption(), QString());
        QCOMPARE(f.TauschZahl, 0);
        QCOMPARE(f.chkFreigabe.Value(), 0);
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&f.cmdNeu, &f.cmdSort, &f.chkFreigabe})
            QVERIFY2(!c->Enabled(), qPrintable(c->widget()->objectName()));
        for (auto* item : {&f.menBearbeitenNeuErzeugen, &f.menBearbeitenSortieren,
                           &f.menBearbeitenFreigeben, &f.menBearbeitenUnGuenstigeDaten,
                           &f.menBearbeitenGuenstigeDaten, &f.menBearbeitenSchlechtesterFall})
            QVERIFY2(!item->Enabled(), qPrintable(item->Caption()));
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &f.cmdWeiter, &f.cmdTest, &f.cmdEnde, &f.chkEinzel, &f.chkStop[1], &f.chkStop[15]})
            QVERIFY2(c->Enabled(), qPrintable(c->widget()->objectName()));
        for (auto* item : {&f.menDateiBeenden, &f.menProgrammTextSprache[0], &f.menHilfeInhalt,
                           &f.menHilfeWhatThis, &f.menHilfeAutor})
            QVERIFY2(item->Enabled(), qPrintable(item->Caption()));

        f.chkStop[1].SetValue(0);
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);
    }

    // A run cannot be started again while it is running, by no way at all.
    void noSecondRun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        int rowOne = 0;
        ObserveTrace(f, {.Marked = [&](int z) { rowOne += z == 1; }});
        f.chkStop[8].SetValue(1);
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        const QString row8 = f.txtErg1[8].Text();
        const int callsSoFar = rowOne;

        f.cmdSort.Press();
        menBearbeitenSortieren_Click(f);
        f.menBearbeitenSortieren.action()->trigger();
        QCOMPARE(rowOne, callsSoFar);
        QCOMPARE(f.txtErg1[8].Text(), row8);
        QVERIFY(f.Halt);

        f.chkStop[8].SetValue(0);
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);
        QCOMPARE(rowOne, 15);
        QCOMPARE(f.TauschZahl, 7);
    }

    // After a run the menu item "&Sortieren" stays enabled while the button is not: choosing
    // it sorts the sorted numbers once more, a run without swaps.
    void menuSortiertAfterARun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, Favourable);
        cmdSort_Click(f);
        QCOMPARE(f.TauschZahl, 7);
        QVERIFY(!f.cmdSort.Enabled());
        QVERIFY(f.menBearbeitenSortieren.Enabled());

        int rowOne = 0;
        ObserveTrace(f, {.Marked = [&](int z) { rowOne += z == 1; }});
        f.menBearbeitenSortieren.action()->trigger();
        QCOMPARE(rowOne, 15);
        QCOMPARE(f.TauschZahl, 0);
        QVERIFY(!f.run.Running);
        QVERIFY(!f.cmdSort.Enabled());
        QVERIFY(f.menBearbeitenSortieren.Enabled());
        for (int i = 0; i <= 14; ++i) {
            QCOMPARE(f.lblElement[i].Caption(), QString::number(1001 + i));
            QCOMPARE(f.lblElement[i].BackColor(), Finished);
        }
    }
};

QTEST_MAIN(RunTest)
#include "test_trace_run.moc"
