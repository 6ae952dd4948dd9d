// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Expected.h"
#include "support/HelpFixture.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBrowser>

// Help asked for in the middle of a run.

class HelpRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The run waits at a stop while help is asked for in every way; released, it completes.
    void runCompletes_data() {
        QTest::addColumn<bool>("withHelpFile");
        QTest::newRow("help file") << true;
        QTest::newRow("help file missing") << false;
    }
    void runCompletes() {
        QFETCH(bool, withHelpFile);
        TestWindow w(withHelpFile ? TestWindow::Prepare(CopyHelpFile) : TestWindow::Prepare());
        frmVelmoraq& f = *w;
        QTest::mouseClick(f.chkStop[14].widget(), Qt::LeftButton);
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(f.Halt);

        for (ui::MenuItem* item : {&f.menHilfeWhatThis, &f.menHilfeThemenAlgorithmus,
                                   &f.menHilfeInhalt, &f.menHilfeAutor})
            QVERIFY(item->Enabled());
        f.menHilfeThemenAlgorithmus.action()->trigger();
        f.menHilfeInhalt.action()->trigger();
        f.menHilfeWhatThis.action()->trigger();
        QTest::mouseClick(f.cmdTest.widget(), Qt::LeftButton);
        QTest::keyClick(f.txtErg1[5].widget(), Qt::Key_F1);
        QCoreApplication::processEvents();

        QVERIFY(f.Halt);
        QCOMPARE(ShownTopic(), withHelpFile ? QStringLiteral("Die Werte-Spalten") : QString());
        QCOMPARE(int(w.messages.size()), withHelpFile ? 0 : 4);

        QTest::mouseClick(f.chkStop[14].widget(), Qt::LeftButton);
        QCoreApplication::processEvents();

        QVERIFY(!f.Halt);
        for (int i = 0; i <= 14; ++i)
            QCOMPARE(f.lblElement[i].BackColor(), Finished);
        QCOMPARE(f.lblZeiger[0].Caption(), QStringLiteral(" Ok "));
        QCOMPARE(f.lblZeiger[1].Caption(), QStringLiteral(" Ok "));
        QTest::mouseClick(f.cmdTest.widget(), Qt::LeftButton);
        QCOMPARE(f.lblTest.Caption(), QStringLiteral("Sortierung Ok!"));
    }
};

QTEST_MAIN(HelpRunTest)
#include "test_help_run.moc"
