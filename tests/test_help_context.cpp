// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/HelpFixture.h"
#include "support/TestWindow.h"

#include "control/SteeringBand.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QWhatsThis>

// Help on the controls: What's-This mode from the "&?" menu and Shift+F1, and F1.
namespace {

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class ContextHelpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        window = std::make_unique<TestWindow>(CopyHelpFile);
    }
    void cleanupTestCase() { window.reset(); }

    // No help window is open and the help dialog holds no request.
    void init() {
        for (QMainWindow* helpWindow : HelpWindows())
            helpWindow->close();
        frmVelmoraq& f = **window;
        f.cdlHelp.HelpCommand = 0;
        f.cdlHelp.HelpContext = 0;
    }
    void cleanup() { QWhatsThis::leaveWhatsThisMode(); }

    void whatsThisClickOpensTopic_data() {
        QTest::addColumn<QWidget*>("control");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        frmVelmoraq& f = **window;
        auto add = [](const char* name, ui::Control& control, int id, const char* title) {
            QTest::newRow(name) << control.widget() << id << QString::fromUtf8(title);
        };
        add("cmdTest", f.cmdTest, 92, "Testen");
        add("cmdNeu", f.cmdNeu, 60, "Neu erzeugen");
        add("cmdSort", f.cmdSort, 70, "Sortieren");
        add("cmdEnde", f.cmdEnde, 93, "Exit");
        add("cmdWeiter (disabled)", f.cmdWeiter, 110, "Weiter");
        add("chkFreigabe", f.chkFreigabe, 91, "Eingabe freigeben");
        add("txtTOP", f.txtTOP, 10, "Der Programmtext");
        add("txtCode(5)", f.txtCode[5], 10, "Der Programmtext");
        add("chkStop(8)", f.chkStop[8], 20, "Die Stopp-Kästchen");
        add("txtErg1(3)", f.txtErg1[3], 30, "Die Werte-Spalten");
        add("txtErg2(30)", f.txtErg2[30], 30, "Die Werte-Spalten");
        add("txtEbene(12)", f.txtEbene[12], 40, "Die Meldungen");
        add("lblId(1)", f.lblId[1], 50, "Autor");
        add("lblElement(14)", f.lblElement[14], 80, "Die Zahlenreihe");
        add("lblNr(3)", f.lblNr[3], 80, "Die Zahlenreihe");
        add("lblZeiger(0)", f.lblZeiger[0], 90, "Die Zeiger unten und oben");
        add("lblMerk", f.lblMerk, 100, "Die Pivot-Marke");
        for (const char* part : {"cmdPause", "sldZeitleiste", "lblStatus"})
            QTest::newRow(part) << f.steering->findChild<QWidget*>(QString::fromLatin1(part)) << 150
                                << QStringLiteral("Den Ablauf steuern");
    }
    void whatsThisClickOpensTopic() {
        QFETCH(QWidget*, control);
        QFETCH(int, id);
        QFETCH(QString, title);
        frmVelmoraq& f = **window;

        f.menHilfeWhatThis.action()->trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        Click(control);

        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QCOMPARE(f.cdlHelp.HelpFile, f.HilfeDatei);
        QCOMPARE(f.cdlHelp.HelpCommand, 1);
        QCOMPARE(f.cdlHelp.HelpContext, id);
        QCOMPARE(ShownTopic(), title);
        QVERIFY(window->messages.empty());
    }

    // The click asks for help; it does not press the button.
    void whatsThisClickDoesNotPressTheButton() {
        frmVelmoraq& f = **window;
        const auto handler = f.cmdTest.Click;
        int presses = 0;
        f.cmdTest.Click = [&presses] { ++presses; };

        f.menHilfeWhatThis.action()->trigger();
        Click(f.cmdTest.widget());
        QCOMPARE(presses, 0);
        QCOMPARE(ShownTopic(), QStringLiteral("Testen"));

        // The mode is over: the next click presses the button.
        Click(f.cmdTest.widget());
        QCOMPARE(presses, 1);
        f.cmdTest.Click = handler;
    }

    void whatsThisWithoutTopic_data() {
        QTest::addColumn<QWidget*>("control");
        frmVelmoraq& f = **window;
        QTest::newRow("chkEinzel") << f.chkEinzel.widget();
        QTest::newRow("lblTest") << f.lblTest.widget();
        QTest::newRow("txtElement(3)") << f.txtElement[3].widget();
    }
    void whatsThisWithoutTopic() {
        QFETCH(QWidget*, control);
        frmVelmoraq& f = **window;
        // The edit boxes show while manual entry is on.
        f.txtElement[3].SetVisible(true);
        const int einzel = f.chkEinzel.Value();

        f.menHilfeWhatThis.action()->trigger();
        Click(control);

        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QCOMPARE(f.cdlHelp.HelpCommand, 0);
        QCOMPARE(ShownTopic(), QString());
        QCOMPARE(f.chkEinzel.Value(), einzel);
        f.txtElement[3].SetVisible(false);
    }

    void shiftF1EntersWhatsThisAndEscapeLeavesIt() {
        frmVelmoraq& f = **window;

        QTest::keyClick(f.cmdNeu.widget(), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(QWhatsThis::inWhatsThisMode());

        // Esc ends the mode, not the program.
        QTest::keyClick(f.cmdNeu.widget(), Qt::Key_Escape);
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QCOMPARE(window->ends, 0);
        QCOMPARE(ShownTopic(), QString());

        // Outside the mode Esc still presses "E&xit".
        QTest::keyClick(f.cmdNeu.widget(), Qt::Key_Escape);
        QCOMPARE(window->ends, 1);
        window->ends = 0;
    }

    void f1OpensTopicOfFocusedControl_data() {
        QTest::addColumn<QWidget*>("control");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        frmVelmoraq& f = **window;
        QTest::newRow("cmdSort") << f.cmdSort.widget() << 1 << 70 << "Sortieren";
        QTest::newRow("txtErg1(4)") << f.txtErg1[4].widget() << 1 << 30 << "Die Werte-Spalten";
        QTest::newRow("chkStop(3)") << f.chkStop[3].widget() << 1 << 20 << "Die Stopp-Kästchen";
        QTest::newRow("chkEinzel: contents")
            << f.chkEinzel.widget() << 15 << 0 << "Inhaltsverzeichnis";
    }
    void f1OpensTopicOfFocusedControl() {
        QFETCH(QWidget*, control);
        QFETCH(int, command);
        QFETCH(int, id);
        QFETCH(QString, title);
        frmVelmoraq& f = **window;
        control->setFocus();

        QTest::keyClick(control, Qt::Key_F1);

        QCOMPARE(f.cdlHelp.HelpCommand, command);
        QCOMPARE(f.cdlHelp.HelpContext, id);
        QCOMPARE(ShownTopic(), title);
    }

    // Of the designed menus only "&Datei" has a help number; the others lead to the
    // contents. "&Ansicht" has a page of its own; the menu "Ab&lauf" and its submenu
    // "&Tempo" lead to the page on controlling a run.
    void f1InMenu_data() {
        QTest::addColumn<QAction*>("menu");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        frmVelmoraq& f = **window;
        QTest::newRow("Datei") << f.menDatei.action() << 1 << "Der Programmtext";
        QTest::newRow("Bearbeiten") << f.menBearbeiten.action() << 15 << "Inhaltsverzeichnis";
        QTest::newRow("Ansicht") << f.menAnsicht.action() << 1 << "Das Menü Ansicht";
        QTest::newRow("Ablauf") << f.menAblauf.action() << 1 << "Den Ablauf steuern";
        QTest::newRow("Tempo") << f.menAblaufTempo.action() << 1 << "Den Ablauf steuern";
    }
    void f1InMenu() {
        QFETCH(QAction*, menu);
        QFETCH(int, command);
        QFETCH(QString, title);
        frmVelmoraq& f = **window;
        QMenu* popup = menu->menu();
        popup->popup(f.mapToGlobal(QPoint(20, 20)));
        QVERIFY(popup->isVisible());

        QTest::keyClick(popup, Qt::Key_F1);

        QCOMPARE(f.cdlHelp.HelpCommand, command);
        QCOMPARE(ShownTopic(), title);
        QVERIFY(!popup->isVisible());
    }

private:
    std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ContextHelpTest)
#include "test_help_context.moc"
