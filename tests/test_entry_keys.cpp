// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Manual entry as a user meets it: the entry switch, typing into the edit boxes.
#include "data/EnteredNumber.h"
#include "data/ManualEntry.h"
#include "data/Presets.h"
#include "support/RunDriver.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <map>

namespace {

// The only message text expected when a box is emptied; realKeys also compares against it.
const QString Refusal = QStringLiteral("Bitte nur Zahlen eingeben!");

// qobject_cast gives null if the widget is not a QLineEdit; the tests use the result to read
// selectedText and hasSelectedText.
QLineEdit* Box(frmVelmoraq& f, int i) {
    return qobject_cast<QLineEdit*>(f.txtElement[i].widget());
}

// Each call flips entry: viaMenu triggers the menu item's action, otherwise a left click hits the
// check box, so two calls switch it on and off again.
void Switch(frmVelmoraq& f, bool viaMenu) {
    if (viaMenu)
        f.menBearbeitenFreigeben.action()->trigger();
    else
        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
}

// The favourable preset, so position i holds 1015 - i, with entry switched on.
void EntryOnFavourable(frmVelmoraq& f) {
    // Calls the preset's click handler directly rather than through the menu, so Daten holds the
    // preset before entry is switched on.
    menBearbeitenGuenstigeDaten_Click(f);
    Switch(f, false);
}

void FocusBox(frmVelmoraq& f, int i) {
    // The QCOMPARE stops the test at once if focus did not arrive, since every later key is sent
    // expecting box i to have it.
    f.txtElement[i].SetFocus();
    QCOMPARE(QApplication::focusWidget(), f.txtElement[i].widget());
}

// A key as an X11 keyboard sends it, with the text that comes with it: Delete carries
// U+007F, Backspace U+0008, Ctrl with a letter the control character of that letter.
struct RealKey {
    Qt::Key key;
    // The text sent with the key event; it stays empty for keys such as Home, End and
    // Shift+Insert, which carry none.
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

RealKey Key(const QString& name) {
    const auto ctrl = Qt::ControlModifier;
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Built anew on each call; a name not found here is typed as a single character below.
    const std::map<QString, RealKey> keys = {
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"Delete", {Qt::Key_Delete, QStringLiteral("\x7f")}},
        {"Backspace", {Qt::Key_Backspace, QStringLiteral("\b")}},
        {"Return", {Qt::Key_Return, QStringLiteral("\r")}},
        {"Shift+Delete", {Qt::Key_Delete, QStringLiteral("\x7f"), Qt::ShiftModifier}},
        {"Shift+Insert", {Qt::Key_Insert, {}, Qt::ShiftModifier}},
        {"Ctrl+A", {Qt::Key_A, QStringLiteral("\x01"), ctrl}},
        {"Ctrl+V", {Qt::Key_V, QStringLiteral("\x16"), ctrl}},
        {"Ctrl+X", {Qt::Key_X, QStringLiteral("\x18"), ctrl}},
        {"Ctrl+Y", {Qt::Key_Y, QStringLiteral("\x19"), ctrl}},
        {"Ctrl+Z", {Qt::Key_Z, QStringLiteral("\x1a"), ctrl}},
        {"Ctrl+Shift+Z", {Qt::Key_Z, QStringLiteral("\x1a"), ctrlShift}},
        {"Ctrl+Backspace", {Qt::Key_Backspace, QStringLiteral("\b"), ctrl}},
        {"Ctrl+Delete", {Qt::Key_Delete, QStringLiteral("\x7f"), ctrl}},
    };
    // Qt's key codes for letters equal their uppercase characters, so "a" sends Key_A with the
    // text a, while the text keeps the name as given.
    if (const auto found = keys.find(name); found != keys.end())
        return found->second;
    // A single character types itself.
    return {Qt::Key(name.at(0).toUpper().unicode()), name};
}

// Sends one click, a press and then a release, of the named key to box, with the text and
// modifiers Key gives for it.
void Press(QWidget* box, const QString& name) {
    const RealKey key = Key(name);
    QTest::sendKeyEvent(QTest::Click, box, key.key, key.text, key.modifiers);
}

} // namespace

class EntryKeysTest : public QObject {
    Q_OBJECT

private slots:
    // The four rows cover every pairing of check box and menu item, so each way of switching must
    // both read and change the same state.
    void switchingEntryOnAndOff_data() {
        QTest::addColumn<bool>("onViaMenu");
        QTest::addColumn<bool>("offViaMenu");
        QTest::newRow("button twice") << false << false;
        QTest::newRow("menu item twice") << true << true;
        QTest::newRow("button, then menu item") << false << true;
        QTest::newRow("menu item, then button") << true << false;
    }

    void switchingEntryOnAndOff() {
        QFETCH(bool, onViaMenu);
        QFETCH(bool, offViaMenu);
        TestWindow w;
        frmVelmoraq& f = *w;

        // Switched on: value 1, a caption offering to lock entry, the menu item checked both in
        // its control and in its QAction, and each label hidden behind a visible box with the same
        // top left corner that shows the label's number.
        Switch(f, onViaMenu);
        QCOMPARE(f.chkFreigabe.Value(), 1);
        QCOMPARE(f.chkFreigabe.Caption(), QStringLiteral("&Eingabe sperren"));
        QVERIFY(f.menBearbeitenFreigeben.Checked());
        QVERIFY(f.menBearbeitenFreigeben.action()->isChecked());
        for (int i = 0; i <= 14; ++i) {
            QVERIFY(!f.lblElement[i].Visible());
            QVERIFY(f.txtElement[i].Visible());
            QCOMPARE(f.txtElement[i].Text(), QString::number(f.Daten[i]));
            QCOMPARE(f.txtElement[i].widget()->geometry().topLeft(),
                     f.lblElement[i].widget()->geometry().topLeft());
        }

        // Switching off undoes all of it, and each label again shows the value Daten holds.
        Switch(f, offViaMenu);
        QCOMPARE(f.chkFreigabe.Value(), 0);
        QCOMPARE(f.chkFreigabe.Caption(), QStringLiteral("&Eingabe freigeben"));
        QVERIFY(!f.menBearbeitenFreigeben.Checked());
        QVERIFY(!f.menBearbeitenFreigeben.action()->isChecked());
        for (int i = 0; i <= 14; ++i) {
            QVERIFY(f.lblElement[i].Visible());
            QVERIFY(!f.txtElement[i].Visible());
            QCOMPARE(f.lblElement[i].Caption(), QString::number(f.Daten[i]));
        }
        // Neither switching on nor switching off may show a message.
        QVERIFY(w.messages.empty());
    }

    // After a run the button "&Sortieren" is disabled; entry off enables it again.
    void switchingEntryOffEnablesSortieren() {
        TestWindow w;
        frmVelmoraq& f = *w;
        // Both controls are disabled by hand to give the state a finished run leaves.
        f.cmdSort.SetEnabled(false);
        f.menBearbeitenSortieren.SetEnabled(false);

        // Switching on leaves both disabled; only switching off enables them again.
        Switch(f, false);
        QVERIFY(!f.cmdSort.Enabled());
        QVERIFY(!f.menBearbeitenSortieren.Enabled());

        Switch(f, false);
        QVERIFY(f.cmdSort.Enabled());
        QVERIFY(f.menBearbeitenSortieren.Enabled());
    }

    // Each row gives the keys typed over the selected 1012, the text the box then shows, and the
    // value Daten[3] must hold. Refused characters leave 1012 in place, digits replace it, and
    // only four are kept, so 98765 leaves 9876.
    void typing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // Box 3 holds 1012 and is focused, so its text is selected.
        QTest::newRow("letters") << "abc"
                                 << "1012" << 1012;
        QTest::newRow("blank") << " "
                               << "1012" << 1012;
        QTest::newRow("minus sign") << "-"
                                    << "1012" << 1012;
        QTest::newRow("comma and point") << ",."
                                         << "1012" << 1012;
        QTest::newRow("digits among others") << "4a 2-"
                                             << "42" << 42;
        // Leading zeros stay in the box, while Daten stores the value 42.
        QTest::newRow("leading zeros") << "0042"
                                       << "0042" << 42;
        QTest::newRow("zero") << "0"
                              << "0" << 0;
        QTest::newRow("no fifth character") << "98765"
                                            << "9876" << 9876;
    }

    // Whatever is typed, no message may appear; only emptying the box leads to one.
    void typing() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        FocusBox(f, 3);

        QTest::keyClicks(f.txtElement[3].widget(), typed);

        QCOMPARE(f.txtElement[3].Text(), shown);
        // Only position 3 may differ from the favourable row.
        Numbers expected = Favourable;
        expected[3] = stored;
        QCOMPARE(DatenOf(f), expected);
        QVERIFY(w.messages.empty());
    }

    // Once entry is off the label is filled from Daten, so the box's 0042 shows as 42.
    void leadingZerosAreGoneOnceEntryIsOff() {
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        FocusBox(f, 9);
        QTest::keyClicks(f.txtElement[9].widget(), QStringLiteral("0042"));

        Switch(f, false);
        QCOMPARE(f.Daten[9], 42);
        QCOMPARE(f.lblElement[9].Caption(), QStringLiteral("42"));
    }

    void emptyingABoxBringsTheStoredNumberBack_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("restored");
        const int end = Qt::Key_End;
        const int back = Qt::Key_Backspace;
        // One Backspace or Delete over the selected text empties the box at once, so the number
        // stored before, 1012, comes back.
        QTest::newRow("backspace over the selection") << QList<int>{back} << "1012";
        QTest::newRow("delete over the selection") << QList<int>{Qt::Key_Delete} << "1012";
        // Each shorter text is stored on the way, so the last one stored is 1.
        QTest::newRow("backspace one by one") << QList<int>{end, back, back, back, back} << "1";
    }

    void emptyingABoxBringsTheStoredNumberBack() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, restored);
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        FocusBox(f, 3);
        QString textWhileOpen = QStringLiteral("not asked");
        // Saves the box's text while the message is open; the check expects it empty then, so the
        // number must come back only after the message.
        w.onMessage = [&](const TestWindow::Message&) { textWhileOpen = f.txtElement[3].Text(); };

        for (int key : keys)
            QTest::keyClick(f.txtElement[3].widget(), static_cast<Qt::Key>(key));

        // Exactly one message, an information box titled Fehler! with the refusal text, however
        // many keys led up to it.
        QCOMPARE(w.messages.size(), std::size_t{1});
        QCOMPARE(w.messages[0].text, Refusal);
        QCOMPARE(w.messages[0].title, QStringLiteral("Fehler!"));
        QCOMPARE(w.messages[0].icon, ui::MsgIcon::Information);
        QCOMPARE(textWhileOpen, QString());
        QCOMPARE(f.txtElement[3].Text(), restored);
        QCOMPARE(f.Daten[3], restored.toInt());

        // The number that came back is selected: the next digit replaces it.
        QTest::keyClick(f.txtElement[3].widget(), Qt::Key_5);
        QCOMPARE(f.txtElement[3].Text(), QStringLiteral("5"));
        QCOMPARE(f.Daten[3], 5);
    }

    // Focus reaches box 3 either forward from box 2 with Tab or backward from box 4 with Backtab.
    void tabIntoABoxSelectsItsText_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::newRow("tab from the box before") << 2 << int(Qt::Key_Tab);
        QTest::newRow("shift tab from the box after") << 4 << int(Qt::Key_Backtab);
    }

    void tabIntoABoxSelectsItsText() {
        QFETCH(int, from);
        QFETCH(int, key);
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        FocusBox(f, from);

        QTest::keyClick(f.txtElement[from].widget(), static_cast<Qt::Key>(key));
        QCOMPARE(QApplication::focusWidget(), f.txtElement[3].widget());
        // Arriving by keyboard selects the whole number, so the next digit replaces it.
        QCOMPARE(Box(f, 3)->selectedText(), QStringLiteral("1012"));

        QTest::keyClick(f.txtElement[3].widget(), Qt::Key_5);
        QCOMPARE(f.txtElement[3].Text(), QStringLiteral("5"));
        QCOMPARE(f.Daten[3], 5);
    }

    // Starting at box 0, each Tab must reach the next index, with its whole number 1015 - i
    // selected, so the tab order follows the indices 1 to 14.
    void tabWalksTheBoxesInOrder() {
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        FocusBox(f, 0);
        for (int i = 1; i <= 14; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.txtElement[i].widget());
            QCOMPARE(Box(f, i)->selectedText(), QString::number(1015 - i));
        }
    }

    // A single Escape in a box must count exactly one end on the window.
    void escapeInABoxEndsTheProgram() {
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        FocusBox(f, 0);
        QTest::keyClick(f.txtElement[0].widget(), Qt::Key_Escape);
        QCOMPARE(w.ends, 1);
    }

    // Box 3 holds 1012, is focused and its text selected; the keys carry their real texts.
    void realKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("messages");
        // Home then Delete removes only the first digit, leaving 012; the box is not empty, so no
        // message appears.
        QTest::newRow("Home, Delete") << QStringList{"Home", "Delete"} << "012" << 0;
        // Two Deletes leave 12, and 9 is inserted in front of it, giving 912.
        QTest::newRow("Home, Delete twice, digit")
            << QStringList{"Home", "Delete", "Delete", "9"} << "912" << 0;
        // End then Backspace drops the last digit: 1012 becomes 101.
        QTest::newRow("End, Backspace") << QStringList{"End", "Backspace"} << "101" << 0;
        // Delete over the selection, select all and Delete, and the cut with Shift+Delete all
        // empty the box and lead to one refusal each.
        QTest::newRow("Delete over the selection") << QStringList{"Delete"} << "1012" << 1;
        QTest::newRow("select all, Delete") << QStringList{"Ctrl+A", "Delete"} << "1012" << 1;
        QTest::newRow("Shift+Delete cuts the selection")
            << QStringList{"Shift+Delete"} << "1012" << 1;
        // 5 replaces the selection, the letter and the minus are dropped, and Return changes
        // nothing, so 5 is left.
        QTest::newRow("digit, letter, minus, Return")
            << QStringList{"5", "a", "-", "Return"} << "5" << 0;
    }

    void realKeys() {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(int, messages);
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        FocusBox(f, 3);

        for (const QString& key : keys)
            Press(f.txtElement[3].widget(), key);

        QCOMPARE(f.txtElement[3].Text(), shown);
        Numbers expected = Favourable;
        // shown.toInt() turns 012 into 12, so Daten is compared with the number and not with the
        // box's leading zeros.
        expected[3] = shown.toInt();
        QCOMPARE(DatenOf(f), expected);
        QCOMPARE(w.messages.size(), std::size_t(messages));
        if (messages > 0)
            QCOMPARE(w.messages[0].text, Refusal);
    }

    // The editing shortcuts stay; whatever they do, after every key the box shows the
    // number Daten holds (the clipboard holds "77"). Ctrl+K, bound only under X11, is
    // tried in the end-to-end test.
    void shortcutsKeepBoxAndNumberInStep_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        // Both paste keys bring in the clipboard's 77 in place of the selected 1012.
        QTest::newRow("Ctrl+V pastes") << QStringList{"Ctrl+V"} << "77";
        QTest::newRow("Shift+Insert pastes") << QStringList{"Shift+Insert"} << "77";
        QTest::newRow("Ctrl+Z undoes the paste") << QStringList{"Ctrl+V", "Ctrl+Z"} << "1012";
        QTest::newRow("Ctrl+Y redoes it") << QStringList{"Ctrl+V", "Ctrl+Z", "Ctrl+Y"} << "77";
        QTest::newRow("Ctrl+Shift+Z redoes it")
            << QStringList{"Ctrl+V", "Ctrl+Z", "Ctrl+Shift+Z"} << "77";
        QTest::newRow("Ctrl+Z after typing") << QStringList{"5", "6", "Ctrl+Z"} << "1012";
        // Ctrl+X cuts the selected number; after Ctrl+Z the box must show 1012 again.
        QTest::newRow("Ctrl+X cuts the selection") << QStringList{"Ctrl+X", "Ctrl+Z"} << "1012";
        // The box must still show 1012 after Ctrl+Backspace at the end and after Ctrl+Delete at
        // the start.
        QTest::newRow("Ctrl+Backspace at the end")
            << QStringList{"End", "Ctrl+Backspace"} << "1012";
        QTest::newRow("Ctrl+Delete at the start") << QStringList{"Home", "Ctrl+Delete"} << "1012";
    }

    void shortcutsKeepBoxAndNumberInStep() {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        FocusBox(f, 3);
        // Puts 77 on the application clipboard for the paste rows.
        QApplication::clipboard()->setText(QStringLiteral("77"));

        for (const QString& key : keys) {
            Press(f.txtElement[3].widget(), key);
            // After each key, not only at the end, EnteredNumber of the box text must equal
            // Daten[3]; the failure message names the key and the text it left.
            QVERIFY2(EnteredNumber(f.txtElement[3].Text()) == f.Daten[3],
                     qPrintable(key + " left " + f.txtElement[3].Text()));
        }
        QCOMPARE(f.txtElement[3].Text(), shown);
        Numbers expected = Favourable;
        expected[3] = shown.toInt();
        QCOMPARE(DatenOf(f), expected);
    }

    // A click into a box selects its number, wherever in the box it lands, so the typed
    // digits replace it; a second click places the insertion point.
    void clickIntoABoxSelectsItsNumber_data() {
        // The fraction of the box's width at which the click lands, always at half its height.
        QTest::addColumn<double>("across");
        QTest::newRow("left edge") << 0.1;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("right edge") << 0.9;
    }

    void clickIntoABoxSelectsItsNumber() {
        QFETCH(double, across);
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        // Focus starts in box 0, so the click has to move focus into box 3.
        FocusBox(f, 0);
        QWidget* box = f.txtElement[3].widget();
        // across scales the box width: in a 100-pixel box, 0.1 clicks at x 10.
        const QPoint at(int(box->width() * across), box->height() / 2);

        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(Box(f, 3)->selectedText(), QStringLiteral("1012"));
        Press(box, QStringLiteral("5"));
        QCOMPARE(f.txtElement[3].Text(), QStringLiteral("5"));
        QCOMPARE(f.Daten[3], 5);

        // Ctrl+A selects everything, and a second click into the box, which already has focus,
        // must place the cursor and leave nothing selected.
        Press(box, QStringLiteral("Ctrl+A"));
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        QVERIFY(!Box(f, 3)->hasSelectedText());
    }

    // Digits 48 to 57 and Backspace 8 pass. Their neighbours 47 and 58 fail, as do blank, minus, a
    // letter, other control codes, DEL and digits outside ASCII.
    void keyFilter_data() {
        QTest::addColumn<int>("keyAscii");
        QTest::addColumn<bool>("passes");
        for (int digit = '0'; digit <= '9'; ++digit)
            QTest::addRow("digit %c", digit) << digit << true;
        QTest::newRow("backspace") << 8 << true;
        QTest::newRow("slash, below 0") << int('/') << false;
        QTest::newRow("colon, above 9") << int(':') << false;
        QTest::newRow("blank") << int(' ') << false;
        QTest::newRow("minus") << int('-') << false;
        QTest::newRow("letter") << int('a') << false;
        QTest::newRow("tab") << 9 << false;
        QTest::newRow("return") << 13 << false;
        QTest::newRow("control z") << 26 << false;
        QTest::newRow("del") << 127 << false;
        QTest::newRow("superscript two") << 0xB2 << false;
        QTest::newRow("arabic-indic digit one") << 0x0661 << false;
        QTest::newRow("fullwidth digit five") << 0xFF15 << false;
    }

    // Calls txtElement_KeyPress directly, passing the code by reference; a refused code must come
    // back as 0, and a passed one unchanged.
    void keyFilter() {
        QFETCH(int, keyAscii);
        QFETCH(bool, passes);
        TestWindow w;
        int code = keyAscii;
        txtElement_KeyPress(*w, 0, code);
        QCOMPARE(code, passes ? keyAscii : 0);
    }
};

// QTEST_MAIN creates the QApplication that focus, the clipboard and the widgets need.
QTEST_MAIN(EntryKeysTest)
#include "test_entry_keys.moc"
