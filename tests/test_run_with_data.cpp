// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "common/PfadDatei.h"
#include "support/RunDriver.h"
#include "support/TraceObserver.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<int> Cells(frmVelmoraq& f) {
    QList<int> shown;
    for (int i = 0; i <= 14; ++i)
        shown << f.lblElement[i].Caption().toInt();
    return shown;
}

// Stops the run at its first marking of `row`; the test releases it with "&Weiter".
void StopAt(frmVelmoraq& f, int row) {
    QTest::mouseClick(f.chkStop[row].widget(), Qt::LeftButton);
    QCOMPARE(f.chkStop[row].Value(), 1);
}

// Unchecking the stop box releases the run and lets it go on without stopping again.
void ClearStop(frmVelmoraq& f, int row) {
    QTest::mouseClick(f.chkStop[row].widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

} // namespace

// The data commands and manual entry together with the traced run.
class RunWithDataTest : public QObject {
    Q_OBJECT

private slots:
    void presetsFromTheMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("swaps");
        QTest::addColumn<int>("calls");
        QTest::newRow("Günstige Daten") << u"menBearbeitenGuenstigeDaten"_s << 7 << 15;
        QTest::newRow("Ungünstige Daten") << u"menBearbeitenUnGuenstigeDaten"_s << 13 << 29;
        QTest::newRow("Schlechtester Fall") << u"menBearbeitenSchlechtesterFall"_s << 13 << 29;
    }

    void presetsFromTheMenu() {
        QFETCH(QString, item);
        QFETCH(int, swaps);
        QFETCH(int, calls);
        TestWindow w;
        frmVelmoraq& f = *w;
        int rowOne = 0;
        ObserveTrace(f, {.Marked = [&](int z) { rowOne += z == 1; }});
        f.findChild<QAction*>(item)->trigger();
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(!f.run.Running);
        QCOMPARE(f.TauschZahl, swaps);
        QCOMPARE(rowOne, calls);
        QCOMPARE(Cells(f), Ascending);
    }

    // "&Sortieren" with entry on switches entry off and sorts the typed numbers.
    void sortsTheTypedNumbers() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
        QVERIFY(f.txtElement[0].Visible());
        const QStringList typed = {"42", "7", "0",    "9999", "13", "13",  "500", "1",
                                   "88", "2", "3000", "64",   "5",  "777", "21"};
        for (int i = 0; i <= 14; ++i) {
            f.txtElement[i].SetFocus();
            QTest::keyClicks(f.txtElement[i].widget(), typed[i]);
        }
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);

        QCOMPARE(f.chkFreigabe.Value(), 0);
        QCOMPARE(f.chkFreigabe.Caption(), u"&Eingabe freigeben"_s);
        QVERIFY(!f.txtElement[0].Visible());
        QVERIFY(f.lblElement[0].Visible());
        QList<int> expected;
        for (const QString& text : typed)
            expected << text.toInt();
        std::sort(expected.begin(), expected.end());
        QCOMPARE(Cells(f), expected);
        QCOMPARE(DatenOf(f), expected);
        QVERIFY(!f.cmdSort.Enabled());
    }

    // Numbers typed after a run make a new row: the finished look and the verdict of
    // "&Testen" go, as with the data commands. Entry that changes no number keeps them.
    void typingAfterARun_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("changed");
        QTest::newRow("9, 5, 7 into cells 1 to 3") << QStringList{"9", "5", "7"} << true;
        QTest::newRow("one number") << QStringList{"", "", "4"} << true;
        QTest::newRow("nothing typed") << QStringList{} << false;
    }

    void typingAfterARun() {
        QFETCH(QStringList, typed);
        QFETCH(bool, changed);
        TestWindow w;
        frmVelmoraq& f = *w;
        Choose(f.menBearbeitenGuenstigeDaten);
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(!f.run.Running);
        QTest::mouseClick(f.cmdTest.widget(), Qt::LeftButton);
        QCOMPARE(f.lblTest.Caption(), u"Sortierung Ok!"_s);

        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
        for (int i = 0; i < typed.size(); ++i) {
            if (typed[i].isEmpty())
                continue;
            QTest::mouseClick(f.txtElement[i].widget(), Qt::LeftButton);
            QTest::keyClicks(f.txtElement[i].widget(), typed[i]);
        }
        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);

        for (int i = 0; i <= 14; ++i)
            QCOMPARE(f.lblElement[i].BackColor(), changed ? White : Finished);
        QCOMPARE(f.lblZeiger[0].Caption(), changed ? u"min"_s : u" Ok "_s);
        QCOMPARE(f.lblZeiger[1].Caption(), changed ? u"max"_s : u" Ok "_s);
        QCOMPARE(f.lblTest.Caption(), changed ? QString() : u"Sortierung Ok!"_s);
        QVERIFY(f.cmdSort.Enabled());
    }

    // While entry is switched on during a run, the switch and "&Sortieren" stay disabled;
    // after the run, switching entry on and off enables "&Sortieren" again.
    void entryAfterARunEnablesSortieren() {
        TestWindow w;
        frmVelmoraq& f = *w;
        StopAt(f, 8);
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(f.Halt);
        QVERIFY(!f.chkFreigabe.Enabled());
        QVERIFY(!f.menBearbeitenFreigeben.Enabled());
        QVERIFY(!f.menBearbeitenSortieren.Enabled());
        ClearStop(f, 8);
        QVERIFY(!f.run.Running);

        QVERIFY(!f.cmdSort.Enabled());
        Choose(f.menBearbeitenFreigeben);
        Choose(f.menBearbeitenFreigeben);
        QCOMPARE(f.chkFreigabe.Value(), 0);
        QVERIFY(f.cmdSort.Enabled());
        QVERIFY(f.menBearbeitenSortieren.Enabled());
    }

    // "&Testen" pressed at a stop judges the row as it stands at that moment.
    void testenDuringARun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Choose(f.menBearbeitenGuenstigeDaten);
        StopAt(f, 16);
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(f.Halt);
        QVERIFY(f.cmdTest.Enabled());
        QTest::mouseClick(f.cmdTest.widget(), Qt::LeftButton);
        QCOMPARE(f.lblTest.Caption(), u"Nicht sortiert!"_s);
        ClearStop(f, 16);
        QVERIFY(!f.run.Running);
        QCOMPARE(f.lblTest.Caption(), u"Nicht sortiert!"_s);
        QTest::mouseClick(f.cmdTest.widget(), Qt::LeftButton);
        QCOMPARE(f.lblTest.Caption(), u"Sortierung Ok!"_s);
    }

    // A language chosen at a stop replaces the code texts; the run goes on by row numbers.
    void languageChangeDuringARun() {
        TestWindow w([](const QString& appPath) {
            QVERIFY(QFile::copy(PfadDatei(QStringLiteral(VELMORAQ_BUILD_DIR), u"Python.PLC"_s),
                                PfadDatei(appPath, u"Python.PLC"_s)));
        });
        frmVelmoraq& f = *w;
        QCOMPARE(f.menProgrammTextSprache.UBound(), 1);
        QList<int> marked;
        ObserveTrace(f, {.Marked = [&](int z) { marked << z; }});
        StopAt(f, 8);
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(f.Halt);

        Choose(f.menProgrammTextSprache[1]);
        QCOMPARE(f.txtCode[0].Text(), u"    Programmtext: Python"_s);
        QVERIFY(f.txtCode[8].Text().contains(u"while"_s));
        QCOMPARE(f.txtCode[8].BackColor(), Yellow);
        QVERIFY(f.Halt);
        ClearStop(f, 8);

        QVERIFY(!f.run.Running);
        QVERIFY(marked.count(8) > 1);
        for (int i = 0; i <= 30; ++i)
            QCOMPARE(f.chkStop[i].Visible(), i != 0 && i != 23 && i != 30);
        QVERIFY(f.txtCode[8].Text().contains(u"while"_s));
    }
};

QTEST_MAIN(RunWithDataTest)
#include "test_run_with_data.moc"
