// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing/FieldFormat.h"
#include "listing/PivotRow.h"
#include "listing/ProgramTextFile.h"
#include "listing/Windows1252.h"
#include "support/Expected.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Registering both types lets them serve as QTest data columns, so that addColumn and QFETCH can
// carry them.
Q_DECLARE_METATYPE(FieldError)
Q_DECLARE_METATYPE(trace::PivotRule)

namespace {

// A language file of 31 rows "Zeile 0" to "Zeile 30"; `after` follows the last row on its line.
QByteArray LanguageFileWith(const QByteArray& after) {
    // The header line holds the ".PLC" marker and the name. The loop and the closing row then give
    // 31 rows: "Zeile 0" to "Zeile 29" from the loop, plus "Zeile 30".
    QByteArray bytes = "\".PLC\",\"Probe\"\r\n";
    for (int i = 0; i < 30; ++i)
        bytes += "\"Zeile " + QByteArray::number(i) + "\"\r\n";
    // The last row gets no line end here. That lets `after` either close the line with "\r\n" or
    // carry more fields on the same line as row 30.
    return bytes + "\"Zeile 30\"" + after;
}

// The pivot rows as "key=row", in the order of the rules.
QStringList Described(const PivotRows& rows) {
    QStringList described;
    // Each entry pairs a rule with its row. Only the key of the rule is shown, so an expected
    // entry such as "erstes=e" can be written as plain text.
    for (const auto& [rule, row] : rows)
        described.append(trace::NamesOf(rule).key + u'=' + row);
    return described;
}

} // namespace

// The code page and the field format of program-text files, without a window.
class ListingFormatTest : public QObject {
    Q_OBJECT

private slots:
    // Each row must map both ways between a character and its single Windows-1252 byte. The
    // typographic characters take the bytes 0x80 to 0x9F, where the code page differs from
    // Latin-1.
    void windows1252_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("Hallo, Welt! ~{}\\ 0123 \"x\"")
                               << QByteArray("Hallo, Welt! ~{}\\ 0123 \"x\"");
        QTest::newRow("umlauts") << QStringLiteral("ÄÖÜäöüß")
                                 << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF");
        QTest::newRow("typographic") << QStringLiteral("€ „x“ – — … ‚y‘ ™ Œ Ÿ")
                                     << QByteArray("\x80 \x84x\x93 \x96 \x97 \x85 \x82y\x91 \x99 "
                                                   "\x8C \x9F");
        // From 0xA0 to 0xFF the code page agrees with Unicode, so each byte equals the code of its
        // character.
        QTest::newRow("latin-1 range edges")
            << QStringLiteral("\u00A0¡ÿ") << QByteArray("\xA0\xA1\xFF");
    }

    // Both directions are checked, so a table entry used only one way would show.
    void windows1252() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ToWindows1252(text), bytes);
        QCOMPARE(FromWindows1252(bytes), text);
    }

    // Decoding all 256 bytes and encoding them back must give the same 256 bytes. So decoding
    // loses nothing, even for bytes the code page leaves unassigned.
    void everyByteDecodesToOneCharacterAndBack() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString text = FromWindows1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(ToWindows1252(text), all);
        // The unassigned bytes become the control characters of the same number.
        for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QCOMPARE(text[b].unicode(), char16_t(b));
    }

    // Every character without a byte in the code page is written as a single '?'. The characters
    // around it keep their own bytes.
    void charactersOutsideTheCodePage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("greek and maths") << QStringLiteral("π ≈ 3") << QByteArray("? ? 3");
        // The emoji takes two UTF-16 units in the QString, yet it must yield only one '?'.
        QTest::newRow("beyond the basic plane is one character")
            << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
        // A surrogate without its partner is not a full character; it still becomes one '?' and
        // does not swallow the 'x'.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'x' << QByteArray("?x");
        QTest::newRow("arrow between euros") << QStringLiteral("€→€") << QByteArray("\x80?\x80");
    }

    void charactersOutsideTheCodePage() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ToWindows1252(text), bytes);
    }

    // What the writer writes, the reader reads back: name and rows, through a file on disk.
    void roundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("readBack");
        // `same` adds a row that expects the rows to read back unchanged.
        const auto same = [](const QString& tag, const QString& name, const QStringList& rows) {
            QTest::newRow(qPrintable(tag)) << name << rows << rows;
        };
        same("commas", QStringLiteral("C, C++"),
             {QStringLiteral(" a, b, c"), QStringLiteral(","), QStringLiteral("x,"),
              QStringLiteral(",y")});
        same("leading and trailing blanks", QStringLiteral(" Name "),
             {QStringLiteral("     eingerückt"), QStringLiteral(" "), QStringLiteral("ende   ")});
        same("umlauts and typographic characters", QStringLiteral("Größe"),
             {QStringLiteral("Übergröße ändern: ß"), QStringLiteral("€ 5 – „Zitat“ …")});
        same("empty rows", QStringLiteral("Leer"),
             {QString(), QString(), QStringLiteral("x"), QString()});
        // Exactly MaxFieldLength characters survive the round trip whole. The row that cuts longer
        // texts depends on this limit.
        same("longest row the reader takes", QStringLiteral("Lang"),
             {QString(MaxFieldLength, u'x')});
        same("braces, backslashes, apostrophes", QStringLiteral("Pascal"),
             {QStringLiteral("{ Data((min + max) \\ 2) } 'a' := b;")});
        // A double quote inside a written field would end the quoted field early. The writer
        // therefore turns it into an apostrophe, in the name and in the rows alike.
        QTest::newRow("quotes at the edges become apostrophes")
            << QStringLiteral("\"Zitat\"") << QStringList{QStringLiteral("\"zitiert\"")}
            << QStringList{QStringLiteral("'zitiert'")};
        QTest::newRow("quotes inside become apostrophes")
            << QStringLiteral("C") << QStringList{QStringLiteral("printf(\"%d\", x);")}
            << QStringList{QStringLiteral("printf('%d', x);")};
        // CR and LF each become one blank, so "a\r\nb\nc" reads back as "a  b c", with two blanks
        // where CRLF stood. The name then goes through simplified(), which gives "Zwei Zeilen".
        QTest::newRow("line breaks become blanks")
            << QStringLiteral("Zwei\nZeilen") << QStringList{QStringLiteral("a\r\nb\nc")}
            << QStringList{QStringLiteral("a  b c")};
        // The literal is split so that \x01, \x7F and \x1B do not take the following letter as a
        // further hex digit. DEL and the C1 controls U+0081, U+0085 and U+009D become blanks as
        // well. The kept tab follows "a b" at column 3, so the reader expands it to the next stop,
        // column 4: a single blank.
        QTest::newRow("control characters but the tab become blanks")
            << QStringLiteral("Steuerzeichen")
            << QStringList{QStringLiteral("a\x01"
                                          "b\tc\x7F"
                                          "d\x1B"),
                           QString::fromUtf16(u"x\u0081y\u0085z\u009D")}
            << QStringList{QStringLiteral("a b c d "), QStringLiteral("x y z ")};
        // The 45 characters past MaxFieldLength are dropped, not reported as an error.
        QTest::newRow("texts longer than the reader takes are cut there")
            << QStringLiteral("Lang") << QStringList{QString(MaxFieldLength + 45, u'x')}
            << QStringList{QString(MaxFieldLength, u'x')};
        QTest::newRow("characters outside the code page become question marks")
            << QStringLiteral("Griechisch") << QStringList{QStringLiteral("π ≈ 3")}
            << QStringList{QStringLiteral("? ? 3")};
    }

    // The listing is read with exactly as many rows as were written, so any row lost or added
    // would show in the comparison.
    void roundTrip() {
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, readBack);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Probe.PLC"));
        QVERIFY(WriteProgramTextFile(path, name, rows));
        // size() returns qsizetype, while the reader takes an int count.
        const LanguageListing listing = ReadLanguageListing(path, static_cast<int>(rows.size()));
        QCOMPARE(listing.problem, QString());
        QCOMPARE(listing.rows, readBack);
        // The name comes back with quotes turned into apostrophes and with blanks collapsed and
        // trimmed by simplified(): " Name " reads as "Name".
        QString expectedName = name;
        expectedName.replace(u'"', u'\'');
        QCOMPARE(listing.name, expectedName.simplified());
        // The "<keine>" fallback makes a name the reader fails to find show up as a differing
        // string, not as an empty value.
        QCOMPARE(ReadLanguageName(path).value_or(QStringLiteral("<keine>")),
                 expectedName.simplified());
    }

    // Whatever the texts, the reader takes back every file the writer writes.
    void writerWritesWhatItsReaderTakes() {
        // The fixed seed gives the same texts on every run, so a failing round can be repeated.
        QRandomGenerator random(4711);
        const auto anyText = [&random] {
            QString text;
            const int length = random.bounded(400);
            for (int i = 0; i < length; ++i)
                text.append(QChar(char16_t(random.bounded(4) == 0 ? random.bounded(0x100)
                                                                  : random.bounded(0x10000))));
            return text;
        };
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Probe.PLC"));
        // All 200 rounds overwrite the same file, each with 31 rows and a random name.
        for (int round = 0; round < 200; ++round) {
            QStringList rows;
            for (int i = 0; i <= 30; ++i)
                rows.append(anyText());
            QVERIFY(WriteProgramTextFile(path, anyText(), rows));
            const LanguageListing listing = ReadLanguageListing(path, 31);
            // The reader's problem text becomes the failure message, so the rejected input can be
            // seen.
            QVERIFY2(listing.problem.isEmpty(), qPrintable(listing.problem));
            QCOMPARE(listing.rows.size(), 31);
        }
    }

    // Tab stops fall every four columns. "ab\tc\td": after "ab" (column 2) the tab pads to column
    // 4 with two blanks; after "c" (column 5) the next tab pads to column 8 with three blanks.
    // After "abcd", which ends right on a stop, the tab pads a full four blanks.
    void languageListingExpandsTabsToStopsOfFour() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Probe.PLC"));
        QVERIFY(WriteProgramTextFile(
            path, QStringLiteral("Tab"),
            {QStringLiteral("\tx"), QStringLiteral("ab\tc\td"), QStringLiteral("abcd\te")}));
        QCOMPARE(ReadLanguageListing(path, 3).rows,
                 (QStringList{QStringLiteral("    x"), QStringLiteral("ab  c   d"),
                              QStringLiteral("abcd    e")}));
    }

    // ö and ß must be written as the single bytes F6 and DF. Every field is quoted, so the comma
    // in " a, b" stays text, and the empty row is written as "".
    void writerWritesQuotedLinesWithCrLf() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Probe.PLC"));
        QVERIFY(WriteProgramTextFile(path, QStringLiteral("Größe"),
                                     {QString(), QStringLiteral(" a, b")}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The literal is split after \xDF because the 'e' would otherwise be read as a further hex
        // digit of that escape.
        QCOMPARE(file.readAll(), QByteArray("\".PLC\",\"Gr\xF6\xDF"
                                            "e\"\r\n\"\"\r\n\" a, b\"\r\n"));
    }

    // Both a path inside a missing folder and a path that names a folder must make the writer
    // return false.
    void writerReportsAFileItCannotWrite() {
        QTemporaryDir folder;
        QVERIFY(!WriteProgramTextFile(folder.filePath(QStringLiteral("fehlt/Probe.PLC")),
                                      QStringLiteral("x"), {QStringLiteral("y")}));
        QVERIFY(!WriteProgramTextFile(folder.path(), QStringLiteral("x"), {QStringLiteral("y")}));
    }

    // `count` caps how many fields are read. `cut` marks text whose end may be truncated.
    // `errorLine` is the 1-based line of the fault, or 0 when there is none.
    void reader_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<FieldError>("error");
        QTest::addColumn<int>("errorLine");
        const auto ok = [](const char* tag, const QString& text, int count,
                           const QStringList& fields) {
            QTest::newRow(tag) << text << count << false << fields << FieldError::None << 0;
        };
        const auto fails = [](const char* tag, const QString& text, int count, bool cut,
                              const QStringList& fields, FieldError error, int line) {
            QTest::newRow(tag) << text << count << cut << fields << error << line;
        };
        // A count of 9, more than the text holds, simply stops at the end of the text without
        // error.
        ok("as written", QStringLiteral("\".PLC\",\"C\"\r\n\"\"\r\n\" a, b\"\r\n"), 9,
           {QStringLiteral(".PLC"), QStringLiteral("C"), QString(), QStringLiteral(" a, b")});
        ok("LF only", QStringLiteral("\".PLC\",\"C\"\n\"x\"\n\"y\"\n"), 9,
           {QStringLiteral(".PLC"), QStringLiteral("C"), QStringLiteral("x"), QStringLiteral("y")});
        // A lone CR ends a line just as CRLF or LF does.
        ok("CR only", QStringLiteral("a\rb\r"), 9, {QStringLiteral("a"), QStringLiteral("b")});
        // For unquoted fields the reader trims the blanks and tabs at both edges, while "a b"
        // keeps its inner blank.
        ok("unquoted fields lose the blanks around them", QStringLiteral("  a b  ,\tc\t\r\n"), 9,
           {QStringLiteral("a b"), QStringLiteral("c")});
        ok("blanks around quotes are skipped", QStringLiteral("  \" x \"  , \"y\" \r\n"), 9,
           {QStringLiteral(" x "), QStringLiteral("y")});
        // The empty quoted field "" counts the same as nothing between two commas.
        ok("empty fields between commas", QStringLiteral("a,,\"\",b"), 9,
           {QStringLiteral("a"), QString(), QString(), QStringLiteral("b")});
        // The trailing comma yields an empty field before the line ends. A blank line, by
        // contrast, yields none, as the next row shows.
        ok("a comma at the line end opens an empty field", QStringLiteral("a,\r\nb"), 9,
           {QStringLiteral("a"), QString(), QStringLiteral("b")});
        ok("blank lines hold no field", QStringLiteral("a\r\n\r\n  \t \n\nb\r\n"), 9,
           {QStringLiteral("a"), QStringLiteral("b")});
        ok("no line end after the last field", QStringLiteral("a\r\n\"b\""), 9,
           {QStringLiteral("a"), QStringLiteral("b")});
        // A quote opens a quoted field only at the start of a field. Further in, it is ordinary
        // text.
        ok("a quote inside an unquoted field is text", QStringLiteral("ab\"c,d"), 9,
           {QStringLiteral("ab\"c"), QStringLiteral("d")});
        // After two fields the reader stops, so the unterminated quote that follows is never
        // looked at.
        ok("reading stops at the count, before a broken rest",
           QStringLiteral("a,b,\"c\r\n\"unterminated"), 2,
           {QStringLiteral("a"), QStringLiteral("b")});
        ok("empty text", QString(), 9, {});
        ok("longest field", QString(MaxFieldLength, u'x'), 9, {QString(MaxFieldLength, u'x')});
        // A quoted field does not run on across a line end. The fields read before the fault, here
        // "a", are still returned.
        fails("unterminated quote ends at the line end", QStringLiteral("a\r\n\"b\r\nc\"\r\n"), 9,
              false, {QStringLiteral("a")}, FieldError::UnterminatedQuote, 2);
        fails("text after a closing quote", QStringLiteral("a\n\n\"b\"c,d\r\n"), 9, false,
              {QStringLiteral("a")}, FieldError::TextAfterQuote, 3);
        fails("field too long", QStringLiteral("a\r\n") + QString(MaxFieldLength + 1, u'x'), 9,
              false, {QStringLiteral("a")}, FieldError::FieldTooLong, 2);
        // This row expects a quoted field of 300 characters to exceed MaxFieldLength; the quotes
        // themselves do not count.
        fails("quoted field too long", QStringLiteral("\"%1\"").arg(QString(300, u'x')), 9, false,
              {}, FieldError::FieldTooLong, 1);
        // ReadFields keeps a tab as it is. Only the language listing expands tabs.
        ok("a tab is text", QStringLiteral("\"\ta\tb\""), 9, {QStringLiteral("\ta\tb")});
        fails("control character",
              QStringLiteral("a\r\nb\x01"
                             "c\r\n"),
              9, false, {QStringLiteral("a")}, FieldError::ControlCharacter, 2);
        // Control characters are rejected even on a line that holds no field.
        fails("null in a blank line", QStringLiteral("a\n") + QChar(0) + QStringLiteral("\nb"), 9,
              false, {QStringLiteral("a")}, FieldError::ControlCharacter, 2);
        // Byte 0x81 decodes to the control character U+0081, so the reader rejects it like any
        // other control character.
        fails("unassigned byte of the code page", FromWindows1252("\"a\x81\""), 9, false, {},
              FieldError::ControlCharacter, 1);
        fails("cut text runs out", QStringLiteral("a\r\nb\r\nunfinished"), 3, true,
              {QStringLiteral("a"), QStringLiteral("b")}, FieldError::TextCut, 3);
        // When the count is met before the incomplete rest, a cut text reads without error.
        QTest::newRow("cut text holds the fields asked for")
            << QStringLiteral("a\r\nb\r\nunfinished") << 2 << true
            << QStringList{QStringLiteral("a"), QStringLiteral("b")} << FieldError::None << 0;
    }

    void reader() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(bool, cut);
        QFETCH(QStringList, fields);
        QFETCH(FieldError, error);
        QFETCH(int, errorLine);
        // The reader also returns the line of each field; only the texts are compared here.
        const FieldsRead read = ReadFields(text, count, cut);
        QStringList texts;
        for (const Field& field : read.fields)
            texts.append(field.text);
        QCOMPARE(texts, fields);
        QCOMPARE(read.error, error);
        QCOMPARE(read.errorLine, errorLine);
    }

    // After the 31 rows a file may give row 4 for the other pivot rules. Whatever stands
    // there, the listing itself is read as before: old files stay valid.
    void pivotRows_data() {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("rows");
        // A file that ends right after the 31 rows gives no pivot rows.
        QTest::newRow("none") << QByteArray("\r\n") << QStringList{};
        // Pivot rows come out in the order of the rules, not the order in the file, and pairs may
        // share a line.
        QTest::newRow("all four, any order, one pair a line or all on one")
            << QByteArray("\r\n\"Pivot:zufall\",\" z\"\r\n\"Pivot:erstes\",\" e\"\r\n"
                          "\"Pivot:median3\",\" m\",\"Pivot:letztes\",\" l\"\r\n")
            << QStringList{QStringLiteral("erstes= e"), QStringLiteral("letztes= l"),
                           QStringLiteral("median3= m"), QStringLiteral("zufall= z")};
        // The unquoted key loses its blanks, while the quoted row keeps its two leading blanks.
        QTest::newRow("unquoted key") << QByteArray("\r\n  Pivot:letztes , \"  l\"\r\n")
                                      << QStringList{QStringLiteral("letztes=  l")};
        // Tabs in pivot rows are expanded to stops of four, as in the listing.
        QTest::newRow("tabs expanded") << QByteArray("\r\n\"Pivot:erstes\",\"\tx\"\r\n")
                                       << QStringList{QStringLiteral("erstes=    x")};
        QTest::newRow("other text around them is passed over")
            << QByteArray("\r\n\"Anmerkung\"\r\n\"Pivot:erstes\",\"e\"\r\n\"noch eine\"\r\n")
            << QStringList{QStringLiteral("erstes=e")};
        // "Pivot:mitte" is no key: the middle rule always uses row 4 of the listing. Both that
        // field and "m" are passed over, and "Pivot:erstes" is still found after them.
        QTest::newRow("the middle element keeps row 4")
            << QByteArray("\r\n\"Pivot:mitte\",\"m\",\"Pivot:erstes\",\"e\"\r\n")
            << QStringList{QStringLiteral("erstes=e")};
        // Keys must match exactly, in case and blanks. Each unknown field is passed over alone, so
        // the pair that follows is still read.
        QTest::newRow("unknown or misspelt keys")
            << QByteArray(
                   "\r\n\"Pivot:zweites\",\"Pivot:Erstes\",\"pivot:erstes\",\"Pivot: erstes\","
                   "\"Pivot:letztes\",\"l\"\r\n")
            << QStringList{QStringLiteral("letztes=l")};
        // When a rule appears twice, the later row is ignored.
        QTest::newRow("the first row of a rule counts")
            << QByteArray("\r\n\"Pivot:erstes\",\"eins\"\r\n\"Pivot:erstes\",\"zwei\"\r\n")
            << QStringList{QStringLiteral("erstes=eins")};
        // A row of blanks alone does not fill the rule, so the later pair for the same rule is
        // still taken.
        QTest::newRow("an empty row is no row")
            << QByteArray("\r\n\"Pivot:erstes\",\"   \"\r\n\"Pivot:erstes\",\"e\"\r\n")
            << QStringList{QStringLiteral("erstes=e")};
        // The field after a key is always taken as its row, even when it reads like a key. The "l"
        // left over is passed over.
        QTest::newRow("a key is never a row")
            << QByteArray("\r\n\"Pivot:erstes\",\"Pivot:letztes\",\"l\"\r\n")
            << QStringList{QStringLiteral("erstes=Pivot:letztes")};
        // A key in the last field, with nothing after it, adds no row.
        QTest::newRow("a key at the end without its row")
            << QByteArray("\r\n\"Pivot:erstes\",\"e\"\r\n\"Pivot:letztes\"\r\n")
            << QStringList{QStringLiteral("erstes=e")};
        // The unterminated quote ends the search. Pairs read before it stay, pairs after it are
        // lost, and the listing reports no problem.
        QTest::newRow("a fault after them ends them")
            << QByteArray("\r\n\"Pivot:erstes\",\"e\"\r\n\"Pivot:letztes\",\"l\r\n"
                          "\"Pivot:zufall\",\"z\"\r\n")
            << QStringList{QStringLiteral("erstes=e")};
        // The control bytes end the search at once. The valid pair behind them is never read, yet
        // the listing stays valid.
        QTest::newRow("binary rest after the rows")
            << QByteArray("\r\n\x01\x02") + QByteArray(1, '\0') + "\"Pivot:erstes\",\"e\"\r\n"
            << QStringList{};
        // A fault on the same line as row 30 leaves all 31 rows intact but drops every pivot row
        // after it.
        QTest::newRow("a fault on the line of the last row")
            << QByteArray(",\"offen\r\n\"Pivot:erstes\",\"e\"\r\n") << QStringList{};
    }

    void pivotRows() {
        QFETCH(QByteArray, after);
        QFETCH(QStringList, rows);
        // Raw bytes are written straight to disk, so inputs the writer would never produce can be
        // tried.
        const QByteArray content = LanguageFileWith(after);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Probe.PLC"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        // Closing the file flushes it before the reader opens the same path.
        file.close();
        const LanguageListing listing = ReadLanguageListing(path, 31);
        QCOMPARE(listing.problem, QString());
        QCOMPARE(listing.rows.size(), 31);
        QCOMPARE(listing.rows[30], QStringLiteral("Zeile 30"));
        QCOMPARE(Described(listing.pivotRows), rows);
    }

    // A language file shows its own row for each rule it gives; for another rule, the
    // built-in row with a note instead of the comment.
    void codeRowFour_data() {
        QTest::addColumn<trace::PivotRule>("rule");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("lacking");
        for (const RowFour& row : RowsFour)
            QTest::newRow(row.tag)
                << row.rule << row.builtIn
                << (row.rule == trace::PivotRule::Middle ? QStringLiteral("    Mitte der Sprache")
                                                         : row.lacking);
    }

    // Without a language, CodeRowFour gives the built-in row. With one, it gives the language's
    // row for the rule if present, and otherwise the row with the note. For the middle rule it
    // gives the middle row passed in, even when a pivot row is given.
    void codeRowFour() {
        QFETCH(trace::PivotRule, rule);
        QFETCH(QString, builtIn);
        QFETCH(QString, lacking);
        const QString middle = QStringLiteral("    Mitte der Sprache");
        QCOMPARE(CodeRowFour(rule), builtIn);
        QCOMPARE(CodeRowFour(middle, {}, rule), lacking);
        const QString given = QStringLiteral("    Zeile der Sprache");
        QCOMPARE(CodeRowFour(middle, {{rule, given}}, rule),
                 rule == trace::PivotRule::Middle ? middle : given);
        // The rows of the other rules do not stand in.
        const trace::PivotRule other =
            rule == trace::PivotRule::First ? trace::PivotRule::Last : trace::PivotRule::First;
        QCOMPARE(CodeRowFour(middle, {{other, given}}, rule), lacking);
    }

    void readerKnowsTheLineOfEachField() {
        const FieldsRead read = ReadFields(QStringLiteral("a,b\r\n\r\nc\nd"), 9);
        QList<int> lines;
        for (const Field& field : read.fields)
            lines.append(field.line);
        QCOMPARE(lines, (QList<int>{1, 1, 3, 4}));
    }
};

// QTEST_MAIN provides main() for the test class. Because the Q_OBJECT class is declared in this
// .cpp file, the generated moc file must be included here.
QTEST_MAIN(ListingFormatTest)
#include "test_listing_format.moc"
