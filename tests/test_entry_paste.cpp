// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Pasted text in the edit boxes: what counts as a number, what is refused, and that
// box and Daten always agree afterwards.
#include "data/EnteredNumber.h"
#include "data/Presets.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace {

// Position is the index of the box under test in txtElement, Daten and lblElement. Before is what
// Daten[5] holds after the favourable preset: the loop in pastedText expects 1015 - i, and 1015 -
// 5 = 1010.
constexpr int Position = 5;
constexpr int Before = 1010; // position 5 of the favourable preset

// The preset runs first so that every box holds a known value. Only then is chkFreigabe clicked to
// open the boxes for typing. pastedText clicks it a second time and then reads lblElement.
void EntryOnFavourable(frmVelmoraq& f) {
    menBearbeitenGuenstigeDaten_Click(f);
    QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
}

// The text goes through the clipboard and a real Ctrl+V, so the paste takes the box's own key
// handling, the same path a user's paste takes. The clipboard is shared, so each call replaces
// whatever the last one put there.
void Paste(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class EntryPasteTest : public QObject {
    Q_OBJECT

private slots:
    // Whitespace is allowed around the number (blanks, tab, CR LF) but never inside it or between
    // the sign and the digits. Only the int range is accepted: one past either end is refused
    // rather than wrapped.
    void whatCountsAsANumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "1234" << true << 1234;
        QTest::newRow("leading zeros") << "0042" << true << 42;
        QTest::newRow("minus") << "-5" << true << -5;
        QTest::newRow("minus zero") << "-0" << true << 0;
        QTest::newRow("plus") << "+8" << true << 8;
        QTest::newRow("blanks around") << " 12 " << true << 12;
        QTest::newRow("tab before") << "\t7" << true << 7;
        QTest::newRow("line end after") << "12\r\n" << true << 12;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // -2147483648 written plainly is unary minus applied to a literal too large for int, so
        // the value is built from a long long and narrowed.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("one above largest") << "2147483648" << false << 0;
        QTest::newRow("one below smallest") << "-2147483649" << false << 0;
        // Forty nines are far beyond any integer width, so overflow must be caught for long input
        // too, not only one digit past the limit.
        QTest::newRow("far too long") << QString(40, QLatin1Char('9')) << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("two signs") << "--5" << false << 0;
        QTest::newRow("sign after") << "5-" << false << 0;
        QTest::newRow("blank inside") << "1 2" << false << 0;
        QTest::newRow("blank after sign") << "- 5" << false << 0;
        QTest::newRow("decimal comma") << "1,5" << false << 0;
        QTest::newRow("decimal point") << "1.00" << false << 0;
        QTest::newRow("group separator") << "1.000" << false << 0;
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("hexadecimal") << "0x1F" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        // Digits outside ASCII 0 to 9 are refused even where Unicode calls them digits; the
        // fullwidth row below shows the same.
        QTest::newRow("arabic-indic digits") << QStringLiteral("\u0664\u0662") << false << 0;
        QTest::newRow("fullwidth digits") << QStringLiteral("\uFF14\uFF12") << false << 0;
    }

    // The value column is read only when a number is expected, so the 0 in the refused rows is
    // never compared.
    void whatCountsAsANumber() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(int, value);
        const auto number = EnteredNumber(text);
        QCOMPARE(number.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*number, value);
    }

    // typedFirst is keyed in before the paste. shown is the box text afterwards, refused says
    // whether one message box came, and stored is Daten[Position].
    void pastedText_data() {
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("stored");
        // The box is focused, so its text is selected and the paste replaces it.
        QTest::newRow("blanks around") << ""
                                       << " 12 "
                                       << " 12 " << false << 12;
        QTest::newRow("minus") << ""
                               << "-5"
                               << "-5" << false << -5;
        // The box keeps four characters at most and the minus takes one of them, so -999 is the
        // lowest value one paste can reach.
        QTest::newRow("smallest that fits") << ""
                                            << "-999"
                                            << "-999" << false << -999;
        QTest::newRow("plus") << ""
                              << "+8"
                              << "+8" << false << 8;
        QTest::newRow("tab before") << ""
                                    << "\t7"
                                    << "\t7" << false << 7;
        // The text is cut to four characters before it is judged, so 12345678 becomes 1234 and is
        // accepted, not refused.
        QTest::newRow("cut to four") << ""
                                     << "12345678"
                                     << "1234" << false << 1234;
        QTest::newRow("10000 digits")
            << "" << QString(10000, QLatin1Char('7')) << "7777" << false << 7777;
        // Typing 12 replaces the selected 1010 and leaves the cursor at the end. The paste then
        // adds 345, and the four-character limit keeps 1234.
        QTest::newRow("into typed digits") << "12"
                                           << "345"
                                           << "1234" << false << 1234;
        // 1.00 is already four characters, so this row is refused for its content, not its length.
        // The box falls back to 1010 and Daten keeps Before.
        QTest::newRow("decimal point") << ""
                                       << "1.00"
                                       << "1010" << true << Before;
        QTest::newRow("decimal comma") << ""
                                       << "1,5"
                                       << "1010" << true << Before;
        QTest::newRow("exponent") << ""
                                  << "1e3"
                                  << "1010" << true << Before;
        QTest::newRow("letters") << ""
                                 << "abc"
                                 << "1010" << true << Before;
        QTest::newRow("sign only") << ""
                                   << "-"
                                   << "1010" << true << Before;
        // x9 repeated 5000 times is 10000 characters. After the cut, x9x9 remains, which is no
        // number, so a huge clipboard ends in one refusal message and nothing else.
        QTest::newRow("10000 characters of junk")
            << "" << QStringLiteral("x9").repeated(5000) << "1010" << true << Before;
        // A refusal brings back the last number stored, here the one typed before.
        QTest::newRow("junk after typed digits") << "12"
                                                 << "ab"
                                                 << "12" << true << 12;
    }

    void pastedText() {
        QFETCH(QString, typedFirst);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        QFETCH(int, stored);
        // The TestWindow records message boxes in messages instead of showing them. It also counts
        // ends, which must stay 0 while the program goes on.
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        QWidget* box = f.txtElement[Position].widget();
        f.txtElement[Position].SetFocus();
        QTest::keyClicks(box, typedFirst);

        Paste(box, pasted);

        QCOMPARE(f.txtElement[Position].Text(), shown);
        QCOMPARE(f.Daten[Position], stored);
        // The size_t literal matches the type of messages.size(), so QCOMPARE sees the same type
        // on both sides.
        QCOMPARE(w.messages.size(), refused ? std::size_t{1} : std::size_t{0});
        if (refused) {
            QCOMPARE(w.messages[0].text, QStringLiteral("Bitte nur Zahlen eingeben!"));
            QCOMPARE(w.messages[0].title, QStringLiteral("Fehler!"));
            QCOMPARE(w.messages[0].icon, ui::MsgIcon::Information);
        }
        // i runs over all fifteen boxes, 0 to 14. Every box must read back as its Daten value, and
        // every box other than Position must keep its preset: box 0 holds 1015, box 14 holds 1001.
        for (int i = 0; i <= 14; ++i) {
            QCOMPARE(EnteredNumber(f.txtElement[i].Text()), std::optional(f.Daten[i]));
            if (i != Position)
                QCOMPARE(f.Daten[i], 1015 - i);
        }

        // The second click on chkFreigabe ends the entry. After it, the label at Position shows
        // the stored value, for example 1234, or 1010 after a refusal.
        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
        QCOMPARE(f.lblElement[Position].Caption(), QString::number(stored));
        QCOMPARE(w.ends, 0);
    }

    // Undo after a refusal must not leave the box showing junk that Daten does not hold.
    void undoAfterARefusal() {
        // Daten must stay at Before whatever the undo history holds once the pasted junk has been
        // refused and the box restored.
        TestWindow w;
        frmVelmoraq& f = *w;
        EntryOnFavourable(f);
        QWidget* box = f.txtElement[Position].widget();
        f.txtElement[Position].SetFocus();
        Paste(box, QStringLiteral("abc"));

        // Two undo steps, not one, so the check also covers what lies further back in the undo
        // history than the restore.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);

        // Junk in the box would read as an empty optional and fail against the optional made from
        // Daten.
        QCOMPARE(EnteredNumber(f.txtElement[Position].Text()), std::optional(f.Daten[Position]));
        QCOMPARE(f.Daten[Position], Before);
    }
};

QTEST_MAIN(EntryPasteTest)
#include "test_entry_paste.moc"
