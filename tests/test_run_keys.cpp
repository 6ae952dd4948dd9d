// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/SortRun.h"
#include "support/RunDriver.h"
#include "support/TestWindow.h"
#include "support/TraceObserver.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The controls that a key could reach while they have the focus.
ui::Control& Focused(frmVelmoraq& f, const QString& name) {
    if (name == u"stop box"_s)
        return f.chkStop[3];
    if (name == u"listing text"_s)
        return f.txtErg1[5];
    if (name == u"&Testen"_s)
        return f.cmdTest;
    if (name == u"&Weiter"_s)
        return f.cmdWeiter;
    return f.chkEinzel;
}

// The state that a key on each of those controls would change.
QList<int> ControlState(const frmVelmoraq& f) {
    return {f.chkStop[3].Value(), f.lblTest.Caption().isEmpty(), f.chkEinzel.Value(), f.Halt,
            f.txtErg1[5].SelStart()};
}

void AddFocusRows() {
    QTest::addColumn<QString>("focus");
    for (const char* focus : {"stop box", "listing text", "&Testen", "&Weiter", "Einzelschritt"})
        QTest::newRow(focus) << QString::fromUtf8(focus);
}

void HoldAtTheStopOfRow8(frmVelmoraq& f) {
    ShowNumbers(f, Favourable);
    f.chkStop[8].SetValue(1);
    cmdSort_Click(f);
}

} // namespace

// The keys of the menu "Ab&lauf" from the keyboard and from a presenter's remote.
class RunKeysTest : public QObject {
    Q_OBJECT

private slots:
    // During a run Space pauses and resumes wherever the focus is, and the focused control
    // takes nothing from it.
    void spaceDuringARun_data() { AddFocusRows(); }

    void spaceDuringARun() {
        QFETCH(QString, focus);
        TestWindow w;
        frmVelmoraq& f = *w;
        HoldAtTheStopOfRow8(f);
        QVERIFY(f.Halt);
        ui::Control& control = Focused(f, focus);
        control.SetFocus();
        const QList<int> before = ControlState(f);

        QTest::keyClick(control.widget(), Qt::Key_Space);
        QVERIFY(f.pacer.Paused());
        QCOMPARE(ControlState(f), before);
        QTest::keyClick(control.widget(), Qt::Key_Space);
        QVERIFY(!f.pacer.Paused());
        QCOMPARE(ControlState(f), before);
    }

    // Outside a run Space keeps its usual meaning for the focused control.
    void spaceOutsideARun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QTest::keyClick(f.chkStop[3].widget(), Qt::Key_Space);
        QCOMPARE(f.chkStop[3].Value(), 1);
        QTest::keyClick(f.cmdTest.widget(), Qt::Key_Space);
        QVERIFY(!f.lblTest.Caption().isEmpty());
        QTest::keyClick(f.chkEinzel.widget(), Qt::Key_Space);
        QVERIFY(f.EinzelModus);
        // The arrows move the insertion point in a text box.
        f.txtErg1[0].SetFocus();
        QTest::keyClick(f.txtErg1[0].widget(), Qt::Key_Right);
        QCOMPARE(f.txtErg1[0].SelStart(), 1);
        QVERIFY(!f.pacer.Paused());
    }

    // Keys of a remote and of the keyboard, on whatever has the focus during a run.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("does");
        QTest::newRow("Pause") << int(Qt::Key_Pause) << u"pause"_s;
        QTest::newRow("B") << int(Qt::Key_B) << u"pause"_s;
        QTest::newRow(".") << int(Qt::Key_Period) << u"pause"_s;
        QTest::newRow("Right") << int(Qt::Key_Right) << u"step"_s;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << u"step"_s;
        QTest::newRow("Left") << int(Qt::Key_Left) << u"back"_s;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << u"back"_s;
        QTest::newRow("Ctrl+End") << (Qt::CTRL | Qt::Key_End).toCombined() << u"end"_s;
    }

    void keys() {
        QFETCH(int, key);
        QFETCH(QString, does);
        for (const QString& focus : {u"listing text"_s, u"stop box"_s, u"&Testen"_s}) {
            TestWindow w;
            frmVelmoraq& f = *w;
            int markings = 0;
            ObserveTrace(f, {.Marked = [&](int) { ++markings; }});
            HoldAtTheStopOfRow8(f);
            ui::Control& control = Focused(f, focus);
            control.SetFocus();
            const int before = markings;
            const QKeyCombination combination = QKeyCombination::fromCombined(key);

            QTest::keyClick(control.widget(), combination.key(), combination.keyboardModifiers());
            Settle();
            if (does == u"pause"_s) {
                QVERIFY(f.pacer.Paused());
            } else if (does == u"step"_s) {
                QCOMPARE(markings, before + 1);
                QVERIFY(f.pacer.Paused());
            } else if (does == u"back"_s) {
                QCOMPARE(f.run.ShownMarking, markings - 2);
            } else {
                QVERIFY(!f.run.Running);
            }
        }
    }

    // The menu stands between "&Programmtext" and "&?"; every item shows its key.
    void menu() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QStringList titles;
        for (const QAction* action : f.menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{u"&Datei"_s, u"&Bearbeiten"_s, u"&Ansicht"_s,
                                      u"&Programmtext"_s, u"Ab&lauf"_s, u"&Üben"_s, u"&?"_s}));
        const auto keys = [](const ui::MenuItem& item) {
            return QKeySequence::listToString(item.action()->shortcuts());
        };
        QCOMPARE(f.menAblaufPause.Caption(), u"&Pause"_s);
        QCOMPARE(keys(f.menAblaufPause), u"Space; Pause; B; ."_s);
        QCOMPARE(f.menAblaufSchritt.Caption(), u"&Nächster Schritt"_s);
        QCOMPARE(keys(f.menAblaufSchritt), u"Right; PgDown"_s);
        QCOMPARE(f.menAblaufZurueck.Caption(), u"Schritt &zurück"_s);
        QCOMPARE(keys(f.menAblaufZurueck), u"Left; PgUp"_s);
        QCOMPARE(f.menAblaufEnde.Caption(), u"Bis zum &Ende"_s);
        QCOMPARE(keys(f.menAblaufEnde), u"Ctrl+End"_s);
        QCOMPARE(f.menAblaufTempo.Caption(), u"&Tempo"_s);
        for (int i = 0; i <= 4; ++i)
            QCOMPARE(keys(f.menAblaufTempoStufe[i]), u"Ctrl+%1"_s.arg(i + 1));
    }
};

QTEST_MAIN(RunKeysTest)
#include "test_run_keys.moc"
