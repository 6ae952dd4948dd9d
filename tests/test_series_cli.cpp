// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line that writes the table of a series without a window, and what it says when
// it cannot.
#include "experiment/WorstCase.h"
#include "support/RunProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Expected first line of every table: the four key fields, then min, median, mean and max for each
// of comparisons, swaps, calls and depth, which makes twenty fields. Both table() and arguments()
// compare it with the first line.
const QString Header =
    u"Pivot;Art;n;Zeilen;Vergleiche min;Vergleiche Median;Vergleiche Mittel;Vergleiche max;"
    u"Tausche min;Tausche Median;Tausche Mittel;Tausche max;Aufrufe min;Aufrufe Median;"
    u"Aufrufe Mittel;Aufrufe max;Tiefe min;Tiefe Median;Tiefe Mittel;Tiefe max"_s;

// A file that cannot be opened yields an empty array, so a missing table shows up as a failed
// comparison rather than an error here. Lines then turns that empty array into no lines.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a table after its byte order mark, without their CR LF ends.
QStringList Lines(const QByteArray& table) {
    // A table without the UTF-8 byte order mark or without a closing CR LF gives no lines at all,
    // so a malformed file fails the Header comparison.
    if (!table.startsWith("\xEF\xBB\xBF") || !table.endsWith("\r\n"))
        return {};
    // mid(3) drops the three mark bytes, and chopped(2) drops the last CR LF so split leaves no
    // empty last entry. Example: mark + "a\r\nb\r\n" becomes "a\r\nb", which splits into {"a",
    // "b"}.
    return QString::fromUtf8(table.mid(3).chopped(2)).split(u"\r\n"_s);
}

// A line of the table where every row cost the same: min, median, mean and max alike.
QString Alike(const QString& start, const std::vector<int>& counts) {
    // Each count becomes four fields, with the mean written with a decimal comma. Example: start
    // "x" with {48, 0} gives "x;48;48;48,00;48;0;0;0,00;0". Four counts give the sixteen figure
    // fields of Header.
    QStringList fields{start};
    for (const int count : counts)
        fields << QString::number(count) << QString::number(count)
               << QString::number(count) + u",00"_s << QString::number(count);
    return fields.join(u';');
}

// The rule, kind, n and rows of each line.
QStringList Keys(const QStringList& lines) {
    QStringList keys;
    for (const QString& line : lines)
        keys.append(line.section(u';', 0, 3));
    return keys;
}

} // namespace

// Each slot passes an argument list to Run and checks the Outcome: the exit code, standard output,
// standard error and what landed in a temporary folder.
class SeriesCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // A header and one line per rule × kind × n in that order; for 15 sorted numbers the
    // figures of the help.
    void table() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"tabelle.csv"_s);
        // With seed 7 given, standard output is exactly the echoed seed line. Three rows are
        // enough because ascending and descending rows of one n give the same figures in every
        // row.
        const Outcome outcome = Run({u"--versuch"_s, path, u"--pivot"_s, u"mitte,erstes"_s,
                                     u"--art"_s, u"aufsteigend,absteigend"_s, u"--n"_s, u"15,100"_s,
                                     u"--zeilen"_s, u"3"_s, u"--zufall"_s, u"7"_s});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.out, u"Saat: 7\n"_s);
        QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
        const QStringList lines = Lines(Contents(path));
        QCOMPARE(lines.value(0), Header);
        // The order is the rule outermost, then the kind, then n, each in the order given on the
        // command line.
        QCOMPARE(Keys(lines.mid(1)), (QStringList{
                                         u"mitte;aufsteigend;15;3"_s,
                                         u"mitte;aufsteigend;100;3"_s,
                                         u"mitte;absteigend;15;3"_s,
                                         u"mitte;absteigend;100;3"_s,
                                         u"erstes;aufsteigend;15;3"_s,
                                         u"erstes;aufsteigend;100;3"_s,
                                         u"erstes;absteigend;15;3"_s,
                                         u"erstes;absteigend;100;3"_s,
                                     }));
        // Index 0 is the header, so odd indices here are the n = 15 lines. For sorted input with
        // the middle as pivot, the line holds 48 comparisons, no swaps, 15 calls and depth 4.
        QCOMPARE(lines[1], Alike(u"mitte;aufsteigend;15;3"_s, {48, 0, 15, 4}));
        QCOMPARE(lines[3], Alike(u"mitte;absteigend;15;3"_s, {48, 7, 15, 4}));
        QCOMPARE(lines[5], Alike(u"erstes;aufsteigend;15;3"_s, {133, 0, 29, 15}));
        QCOMPARE(lines[7], Alike(u"erstes;absteigend;15;3"_s, {140, 7, 29, 15}));
        // With the first number as pivot on 100 ascending numbers, depth equals n, and calls are
        // 2·100−1 = 199, just as 29 = 2·15−1 for n = 15.
        QCOMPARE(lines[6], Alike(u"erstes;aufsteigend;100;3"_s, {5148, 0, 199, 100}));
    }

    // The worst row: the preset for "mitte" at 15, else the search's row for the seed, the
    // same in every row of its line.
    void worstCase() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"schlecht.csv"_s);
        // The sizes are given as "15,6", and the expected lines keep that order rather than
        // sorting by n.
        const Outcome outcome = Run({u"--versuch"_s, path, u"--pivot"_s, u"mitte,erstes"_s,
                                     u"--art"_s, u"schlechtester"_s, u"--n"_s, u"15,6"_s,
                                     u"--zeilen"_s, u"3"_s, u"--zufall"_s, u"7"_s});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
        // Expected figures for the searched rows come from experiment::SearchWorst with seed 7,
        // the same seed the command line gets, so the table must match the search and not literal
        // numbers.
        const auto searched = [](trace::PivotRule rule, int n) {
            const trace::RunCounts counts = experiment::SearchWorst(rule, n, 7).counts;
            return std::vector<int>{counts.comparisons, counts.swaps, counts.calls, counts.deepest};
        };
        const QStringList lines = Lines(Contents(path));
        QCOMPARE(lines.mid(1),
                 (QStringList{
                     Alike(u"mitte;schlechtester;15;3"_s, {144, 13, 29, 15}),
                     Alike(u"mitte;schlechtester;6;3"_s, searched(trace::PivotRule::Middle, 6)),
                     Alike(u"erstes;schlechtester;15;3"_s, searched(trace::PivotRule::First, 15)),
                     Alike(u"erstes;schlechtester;6;3"_s, searched(trace::PivotRule::First, 6)),
                 }));
    }

    // Every rule on 1000 random rows of 15: medians whole or halves, means with a decimal
    // comma; the same seed writes the same table, and without one a seed is printed.
    void defaults() {
        QTemporaryDir folder;
        const QString first = folder.filePath(u"a.csv"_s);
        const QString second = folder.filePath(u"b.csv"_s);
        // The same seed with the options in swapped order must write byte-identical tables, so the
        // option order does not affect the result.
        QCOMPARE(Run({u"--versuch"_s, first, u"--zufall"_s, u"12"_s}).exitCode, 0);
        QCOMPARE(Run({u"--zufall"_s, u"12"_s, u"--versuch"_s, second}).exitCode, 0);
        QCOMPARE(Contents(first), Contents(second));
        const QStringList lines = Lines(Contents(first));
        // Without --pivot, --art, --n and --zeilen, every rule runs on the kind zufall with n = 15
        // and 1000 rows.
        QCOMPARE(Keys(lines.mid(1)),
                 (QStringList{u"mitte;zufall;15;1000"_s, u"erstes;zufall;15;1000"_s,
                              u"letztes;zufall;15;1000"_s, u"median3;zufall;15;1000"_s,
                              u"zufall;zufall;15;1000"_s}));
        // There are four groups, one per measure: an integer min; a median that is whole or ends
        // in ",5", as the middle of an even row count can fall between two rows; a mean with
        // exactly two decimals after a comma; and an integer max.
        static const QRegularExpression figures(
            u"^([0-9]+;[0-9]+(,5)?;[0-9]+,[0-9]{2};[0-9]+;?){4}$"_s);
        for (const QString& line : lines.mid(1))
            QVERIFY2(figures.match(line.section(u';', 4)).hasMatch(), qPrintable(line));

        const QString third = folder.filePath(u"c.csv"_s);
        // No --zufall is given, so the program must choose a seed and print it as the only output
        // line.
        const Outcome unseeded = Run({u"--versuch"_s, third, u"--zeilen"_s, u"10"_s});
        QCOMPARE(unseeded.exitCode, 0);
        static const QRegularExpression printedSeed(u"^Saat: [0-9]+\n$"_s);
        QVERIFY2(printedSeed.match(unseeded.out).hasMatch(), qPrintable(unseeded.out));
        // Six lines are the header plus one line for each of the five default rules.
        QCOMPARE(Lines(Contents(third)).size(), 6);
    }

    // Each case runs in a fresh folder, DATEI standing for tabelle.csv in it; a refused one
    // leaves the folder empty.
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // DATEI is a placeholder that arguments() replaces with tabelle.csv inside a fresh
        // temporary folder.
        const QStringList series{u"--versuch"_s, u"DATEI"_s};
        // Templates take the offending item as %1. arguments() checks them with contains, so each
        // must appear somewhere in standard error.
        const QString rules = u"velmoraq: Die Pivot-Regeln nach --pivot sind mitte, erstes, "
                              u"letztes, median3 und zufall, durch Kommas getrennt, nicht „%1“."_s;
        const QString kinds = u"velmoraq: Die Arten der Zeilen nach --art sind zufall, "
                              u"aufsteigend, absteigend, gleich, wenige, orgelpfeife und "
                              u"schlechtester, durch Kommas getrennt, nicht „%1“."_s;
        const QString worstRules = u"velmoraq: Die Art „schlechtester“ gibt es nur für die "
                                   u"Pivot-Regeln mitte, erstes, letztes und median3, nicht für "
                                   u"„zufall“ (ohne --pivot gelten alle Regeln)."_s;
        const QString worstSizes =
            u"velmoraq: Die Art „schlechtester“ gibt es für n von 2 bis 15, nicht %1."_s;
        const QString sizes = u"velmoraq: Die Größen nach --n sind ganze Zahlen von 1 bis "
                              u"100000, durch Kommas getrennt, nicht „%1“."_s;
        const QString rows = u"velmoraq: Die Zahl der Zeilen nach --zeilen ist eine ganze Zahl "
                             u"von 1 bis 10000, nicht „%1“."_s;
        const QString quadratic = u"velmoraq: Die Pivot-Regel „%1“ braucht auf Zeilen der Art "
                                  u"„%2“ quadratisch viele Vergleiche; dafür ist n höchstens "
                                  u"10000, nicht %3."_s;

        // Blanks around list items, as in " median3" and "zufall, aufsteigend", are accepted.
        QTest::newRow("every kind, blanks in the lists")
            << series +
                   QStringList{
                       u"--art"_s,    u"zufall, aufsteigend,absteigend,gleich,wenige,orgelpfeife"_s,
                       u"--pivot"_s,  u" median3"_s,
                       u"--zeilen"_s, u"2"_s}
            << 0 << QString();
        // n = 20000 passes because neither median3 nor mitte on ascending rows is limited. Compare
        // this with the refused quadratic cases further down.
        QTest::newRow("a large n where no line is quadratic")
            << series +
                   QStringList{u"--pivot"_s, u"median3,mitte"_s, u"--art"_s,    u"aufsteigend"_s,
                               u"--n"_s,     u"20000"_s,         u"--zeilen"_s, u"1"_s}
            << 0 << QString();
        // Rule names are case-sensitive: "Erstes" is refused with exit code 2, and the message
        // quotes it as written.
        QTest::newRow("a rule in capitals")
            << series + QStringList{u"--pivot"_s, u"mitte,Erstes"_s} << 2 << rules.arg(u"Erstes"_s);
        QTest::newRow("a kind unknown")
            << series + QStringList{u"--art"_s, u"zufall,schlechteste"_s} << 2
            << kinds.arg(u"schlechteste"_s);
        QTest::newRow("the worst case for a few numbers")
            << series +
                   QStringList{u"--art"_s, u"schlechtester"_s, u"--pivot"_s,  u"letztes,median3"_s,
                               u"--n"_s,   u"2,5"_s,           u"--zeilen"_s, u"2"_s}
            << 0 << QString();
        // Without --pivot all rules apply, zufall among them, so the worst-case kind is refused.
        QTest::newRow("the worst case for every rule")
            << series + QStringList{u"--art"_s, u"schlechtester"_s} << 2 << worstRules;
        QTest::newRow("the worst case for a random pivot")
            << series + QStringList{u"--art"_s, u"aufsteigend,schlechtester"_s, u"--pivot"_s,
                                    u"mitte,zufall"_s}
            << 2 << worstRules;
        // Only the offending size, 16, is named, although the list also contains a valid 15.
        QTest::newRow("the worst case beyond 15")
            << series + QStringList{u"--art"_s,  u"schlechtester"_s, u"--pivot"_s,
                                    u"erstes"_s, u"--n"_s,           u"15,16"_s}
            << 2 << worstSizes.arg(16);
        QTest::newRow("the worst case of one number")
            << series + QStringList{u"--art"_s, u"schlechtester"_s, u"--pivot"_s,
                                    u"mitte"_s, u"--n"_s,           u"1"_s}
            << 2 << worstSizes.arg(1);
        // 20000 is refused by the worst-case size check, whose message is expected here, not the
        // general size or quadratic one.
        QTest::newRow("the worst case beyond 10000")
            << series + QStringList{u"--art"_s,   u"schlechtester"_s, u"--pivot"_s,
                                    u"median3"_s, u"--n"_s,           u"20000"_s}
            << 2 << worstSizes.arg(20000);
        QTest::newRow("no number")
            << series + QStringList{u"--n"_s, u"0"_s} << 2 << sizes.arg(u"0"_s);
        QTest::newRow("too many numbers")
            << series + QStringList{u"--n"_s, u"15,100001"_s} << 2 << sizes.arg(u"100001"_s);
        QTest::newRow("a decimal size")
            << series + QStringList{u"--n"_s, u"1.5"_s} << 2 << sizes.arg(u"1.5"_s);
        // An empty item between commas is reported with the whole list quoted.
        QTest::newRow("an empty item")
            << series + QStringList{u"--n"_s, u"15,,100"_s} << 2
            << u"velmoraq: In der Liste nach --n fehlt ein Eintrag: „15,,100“."_s;
        QTest::newRow("a comma at the end")
            << series + QStringList{u"--art"_s, u"zufall,"_s} << 2
            << u"velmoraq: In der Liste nach --art fehlt ein Eintrag: „zufall,“."_s;
        // The "--pivot=" form with nothing after the sign is treated as a missing value.
        QTest::newRow("an empty list") << series + QStringList{u"--pivot="_s} << 2
                                       << u"velmoraq: Nach „--pivot“ fehlt der Wert."_s;
        QTest::newRow("a size twice") << series + QStringList{u"--n"_s, u"15,100,15"_s} << 2
                                      << u"velmoraq: „15“ steht mehrfach in der Liste nach --n."_s;
        QTest::newRow("no rows") << series + QStringList{u"--zeilen"_s, u"0"_s} << 2
                                 << rows.arg(u"0"_s);
        QTest::newRow("too many rows")
            << series + QStringList{u"--zeilen"_s, u"10001"_s} << 2 << rows.arg(u"10001"_s);
        QTest::newRow("a list of rows")
            << series + QStringList{u"--zeilen"_s, u"10,20"_s} << 2 << rows.arg(u"10,20"_s);
        // Only the erstes/aufsteigend pairing at 10001 is named, even though mitte and zufall are
        // also listed.
        QTest::newRow("first on ascending rows beyond 10000")
            << series + QStringList{u"--pivot"_s, u"mitte,erstes"_s,
                                    u"--art"_s,   u"zufall,aufsteigend"_s,
                                    u"--n"_s,     u"100,10001"_s}
            << 2 << quadratic.arg(u"erstes"_s, u"aufsteigend"_s, u"10001"_s);
        QTest::newRow("last on descending rows beyond 10000")
            << series + QStringList{u"--pivot"_s,    u"letztes"_s, u"--art"_s,
                                    u"absteigend"_s, u"--n"_s,     u"50000"_s}
            << 2 << quadratic.arg(u"letztes"_s, u"absteigend"_s, u"50000"_s);
        // Without --pivot, mitte is among the rules, and it is the one named for organ-pipe rows
        // of 20000.
        QTest::newRow("middle on an organ pipe beyond 10000")
            << series + QStringList{u"--art"_s, u"orgelpfeife"_s, u"--n"_s, u"20000"_s} << 2
            << quadratic.arg(u"mitte"_s, u"orgelpfeife"_s, u"20000"_s);
        // Only the start of the seed message is checked, so anything after it may vary.
        QTest::newRow("a bad seed") << series + QStringList{u"--zufall"_s, u"-1"_s} << 2
                                    << u"velmoraq: Die Saat nach --zufall muss eine ganze Zahl"_s;
        QTest::newRow("with a worksheet")
            << series + QStringList{u"--arbeitsblatt"_s, u"blatt.pdf"_s} << 2
            << u"velmoraq: --versuch und --arbeitsblatt schließen einander aus."_s;
        QTest::newRow("with given numbers")
            << series + QStringList{u"--zahlen"_s, u"1,2,3"_s} << 2
            << u"velmoraq: --zahlen gehört zu --arbeitsblatt, nicht zu --versuch."_s;
        QTest::newRow("with a class set")
            << series + QStringList{u"--klasse"_s, u"3"_s} << 2
            << u"velmoraq: --klasse gehört zu --arbeitsblatt, nicht zu --versuch."_s;
        QTest::newRow("kinds without a series")
            << QStringList{u"--art"_s, u"zufall"_s} << 2
            << u"velmoraq: --art und --zeilen gehören zu --versuch DATEI.csv."_s;
        QTest::newRow("not a CSV file")
            << QStringList{u"--versuch"_s, u"tabelle.txt"_s} << 2
            << u"velmoraq: Der Name der Datei nach --versuch muss auf .csv enden: "
               u"„tabelle.txt“."_s;
        QTest::newRow("no file name")
            << QStringList{u"--versuch"_s, u" "_s} << 2
            << u"velmoraq: Nach --versuch fehlt der Name der CSV-Datei."_s;
        // After the placeholder is replaced, the path becomes <folder>/tabelle.csv/fehlt.csv,
        // inside a folder that does not exist. The expected text is checked as a substring from
        // the middle of the message.
        QTest::newRow("a folder that is missing")
            << QStringList{u"--versuch"_s, u"DATEI/fehlt.csv"_s} << 2
            << u"kann nicht geschrieben werden: Den Ordner"_s;
        QTest::newRow("a value missing")
            << QStringList{u"--versuch"_s} << 2 << u"velmoraq: Nach „--versuch“ fehlt der Wert."_s;
    }

    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir folder;
        // replaceInStrings substitutes every occurrence, including the one inside a longer path
        // such as "DATEI/fehlt.csv".
        arguments.replaceInStrings(u"DATEI"_s, folder.filePath(u"tabelle.csv"_s));
        const Outcome outcome = Run(arguments);

        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
        // Hidden files are listed too, so any leftover helper file, even a dot file, would break
        // the comparison.
        const QStringList written =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (exitCode == 0) {
            QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
            // A successful run must leave exactly the one table, and that table must start with
            // Header.
            QCOMPARE(written, QStringList{u"tabelle.csv"_s});
            QCOMPARE(Lines(Contents(folder.filePath(u"tabelle.csv"_s))).value(0), Header);
        } else {
            // A refused run prints nothing on standard output and leaves the folder empty.
            QVERIFY(outcome.out.isEmpty());
            QCOMPARE(written, QStringList());
        }
    }

    // A refused series leaves a table that is there as it was.
    void existingTableKept() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"tabelle.csv"_s);
        QFile old(path);
        // The old table holds "alt\n". The refused run (--zeilen 0 gives exit code 2) must leave
        // it byte for byte.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt\n");
        old.close();
        QCOMPARE(Run({u"--versuch"_s, path, u"--zeilen"_s, u"0"_s}).exitCode, 2);
        QCOMPARE(Contents(path), QByteArray("alt\n"));
    }

    // A display that is gone does not matter to a series: it needs none.
    void staleDisplay() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"tabelle.csv"_s);
        // The run is given the display name ":77" and must still write five default lines with no
        // error output.
        const Outcome outcome = Run(
            {u"--versuch"_s, path, u"--zeilen"_s, u"5"_s, u"--zufall"_s, u"3"_s}, false, u":77"_s);
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
        // Six lines are the header plus the five rule lines.
        QCOMPARE(Lines(Contents(path)).size(), 6);
    }

    void usage() {
        // Help exits with code 0 and must mention the series usage, its list options, the
        // organ-pipe kind, the worst-case kind and the 10000 limit.
        const Outcome outcome = Run({u"--help"_s});
        QCOMPARE(outcome.exitCode, 0);
        for (const QString& text :
             {u"velmoraq --versuch DATEI.csv"_s, u"--art ARTEN"_s, u"--zeilen ZEILEN"_s,
              u"orgelpfeife"_s, u"höchstens 10000"_s, u"schlechtester"_s})
            QVERIFY2(outcome.out.contains(text), qPrintable(text));
    }
};

QTEST_MAIN(SeriesCommandLineTest)
#include "test_series_cli.moc"
