// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PdfText.h"
#include "support/RunProgram.h"

#include "data/Shuffle.h"
#include "sheet/CommandLine.h"
#include "sheet/SheetNumbers.h"
#include "support/Expected.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The numbers with `separator` between them: a comma as "--zahlen" takes them, a blank as
// the worksheet prints them.
template <class Row> QString Joined(const Row& row, QChar separator) {
    // Every element goes through QString::number, so the template works for any integer row type
    // that the range loop can walk.
    QStringList texts;
    for (const auto n : row)
        texts.append(QString::number(n));
    return texts.join(separator);
}

// The favourable row as a comma list, the form that --zahlen takes in several test rows.
const QString FavourableZahlen = Joined(Favourable, u',');

// Lines of PDF text with their runs of blanks made single.
QString Simplified(const QString& text) {
    // PDF text pads columns with runs of blanks. Simplifying each line on its own collapses those
    // runs but keeps the line breaks, so a row joined with single blanks can be found with
    // contains.
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        lines.append(line.simplified());
    return lines.join(u'\n');
}

// The options of a smaller task and a class set, and their wrong values.
void AddSheetOptionRows() {
    // The rows go into the table that arguments_data set up, so they have the same three columns.
    // The %1 in each template is filled with the rejected value.
    const QString count = u"velmoraq: Die Anzahl der Zahlen nach --n ist eine ganze Zahl "
                          u"von 5 bis 15, nicht „%1“."_s;
    const QString extent = u"velmoraq: Der Umfang nach --umfang ist erste, alle oder die "
                           u"Zahl der ersten Aufrufe (ab 1), nicht „%1“."_s;
    const QString sheets = u"velmoraq: Die Zahl der Blätter nach --klasse ist eine ganze "
                           u"Zahl von 1 bis 100, nicht „%1“."_s;
    // Rows with exit code 0 carry an empty message, which QString::contains always finds. Their
    // real check is that no "velmoraq:" line is written.
    QTest::newRow("5 numbers") << QStringList{u"--n"_s, u"5"_s} << 0 << QString();
    QTest::newRow("7 given numbers")
        << QStringList{u"--n"_s, u"7"_s, u"--zahlen"_s, u"7,3,5,1,6,2,4"_s} << 0 << QString();
    QTest::newRow("the first 4 calls") << QStringList{u"--umfang"_s, u"4"_s} << 0 << QString();
    QTest::newRow("the whole run") << QStringList{u"--umfang"_s, u"alle"_s} << 0 << QString();
    // The range -2 to 3 holds exactly six integers, -2, -1, 0, 1, 2 and 3, which is just enough
    // for six distinct numbers.
    QTest::newRow("a range as wide as the row")
        << QStringList{u"--n"_s, u"6"_s, u"--bereich"_s, u"-2-3"_s} << 0 << QString();
    // The counts 4 and 16 sit just outside the allowed 5 to 15, and "sieben" is not a number at
    // all.
    QTest::newRow("4 numbers") << QStringList{u"--n"_s, u"4"_s} << 2 << count.arg(u"4"_s);
    QTest::newRow("16 numbers") << QStringList{u"--n"_s, u"16"_s} << 2 << count.arg(u"16"_s);
    QTest::newRow("a count in words")
        << QStringList{u"--n=sieben"_s} << 2 << count.arg(u"sieben"_s);
    QTest::newRow("given numbers not the count")
        << QStringList{u"--n"_s, u"7"_s, u"--zahlen"_s, u"1,2,3"_s} << 2
        << u"velmoraq: Nach --zahlen stehen 3 Zahlen; ein Arbeitsblatt braucht genau 7."_s;
    QTest::newRow("a range without a dash")
        << QStringList{u"--bereich"_s, u"1 bis 99"_s} << 2
        << u"velmoraq: Der Bereich nach --bereich besteht aus zwei ganzen Zahlen mit einem "
           u"Strich dazwischen, zum Beispiel 1-99, nicht „1 bis 99“."_s;
    QTest::newRow("a range upside down")
        << QStringList{u"--bereich"_s, u"99-1"_s} << 2
        << u"velmoraq: Im Bereich „99-1“ ist die erste Zahl größer als die zweite."_s;
    // The range 1 to 6 holds six integers, one short of the seven distinct numbers needed.
    QTest::newRow("a range smaller than the count")
        << QStringList{u"--n"_s, u"7"_s, u"--bereich"_s, u"1-6"_s} << 2
        << u"velmoraq: Der Bereich „1-6“ enthält 6 ganze Zahlen; ein Arbeitsblatt braucht 7 "
           u"verschiedene."_s;
    // 2147483648 is one past the 32-bit maximum, and it gets the same message as a range without a
    // dash. The expected text is only the message's start, so the check is a partial match.
    QTest::newRow("a range beyond 32 bits")
        << QStringList{u"--bereich"_s, u"1-2147483648"_s} << 2
        << u"Der Bereich nach --bereich besteht aus zwei ganzen Zahlen"_s;
    QTest::newRow("a range with given numbers")
        << QStringList{u"--bereich"_s, u"1-99"_s, u"--zahlen"_s, FavourableZahlen} << 2
        << u"velmoraq: --bereich gilt für gemischte Zahlen und schließt --zahlen aus."_s;
    QTest::newRow("an unknown extent")
        << QStringList{u"--umfang"_s, u"zwei"_s} << 2 << extent.arg(u"zwei"_s);
    // Zero calls gets its own message, while -2 falls under the general extent message.
    QTest::newRow("no call") << QStringList{u"--umfang"_s, u"0"_s} << 2
                             << u"velmoraq: Nach --umfang muss mindestens 1 Aufruf stehen, "
                                u"nicht „0“."_s;
    QTest::newRow("a negative number of calls")
        << QStringList{u"--umfang"_s, u"-2"_s} << 2 << extent.arg(u"-2"_s);
    QTest::newRow("no sheet") << QStringList{u"--klasse"_s, u"0"_s} << 2 << sheets.arg(u"0"_s);
    QTest::newRow("too many sheets")
        << QStringList{u"--klasse"_s, u"101"_s} << 2 << sheets.arg(u"101"_s);
    // Three sheets from 18446744073709551614, which is 2^64 − 2, would need the seeds 2^64 − 2,
    // 2^64 − 1 and 2^64, and the last of these does not fit in 64 bits.
    QTest::newRow("seeds beyond 64 bits")
        << QStringList{u"--klasse"_s, u"3"_s, u"--zufall"_s, u"18446744073709551614"_s} << 2
        << u"velmoraq: Für 3 Blätter ab der Saat 18446744073709551614 reichen die Saaten"_s;
    QTest::newRow("a class set of given numbers")
        << QStringList{u"--klasse"_s, u"3"_s, u"--zahlen"_s, FavourableZahlen} << 2
        << u"velmoraq: --klasse mischt für jedes Blatt eigene Zahlen und schließt --zahlen "
           u"aus."_s;
    // --einzeln needs --klasse and takes no value, so both a lone --einzeln and --einzeln=ja are
    // refused.
    QTest::newRow("separate files without a class set")
        << QStringList{u"--einzeln"_s} << 2 << u"velmoraq: --einzeln gehört zu --klasse."_s;
    QTest::newRow("separate files with a value")
        << QStringList{u"--klasse"_s, u"2"_s, u"--einzeln=ja"_s} << 2
        << u"velmoraq: „--einzeln“ nimmt keinen Wert."_s;
    QTest::newRow("a count missing")
        << QStringList{u"--n"_s} << 2 << u"velmoraq: Nach „--n“ fehlt der Wert."_s;
}

} // namespace

// The command line that writes a worksheet without a window, and what it says when it cannot.
class WorksheetCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Every row is run with --arbeitsblatt and a path in front, and the rows from
    // AddSheetOptionRows are appended at the end.
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        QTest::newRow("good numbers") << QStringList{u"--zahlen"_s, u"5,3,8,1,9,2,7,4,6,15,"
                                                                    u"11,13,10,14,12"_s}
                                      << 0 << QString();
        // Blanks and commas may be mixed as separators within one value, and a negative number is
        // accepted.
        QTest::newRow("blanks and commas")
            << QStringList{u"--zahlen=5 3, 8,1 9 2 7 4 6 15 11 13 10 14 -12"_s} << 0 << QString();
        QTest::newRow("without a solution")
            << QStringList{u"--zufall"_s, u"7"_s, u"--ohne-loesung"_s} << 0 << QString();
        QTest::newRow("unknown pivot rule")
            << QStringList{u"--zufall"_s, u"7"_s, u"--pivot"_s, u"Mitte"_s} << 2
            << u"velmoraq: Die Pivot-Regel nach --pivot ist mitte, erstes, letztes, median3 oder "
               u"zufall, nicht „Mitte“."_s;
        QTest::newRow("14 numbers")
            << QStringList{u"--zahlen"_s, u"5,3,8,1,9,2,7,4,6,15,11,13,10,14"_s} << 2
            << u"velmoraq: Nach --zahlen stehen 14 Zahlen; ein Arbeitsblatt braucht genau 15."_s;
        QTest::newRow("16 numbers")
            << QStringList{u"--zahlen"_s, u"5,3,8,1,9,2,7,4,6,15,11,13,10,14,12,16"_s} << 2
            << u"stehen 16 Zahlen"_s;
        QTest::newRow("a non-number")
            << QStringList{u"--zahlen"_s, u"5,3,8,1,9,2,7,vier,6,15,11,13,10,14,12"_s} << 2
            << u"velmoraq: „vier“ ist keine ganze Zahl."_s;
        // Semicolons do not trip an earlier error, so the reported fault is that 1.5 is not an
        // integer.
        QTest::newRow("a decimal")
            << QStringList{u"--zahlen"_s, u"5;3;8;1;9;2;7;4;6;15;11;13;10;14;1.5"_s} << 2
            << u"ist keine ganze Zahl"_s;
        // 2147483648 is one above the 32-bit maximum, and -2147483649 is one below the minimum.
        QTest::newRow("an overflow")
            << QStringList{u"--zahlen"_s, u"5,3,8,1,9,2,7,2147483648,6,15,11,13,10,14,12"_s} << 2
            << u"velmoraq: Die Zahl 2147483648 liegt außerhalb des Bereichs von -2147483648 bis "
               u"2147483647."_s;
        QTest::newRow("an overflow below")
            << QStringList{u"--zahlen"_s, u"-2147483649,3,8,1,9,2,7,4,6,15,11,13,10,14,12"_s} << 2
            << u"Die Zahl -2147483649 liegt außerhalb"_s;
        QTest::newRow("an unknown option") << QStringList{u"--farbe"_s, u"rot"_s} << 2
                                           << u"velmoraq: Unbekannte Option „--farbe“."_s;
        QTest::newRow("an unknown short option")
            << QStringList{u"-x"_s} << 2 << u"velmoraq: Unbekannte Option „-x“."_s;
        // -style without a value is reported as an unknown option. With a value,
        // windowWithoutDisplay shows that it asks for a window instead.
        QTest::newRow("a window option without its value")
            << QStringList{u"-style"_s} << 2 << u"velmoraq: Unbekannte Option „-style“."_s;
        // The toolkit's -platform option with its value is accepted alongside a worksheet, and the
        // run exits 0.
        QTest::newRow("a platform of the toolkit")
            << QStringList{u"-platform"_s, u"xcb"_s} << 0 << QString();
        // A single-dash -zufall=4 counts as the same option as --zufall, so giving both is
        // reported as a duplicate.
        QTest::newRow("an option twice, single dash")
            << QStringList{u"--zufall"_s, u"3"_s, u"-zufall=4"_s} << 2
            << u"Die Option „-zufall“ ist mehrfach angegeben."_s;
        QTest::newRow("a stray argument")
            << QStringList{u"blatt2.pdf"_s} << 2 << u"velmoraq: Unerwartete Angabe „blatt2.pdf“"_s;
        QTest::newRow("numbers and seed")
            << QStringList{u"--zahlen"_s, FavourableZahlen, u"--zufall"_s, u"3"_s} << 2
            << u"--zahlen und --zufall schließen einander aus."_s;
        QTest::newRow("a bad seed") << QStringList{u"--zufall"_s, u"-3"_s} << 2
                                    << u"Die Saat nach --zufall muss eine ganze Zahl"_s;
        QTest::newRow("an option twice")
            << QStringList{u"--zufall"_s, u"3"_s, u"--zufall"_s, u"4"_s} << 2
            << u"Die Option „--zufall“ ist mehrfach angegeben."_s;
        QTest::newRow("a value missing")
            << QStringList{u"--zufall"_s} << 2 << u"velmoraq: Nach „--zufall“ fehlt der Wert."_s;
        AddSheetOptionRows();
    }

    // Each case writes into a fresh folder; a refused one leaves it empty.
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"blatt.pdf"_s);
        const Outcome outcome = Run(QStringList{u"--arbeitsblatt"_s, path} + arguments);

        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
        if (exitCode == 0) {
            QVERIFY2(!outcome.err.contains(u"velmoraq:"_s), qPrintable(outcome.err));
            QVERIFY(PdfText(path).contains(u"Arbeitsblatt Quicksort"_s));
        } else {
            QVERIFY(outcome.err.contains(u"Mehr mit: velmoraq --help"_s));
            QCOMPARE(QDir(folder.path())
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList());
        }
    }

    // The read-only folder has an empty reason, so only the common "kann nicht geschrieben werden"
    // text is checked for it.
    void unwritablePaths_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a missing folder") << u"fehlt/blatt.pdf"_s << u"gibt es nicht"_s;
        QTest::newRow("a folder of that name") << u"ordner.pdf"_s << u"keine gewöhnliche Datei"_s;
        QTest::newRow("a link") << u"link.pdf"_s << u"Verknüpfung"_s;
        QTest::newRow("a read-only folder") << u"nurlesen/blatt.pdf"_s << QString();
        QTest::newRow("not a PDF") << u"blatt.txt"_s << u"muss auf .pdf enden"_s;
        QTest::newRow("a pipe") << u"rohr.pdf"_s
                                << u"keine gewöhnliche Datei, sondern eine Pipe (FIFO)."_s;
        QTest::newRow("no name before .pdf") << u".pdf"_s << u"besteht nur aus der Endung"_s;
    }

    // Nothing is written, and a file that was there keeps its bytes.
    void unwritablePaths() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Under root, directory permissions would not block writing into the read-only folder. The
        // test therefore first requires a copy of the program for the user nobody.
        if (geteuid() == 0)
            QVERIFY2(!BinaryForNobody().isEmpty(),
                     "no copy of the program for the user nobody under the temporary folder");
        QTemporaryDir folder;
        QDir dir(folder.path());
        // The owner gets full access to the folder, and others may enter and read it but not write
        // to it.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther);
        dir.mkdir(u"ordner.pdf"_s);
        dir.mkdir(u"nurlesen"_s);
        // The nurlesen folder has its write bit removed for everyone.
        QFile::setPermissions(dir.filePath(u"nurlesen"_s), QFile::ReadOwner | QFile::ExeOwner |
                                                               QFile::ReadOther | QFile::ExeOther);
        // fremd.pdf holds the bytes "fremd", and link.pdf is a symbolic link to it. A write
        // through the link would show up as changed bytes.
        QFile outside(dir.filePath(u"fremd.pdf"_s));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("fremd");
        outside.close();
        QFile::link(outside.fileName(), dir.filePath(u"link.pdf"_s));
        // rohr.pdf is made a named pipe, so it exists but is not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"rohr.pdf"_s)).constData(), 0666), 0);
        const auto entries = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        // This listing taken before the run is compared afterwards to prove that nothing was
        // created or removed.
        const QStringList before = dir.entryList(entries);

        const Outcome outcome =
            Run({u"--arbeitsblatt"_s, dir.filePath(name), u"--zahlen"_s, FavourableZahlen}, true);

        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.err.contains(reason), qPrintable(outcome.err));
        // A .txt name is refused by its ending, so its message lacks the "kann nicht geschrieben
        // werden" wrapper that every other case must have.
        if (!name.endsWith(u".txt"_s))
            QVERIFY2(outcome.err.contains(u"„"_s + dir.filePath(name) +
                                          u"“ kann nicht geschrieben werden: "_s),
                     qPrintable(outcome.err));
        QCOMPARE(dir.entryList(entries), before);
        QCOMPARE(QDir(dir.filePath(u"nurlesen"_s))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), QByteArray("fremd"));
    }

    // The same seed gives the same sheet: the numbers shuffled by the rule of "Neu erzeugen".
    void sameSeedSameSheet() {
        QTemporaryDir folder;
        const QString first = folder.filePath(u"a.pdf"_s);
        const QString second = folder.filePath(u"b.pdf"_s);
        const QString other = folder.filePath(u"c.pdf"_s);
        // The first two runs use the same seed with the options in opposite order, and the third
        // uses the next seed.
        QCOMPARE(Run({u"--arbeitsblatt"_s, first, u"--zufall"_s, u"20240611"_s}).exitCode, 0);
        QCOMPARE(Run({u"--zufall"_s, u"20240611"_s, u"--arbeitsblatt"_s, second}).exitCode, 0);
        QCOMPARE(Run({u"--arbeitsblatt"_s, other, u"--zufall"_s, u"20240612"_s}).exitCode, 0);

        const QString text = PdfText(first);
        QVERIFY(!text.isEmpty());
        QCOMPARE(PdfText(second), text);
        QVERIFY(PdfText(other) != text);
        // The expected row is 1001 to 1015, shuffled with the same seed, and it must appear in the
        // sheet as blank-separated numbers.
        std::array<std::int32_t, 15> shuffled{};
        std::iota(shuffled.begin(), shuffled.end(), 1001);
        Shuffle(shuffled, 20240611);
        QVERIFY2(Simplified(text).contains(Joined(shuffled, u' ')),
                 qPrintable(Joined(shuffled, u' ')));
    }

    // The given numbers, in their order, and the favourable run's solution.
    void givenNumbers() {
        QTemporaryDir folder;
        // The file name contains ü, so a non-ASCII path is written and read back.
        const QString path = folder.filePath(u"günstig.pdf"_s);
        QCOMPARE(Run({u"--arbeitsblatt"_s, path, u"--zahlen"_s, FavourableZahlen}).exitCode, 0);
        const QString text = Simplified(PdfText(path));
        QVERIFY(text.contains(Joined(Favourable, u' ')));
        QVERIFY(text.contains(u"Der Programmtext (Allgemein)"_s));
        // 48 pivot comparisons is the figure for the favourable row when no --pivot is given.
        QVERIFY(text.contains(u"Vergleiche mit dem Pivot 48"_s));
        QCOMPARE(PdfPages(path), 2);
    }

    // Another rule names itself on the sheet, its listing row 4 and its figures change; "zufall"
    // takes its places from the seed of --zufall.
    void pivotRules() {
        QTemporaryDir folder;
        const QString first = folder.filePath(u"erstes.pdf"_s);
        // With --pivot erstes, the sheet names the rule and shows pivot := Data(min) in the
        // listing, and the same numbers take 140 pivot comparisons instead of 48.
        QCOMPARE(Run({u"--arbeitsblatt"_s, first, u"--zahlen"_s, FavourableZahlen, u"--pivot"_s,
                      u"erstes"_s})
                     .exitCode,
                 0);
        const QString text = Simplified(PdfText(first));
        QVERIFY(text.contains(u"Pivot: Erstes Element"_s));
        QVERIFY(text.contains(u"pivot := Data(min)"_s));
        QVERIFY(text.contains(u"Vergleiche mit dem Pivot 140"_s));

        const QString random = folder.filePath(u"zufall.pdf"_s);
        const QString again = folder.filePath(u"nochmal.pdf"_s);
        // Two runs with seed 99 and the random rule must give identical text, so the rule's places
        // follow the seed.
        for (const QString& path : {random, again})
            QCOMPARE(
                Run({u"--arbeitsblatt"_s, path, u"--zufall"_s, u"99"_s, u"--pivot"_s, u"zufall"_s})
                    .exitCode,
                0);
        QVERIFY(Simplified(PdfText(random)).contains(u"Pivot: Zufällig, Startwert 99"_s));
        QCOMPARE(PdfText(again), PdfText(random));
    }

    // The small task of the lesson: seven numbers of 1 to 99, the first partition only, one
    // page of task and one of solution, the seed on both.
    void firstPartitionOfSevenNumbers() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"klein.pdf"_s);
        // Seven numbers from 1 to 99, only the first call, seed 3.
        QCOMPARE(Run({u"--arbeitsblatt"_s, path, u"--n"_s, u"7"_s, u"--bereich"_s, u"1-99"_s,
                      u"--umfang"_s, u"erste"_s, u"--zufall"_s, u"3"_s})
                     .exitCode,
                 0);
        QCOMPARE(PdfPages(path), 2);
        const QString task = Simplified(PdfText(path, 1, 1));
        const QString solution = Simplified(PdfText(path, 2, 2));
        QVERIFY(task.contains(u"Führen Sie nur den ersten Aufruf QuickSort(1, 7)"_s));
        QVERIFY(task.contains(u"Die Zahlen (Saat 3)"_s));
        // The task's row must equal what DrawNumbers gives for 7 numbers, the range 1 to 99 and
        // seed 3.
        QVERIFY(task.contains(Joined(sheet::DrawNumbers({7, sheet::NumberRange{1, 99}, 3}), u' ')));
        // With --umfang erste, the task numbers a single call.
        QCOMPARE(LoneNumbers(task), QList<int>{1});
        QVERIFY(solution.startsWith(u"Lösung (Saat 3)"_s));
        QVERIFY(solution.contains(u"Positionen außerhalb von min bis max"_s));
        QVERIFY(solution.contains(u"Arbeitsblatt Quicksort – Saat 3 Seite 2 von 2"_s));
    }

    // A class set: one sheet per seed, counted up from --zufall, every task before the first
    // solution, each solution under the seed of its task.
    void classSet() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"klasse.pdf"_s);
        // Three sheets from seed 41 with eight numbers and only the first call give pages 1 to 3
        // for the tasks and pages 4 to 6 for the solutions.
        QCOMPARE(Run({u"--arbeitsblatt"_s, path, u"--klasse"_s, u"3"_s, u"--zufall"_s, u"41"_s,
                      u"--n"_s, u"8"_s, u"--umfang"_s, u"erste"_s})
                     .exitCode,
                 0);
        QCOMPARE(PdfPages(path), 6);
        QSet<QString> rows;
        for (int k = 0; k < 3; ++k) {
            const QString seed = QString::number(41 + k);
            const QString task = Simplified(PdfText(path, k + 1, k + 1));
            // No --bereich was given, so the expected row is drawn with std::nullopt for the range
            // and seed 41 + k.
            const QString row = Joined(
                sheet::DrawNumbers({8, std::nullopt, 41 + static_cast<std::uint64_t>(k)}), u' ');
            QVERIFY2(task.contains(u"Die Zahlen (Saat %1)"_s.arg(seed)), qPrintable(task));
            QVERIFY(task.contains(row));
            QVERIFY(!task.contains(u"Lösung"_s));
            rows.insert(row);
            // Solution k stands on page k + 4 and must carry the seed of task k. For example, seed
            // 42 is on pages 2 and 5.
            const QString solution = Simplified(PdfText(path, k + 4, k + 4));
            QVERIFY2(solution.startsWith(u"Lösung (Saat %1)"_s.arg(seed)), qPrintable(solution));
        }
        // Collecting the rows in a set proves that the three seeds produced three different rows.
        QCOMPARE(rows.size(), 3);
    }

    // With --einzeln each task goes into a numbered file, the solutions into one more; when
    // one of the files cannot be written, none is.
    void separateFiles() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"blatt.pdf"_s);
        const QStringList arguments = {u"--arbeitsblatt"_s, path,   u"--klasse"_s, u"2"_s,
                                       u"--zufall"_s,       u"7"_s, u"--einzeln"_s};
        // A folder named blatt-02.pdf blocks the second task file. The refusal must then leave no
        // file at all, not even blatt-01.pdf, and QDir::Files ignores the blocking folder.
        QDir(folder.path()).mkdir(u"blatt-02.pdf"_s);
        const Outcome refused = Run(arguments);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains(u"blatt-02.pdf“ kann nicht geschrieben werden"_s),
                 qPrintable(refused.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());

        QDir(folder.path()).rmdir(u"blatt-02.pdf"_s);
        QCOMPARE(Run(arguments).exitCode, 0);
        // After the blocking folder is removed, the run writes one numbered file per task and one
        // file of solutions.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 (QStringList{u"blatt-01.pdf"_s, u"blatt-02.pdf"_s, u"blatt-loesungen.pdf"_s}));
        for (const QString& name : {u"blatt-01.pdf"_s, u"blatt-02.pdf"_s}) {
            const QString text = PdfText(folder.filePath(name));
            QVERIFY(text.contains(u"Arbeitsblatt Quicksort"_s));
            QVERIFY(!text.contains(u"Lösung"_s));
        }
        const QString solutions = Simplified(PdfText(folder.filePath(u"blatt-loesungen.pdf"_s)));
        // The solutions follow the seeds counted up from 7, and the solutions file carries no task
        // rows.
        QVERIFY(solutions.startsWith(u"Lösung (Saat 7)"_s));
        QVERIFY(solutions.contains(u"Lösung (Saat 8)"_s));
        QVERIFY(!solutions.contains(u"Die Zahlen"_s));
    }

    void usage() {
        // --help and -h both exit 0 and print to stdout a usage text that starts with the call
        // line and names the main options and the exit codes.
        for (const QString& option : {u"--help"_s, u"-h"_s}) {
            const Outcome outcome = Run({option});
            QCOMPARE(outcome.exitCode, 0);
            QVERIFY(outcome.out.startsWith(u"Aufruf: velmoraq [--arbeitsblatt DATEI.pdf"_s));
            for (const QString& name :
                 {u"--zahlen"_s, u"--zufall"_s, u"--ohne-loesung"_s, u"Rückgabewert"_s})
                QVERIFY2(outcome.out.contains(name), qPrintable(name));
        }
    }

    // A name of 250 bytes, which the file system takes, is taken for the sheet as well.
    void longName() {
        QTemporaryDir folder;
        // 246 'b' characters plus ".pdf" make 250 ASCII characters, so 250 bytes.
        const QString name = QString(246, u'b') + u".pdf"_s;
        const QString path = folder.filePath(name);
        const Outcome outcome = Run({u"--arbeitsblatt"_s, path, u"--zufall"_s, u"1"_s});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
        QVERIFY(PdfText(path).contains(u"Arbeitsblatt Quicksort"_s));
        // The listing includes hidden files, so exactly one file must remain, with no leftover
        // temporary beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // A display that is gone (forwarding ended, desktop logged out) does not matter to a job
    // without a window, and the toolkit's English warnings do not reach the user.
    void staleDisplay() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"x.pdf"_s);
        // Each run here passes ":77" as the third argument to Run, a display that cannot be
        // reached. Writing a sheet must still succeed with nothing on stderr.
        const Outcome sheet =
            Run({u"--arbeitsblatt"_s, path, u"--zufall"_s, u"1"_s}, false, u":77"_s);
        QCOMPARE(sheet.exitCode, 0);
        QVERIFY2(sheet.err.isEmpty(), qPrintable(sheet.err));
        QVERIFY(PdfText(path).contains(u"Arbeitsblatt Quicksort"_s));

        const Outcome usage = Run({u"--help"_s}, false, u":77"_s);
        QCOMPARE(usage.exitCode, 0);
        // The usage output must match UsageText exactly, with no warnings added.
        QCOMPARE(usage.out, sheet::UsageText());
        QVERIFY2(usage.err.isEmpty(), qPrintable(usage.err));

        const Outcome refused = Run({u"--zufall"_s, u"x"_s}, false, u":77"_s);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.out.isEmpty());
        QVERIFY2(refused.err.startsWith(u"velmoraq: --zahlen, --zufall und --ohne-loesung"_s),
                 qPrintable(refused.err));
        // The refusal's stderr holds exactly two newline characters: the message line and the line
        // pointing to --help.
        QCOMPARE(refused.err.count(u'\n'), 2);
    }

    // The toolkit's own options ask for the window, which cannot open without a display.
    void windowWithoutDisplay() {
        // -style with a value asks for the window. Without a display, this exits 1, which is
        // distinct from the 2 used for refused arguments, and writes the program's own message.
        const Outcome outcome = Run({u"-style"_s, u"fusion"_s});
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(
            outcome.err.contains(u"velmoraq: Ohne Anzeige kann kein Fenster geöffnet werden"_s),
            qPrintable(outcome.err));
    }
};

QTEST_MAIN(WorksheetCommandLineTest)
#include "test_worksheet_cli.moc"
