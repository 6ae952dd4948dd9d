// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The data commands: "&Neu erzeugen" (button and menu), the two presets, and "&Testen".
#include "support/TestWindow.h"

#include "support/RunDriver.h"

#include <QAction>
#include <QTest>
#include <algorithm>

namespace {

// The values travel through the data tables as plain int, because the column is declared int; Run
// compares that int against these enumerators, so their order does not matter.
enum Command { NeuButton, NeuMenu, FavourableMenu, UnfavourableMenu, WorstCaseMenu };

// Starts one command the way a user would: the button through a real left click on its widget,
// each menu item by triggering its QAction, so the handler runs through the control's own
// connection.
void Run(frmVelmoraq& f, int command) {
    switch (command) {
    case NeuButton:
        QTest::mouseClick(f.cmdNeu.widget(), Qt::LeftButton);
        break;
    case NeuMenu:
        f.menBearbeitenNeuErzeugen.action()->trigger();
        break;
    case FavourableMenu:
        f.menBearbeitenGuenstigeDaten.action()->trigger();
        break;
    case UnfavourableMenu:
        f.menBearbeitenUnGuenstigeDaten.action()->trigger();
        break;
    case WorstCaseMenu:
        f.menBearbeitenSchlechtesterFall.action()->trigger();
        break;
    }
}

// Used by both data functions that try every command; QtTest runs the matching slot once per row,
// and each row's int is what QFETCH(int, command) reads.
void AddCommandRows() {
    QTest::addColumn<int>("command");
    QTest::newRow("Neu erzeugen, button") << int(NeuButton);
    QTest::newRow("Neu erzeugen, menu item") << int(NeuMenu);
    QTest::newRow("Günstige Daten") << int(FavourableMenu);
    QTest::newRow("Ungünstige Daten") << int(UnfavourableMenu);
    QTest::newRow("Schlechtester Fall") << int(WorstCaseMenu);
}

// Copies row into Daten from its first element, with no size check, so row must not be longer than
// Daten; every caller passes fifteen numbers, one per cell.
void SetDaten(frmVelmoraq& f, const Numbers& row) {
    std::copy(row.begin(), row.end(), f.Daten.begin());
}

// Leaves the window as a finished run would: cells orange, pointers " Ok ", a verdict,
// "&Sortieren" disabled, every listing row written.
void LeaveAsAfterARun(frmVelmoraq& f) {
    // Indices 0 to 14 are the fifteen cells; the listing loop below runs 0 to 30, thirty-one rows.
    for (int i = 0; i <= 14; ++i)
        f.lblElement[i].SetBackColor(Finished);
    f.lblZeiger[0].SetCaption(QStringLiteral(" Ok "));
    f.lblZeiger[1].SetCaption(QStringLiteral(" Ok "));
    f.lblTest.SetCaption(QStringLiteral("Sortierung Ok!"));
    f.cmdSort.SetEnabled(false);
    f.menBearbeitenSortieren.SetEnabled(false);
    for (int z = 0; z <= 30; ++z) {
        // Each row gets its own text, such as a7, b7 and m7, so the checks can tell which rows a
        // command rewrote and which it left alone.
        f.txtErg1[z].SetText(QStringLiteral("a%1").arg(z));
        f.txtErg2[z].SetText(QStringLiteral("b%1").arg(z));
        f.txtEbene[z].SetText(QStringLiteral("m%1").arg(z));
    }
}

} // namespace

// Each slot builds its own TestWindow, so no state carries over from one data row to the next.
class DataCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Same rows as the next test: one for each of the five ways to start a data command.
    void commandsPrepareAFreshRow_data() { AddCommandRows(); }

    void commandsPrepareAFreshRow() {
        QFETCH(int, command);
        TestWindow w;
        frmVelmoraq& f = *w;
        LeaveAsAfterARun(f);
        // The pointer positions and the code listing are saved before the command runs, so the
        // checks below can show that the command left them unchanged.
        const double pointerLeft[] = {f.lblZeiger[0].Left(), f.lblZeiger[1].Left()};
        const QStringList code = [&] {
            QStringList texts;
            for (int z = 0; z <= 30; ++z)
                texts << f.txtCode[z].Text();
            return texts;
        }();

        Run(f, command);

        // After the command each cell shows its new Daten value on white, whatever colour the run
        // left behind.
        for (int i = 0; i <= 14; ++i) {
            QCOMPARE(f.lblElement[i].Caption(), QString::number(f.Daten[i]));
            QCOMPARE(f.lblElement[i].BackColor(), White);
        }
        // The verdict is cleared to an empty string, while "&Sortieren" is enabled again for the
        // new row.
        QCOMPARE(f.lblTest.Caption(), QString());
        QVERIFY(f.cmdSort.Enabled());
        QVERIFY(!f.menBearbeitenSortieren.Enabled()); // the menu item is the run's matter
        QCOMPARE(f.lblZeiger[0].Caption(), QStringLiteral("min"));
        QCOMPARE(f.lblZeiger[1].Caption(), QStringLiteral("max"));
        // The pointers get back their captions min and max but stay where the run left them.
        QCOMPARE(f.lblZeiger[0].Left(), pointerLeft[0]);
        QCOMPARE(f.lblZeiger[1].Left(), pointerLeft[1]);
        // Row 0 of the result and level listings keeps its text; rows 1 to 30 are reset to a
        // single blank, not to an empty string.
        QCOMPARE(f.txtErg1[0].Text(), QStringLiteral("a0"));
        QCOMPARE(f.txtEbene[0].Text(), QStringLiteral("m0"));
        for (int z = 1; z <= 30; ++z) {
            QCOMPARE(f.txtErg1[z].Text(), QStringLiteral(" "));
            QCOMPARE(f.txtErg2[z].Text(), QStringLiteral(" "));
            QCOMPARE(f.txtEbene[z].Text(), QStringLiteral(" "));
        }
        // The code listing must match the snapshot row by row, so no data command may change it.
        for (int z = 0; z <= 30; ++z)
            QCOMPARE(f.txtCode[z].Text(), code[z]);
    }

    // With entry on, the boxes show what the command put into Daten.
    void commandsWhileEntryIsOnShowTheNewRowInTheBoxes_data() { AddCommandRows(); }

    void commandsWhileEntryIsOnShowTheNewRowInTheBoxes() {
        QFETCH(int, command);
        TestWindow w;
        frmVelmoraq& f = *w;
        // A row with duplicates, a negative and 9999 is set before entry goes on, so the boxes
        // start from known numbers that every command must replace.
        SetDaten(f, {7, -3, 7, 0, 9999, 12, 5, 5, 5, 1, 2, 3, 4, 6, 8});
        // One left click on the check box switches entry on; the check after the command expects
        // Value 1, so the command must not switch it off.
        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);

        Run(f, command);

        QCOMPARE(f.chkFreigabe.Value(), 1);
        for (int i = 0; i <= 14; ++i) {
            QVERIFY(f.txtElement[i].Visible());
            QVERIFY(!f.lblElement[i].Visible());
            QCOMPARE(f.txtElement[i].Text(), QString::number(f.Daten[i]));
        }
        // No message may appear: the new numbers must reach the boxes without being refused.
        QVERIFY(w.messages.empty());
    }

    // Only the three presets have fixed rows to compare with; Neu shuffles, so it is not listed
    // here.
    void presetsGiveTheirRows_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<Numbers>("row");
        QTest::newRow("Günstige Daten") << int(FavourableMenu) << Favourable;
        QTest::newRow("Ungünstige Daten") << int(UnfavourableMenu) << Unfavourable;
        QTest::newRow("Schlechtester Fall") << int(WorstCaseMenu) << WorstCase;
    }

    void presetsGiveTheirRows() {
        QFETCH(int, command);
        QFETCH(Numbers, row);
        TestWindow w;
        frmVelmoraq& f = *w;
        // Daten is first filled with fifteen ones, so a preset that leaves Daten unchanged fails
        // the comparison.
        SetDaten(f, Numbers(15, 1));
        Run(f, command);
        QCOMPARE(DatenOf(f), row);
    }

    // The sorted rows include equal neighbours, fifteen equal values and negatives, so the check
    // must accept non-decreasing order. Three unsorted rows break the order at exactly one place
    // (first pair, last pair, middle), and the descending row breaks it at every pair.
    void testen_data() {
        QTest::addColumn<Numbers>("row");
        QTest::addColumn<QString>("verdict");
        const QString ok = QStringLiteral("Sortierung Ok!");
        const QString notSorted = QStringLiteral("Nicht sortiert!");
        QTest::newRow("ascending")
            << Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << ok;
        QTest::newRow("equal neighbours")
            << Numbers{1, 2, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9, 10, 10, 11} << ok;
        QTest::newRow("fifteen equal") << Numbers(15, 1008) << ok;
        QTest::newRow("negatives ascending")
            << Numbers{-999, -50, -5, -1, 0, 0, 1, 2, 3, 40, 41, 500, 999, 1000, 9999} << ok;
        QTest::newRow("first two exchanged")
            << Numbers{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << notSorted;
        QTest::newRow("last two exchanged")
            << Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14} << notSorted;
        QTest::newRow("one step down in the middle")
            << Numbers{1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15} << notSorted;
        QTest::newRow("descending")
            << Numbers{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << notSorted;
    }

    void testen() {
        QFETCH(Numbers, row);
        QFETCH(QString, verdict);
        TestWindow w;
        frmVelmoraq& f = *w;
        SetDaten(f, row);
        // A stale verdict and a snapshot of the captions let the checks show that "&Testen"
        // replaces the verdict but changes neither Daten nor the cells.
        f.lblTest.SetCaption(QStringLiteral("alt"));
        QStringList cells;
        for (int i = 0; i <= 14; ++i)
            cells << f.lblElement[i].Caption();

        QTest::mouseClick(f.cmdTest.widget(), Qt::LeftButton);

        QCOMPARE(f.lblTest.Caption(), verdict);
        QCOMPARE(DatenOf(f), row);
        for (int i = 0; i <= 14; ++i)
            QCOMPARE(f.lblElement[i].Caption(), cells[i]);
    }
};

// QTEST_MAIN creates the QApplication the widgets need; the moc include below supplies the
// Q_OBJECT code for this file's class.
QTEST_MAIN(DataCommandsTest)
#include "test_data_commands.moc"
