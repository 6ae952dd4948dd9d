// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/CommandLine.h"

#include "app/BuiltInListing.h"
#include "data/EnteredNumber.h"
#include "data/Shuffle.h"
#include "listing/PivotRow.h"
#include "sheet/OptionValues.h"
#include "sheet/SeriesCommandLine.h"
#include "sheet/Worksheet.h"
#include "sheet/WorksheetPages.h"
#include "sheet/WriteFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

// Returned both for refused arguments and for a file that cannot be written.
constexpr int ExitBadArguments = 2;

// Options that take a value carry a value name; the flags withoutSolution, separateFiles and help
// take none.
struct Options {
    QCommandLineOption worksheet{u"arbeitsblatt"_s, QString(), u"DATEI.pdf"_s};
    QCommandLineOption numbers{u"zahlen"_s, QString(), u"ZAHLEN"_s};
    QCommandLineOption seed{u"zufall"_s, QString(), u"SAAT"_s};
    QCommandLineOption withoutSolution{u"ohne-loesung"_s};
    QCommandLineOption pivot{u"pivot"_s, QString(), u"REGEL"_s};
    QCommandLineOption count{u"n"_s, QString(), u"ANZAHL"_s};
    QCommandLineOption range{u"bereich"_s, QString(), u"VON-BIS"_s};
    QCommandLineOption extent{u"umfang"_s, QString(), u"UMFANG"_s};
    QCommandLineOption classSet{u"klasse"_s, QString(), u"BLÄTTER"_s};
    QCommandLineOption separateFiles{u"einzeln"_s};
    QCommandLineOption series{u"versuch"_s, QString(), u"DATEI.csv"_s};
    QCommandLineOption kinds{u"art"_s, QString(), u"ARTEN"_s};
    QCommandLineOption rows{u"zeilen"_s, QString(), u"ZEILEN"_s};
    // help answers to -h, --help and -?.
    QCommandLineOption help{{u"h"_s, u"help"_s, u"?"_s}};

    // Every option, handed to the parser and checked for repeats.
    QList<QCommandLineOption> All() const {
        return {worksheet, numbers,  seed,          withoutSolution, pivot, count, range,
                extent,    classSet, separateFiles, series,          kinds, rows,  help};
    }
    // The options that need a value; ParseError uses them to notice a value missing at the end.
    QList<QCommandLineOption> WithValue() const {
        return {worksheet, numbers,  seed,   pivot, count, range,
                extent,    classSet, series, kinds, rows};
    }
    // The options of a worksheet that a series does not take.
    QList<QCommandLineOption> SheetOnly() const {
        return {numbers, withoutSolution, range, extent, classSet, separateFiles};
    }
};

// A class set has at most this many sheets: more than any class, few enough to stay quick.
constexpr int MostSheets = 100;

CommandLine Failure(const QString& error) {
    CommandLine line;
    line.error = error;
    return line;
}

// The options among the arguments that bear one of `names`, as they were written ("-style",
// "--zufall"), without a value given with "=".
QStringList WrittenAs(const QStringList& arguments, const QStringList& names) {
    QStringList written;
    // The first argument is skipped as the program's name, and a bare -- ends the options.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == u"--"_s)
            break;
        // "--zufall=7" becomes "--zufall"; all its dashes are then stripped, so the check below
        // can accept one or two dashes only, and "---zufall" is not counted.
        const QString option = argument.section(u'=', 0, 0);
        QString name = option;
        while (name.startsWith(u'-'))
            name.remove(0, 1);
        if (option.startsWith(u'-') && option.size() - name.size() <= 2 && names.contains(name))
            written.append(option);
    }
    return written;
}

// How the option called `name` was written the first time, else how it is usually written.
QString OptionText(const QStringList& arguments, const QString& name) {
    // For the name "n" not written by the user this gives "-n", and for "zufall" it gives
    // "--zufall".
    return WrittenAs(arguments, {name}).value(0, (name.size() == 1 ? u"-"_s : u"--"_s) + name);
}

// How many times `option` was given, under any of its names.
qsizetype TimesGiven(const QCommandLineParser& parser, const QCommandLineOption& option) {
    // optionNames lists every occurrence, so an option given as -h and as --help counts twice.
    const QStringList given = parser.optionNames();
    return std::count_if(given.begin(), given.end(),
                         [&option](const QString& name) { return option.names().contains(name); });
}

// The parser's own messages are English; these say the same in German.
QString ParseError(const QCommandLineParser& parser, const QStringList& arguments,
                   const Options& options) {
    // Checked in this order: an unknown option, a value option at the very end without its value,
    // a flag given a value with "=", then the parser's own text for anything else.
    if (!parser.unknownOptionNames().isEmpty()) {
        return u"Unbekannte Option %1."_s.arg(
            Quoted(OptionText(arguments, parser.unknownOptionNames().constFirst())));
    }
    // Only the last argument can lack its value, and only its --first-name form is matched here.
    for (const QCommandLineOption& option : options.WithValue())
        if (arguments.constLast() == u"--"_s + option.names().constFirst())
            return u"Nach %1 fehlt der Wert."_s.arg(Quoted(arguments.constLast()));
    for (const QString& argument : arguments)
        for (const QString& flag : {u"--ohne-loesung="_s, u"--einzeln="_s, u"--help="_s})
            if (argument.startsWith(flag))
                return u"%1 nimmt keinen Wert."_s.arg(Quoted(argument.section(u'=', 0, 0)));
    return parser.errorText();
}

std::optional<std::int32_t> Number(const QString& token, QString& error) {
    if (const auto number = EnteredNumber(token))
        return number;
    static const QRegularExpression wholeNumber(u"^[+-]?[0-9]+$"_s);
    // A token of digits with an optional sign that EnteredNumber refuses is reported as outside
    // the 32-bit range; anything else as not a whole number.
    if (wholeNumber.match(token).hasMatch())
        error = u"Die Zahl %1 liegt außerhalb des Bereichs von -2147483648 bis 2147483647."_s.arg(
            token);
    else
        error = u"%1 ist keine ganze Zahl."_s.arg(Quoted(token));
    return std::nullopt;
}

// Whole numbers, separated by commas or blanks; `count` of them.
std::optional<std::vector<std::int32_t>> Numbers(const QString& text, int count, bool countGiven,
                                                 QString& error) {
    static const QRegularExpression separators(u"[,\\s]+"_s);
    // Runs of commas and blanks split the text, and empty pieces are dropped: "5, 3,,8" gives
    // three tokens.
    const QStringList tokens = text.split(separators, Qt::SkipEmptyParts);
    std::vector<std::int32_t> numbers;
    // A bad token is reported before the count is checked.
    for (const QString& token : tokens) {
        const auto number = Number(token, error);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    // With 14 numbers for a count of 15 the message says so; the hint about --n is added only when
    // --n was not given.
    if (tokens.size() != count) {
        error = (tokens.size() == 1 ? u"Nach --zahlen steht 1 Zahl; "_s
                                    : u"Nach --zahlen stehen %1 Zahlen; "_s.arg(tokens.size())) +
                u"ein Arbeitsblatt braucht genau %1."_s.arg(count);
        if (!countGiven)
            error += u" Eine andere Anzahl von %1 bis %2 nennen Sie mit --n."_s.arg(FewestNumbers)
                         .arg(MostNumbers);
        return std::nullopt;
    }
    return numbers;
}

std::optional<std::uint64_t> Seed(const QString& text, QString& error) {
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    // Both checks are needed: the pattern refuses signs, blanks and other characters, and ok
    // refuses digit strings beyond the 64-bit range.
    if (digits.match(text).hasMatch() && ok)
        return seed;
    error = u"Die Saat nach --zufall muss eine ganze Zahl von 0 bis 18446744073709551615 "
            u"sein, nicht %1."_s.arg(Quoted(text));
    return std::nullopt;
}

// Each reader below takes one option into `line`, or says in `error` what is wrong with it.
struct Reading {
    const QCommandLineParser& parser;
    const Options& options;
    CommandLine& line;
    QString& error;

    // Values are trimmed, so " 5 " reads as 5.
    QString Value(const QCommandLineOption& option) const { return parser.value(option).trimmed(); }
};

bool ReadCount(const Reading& r) {
    if (!r.parser.isSet(r.options.count))
        return true;
    const auto count = WholeNumberFromTo(r.Value(r.options.count), FewestNumbers, MostNumbers);
    if (!count) {
        r.error = u"Die Anzahl der Zahlen nach --n ist eine ganze Zahl von %1 bis %2, nicht %3."_s
                      .arg(FewestNumbers)
                      .arg(MostNumbers)
                      .arg(Quoted(r.Value(r.options.count)));
        return false;
    }
    // ReadRange and ReadNumbers run after this and compare against this count.
    r.line.row.count = *count;
    return true;
}

bool ReadRange(const Reading& r) {
    if (!r.parser.isSet(r.options.range))
        return true;
    const QString text = r.Value(r.options.range);
    const auto range = RangeOfText(text);
    if (!range) {
        r.error = u"Der Bereich nach --bereich besteht aus zwei ganzen Zahlen mit einem Strich "
                  u"dazwischen, zum Beispiel 1-99, nicht %1."_s.arg(Quoted(text));
        return false;
    }
    if (range->low > range->high) {
        r.error = u"Im Bereich %1 ist die erste Zahl größer als die zweite."_s.arg(Quoted(text));
        return false;
    }
    // Distinct numbers need a range at least as large as the count: "1-10" holds 10, too few for
    // 15.
    if (range->Size() < r.line.row.count) {
        r.error = u"Der Bereich %1 enthält %2 ganze Zahlen; ein Arbeitsblatt braucht %3 "
                  u"verschiedene."_s.arg(Quoted(text))
                      .arg(range->Size())
                      .arg(r.line.row.count);
        return false;
    }
    r.line.row.range = range;
    return true;
}

// The numbers of the sheet: given, or drawn from a seed (--zufall, else the clock).
bool ReadNumbers(const Reading& r) {
    // Given numbers leave the seed untouched; the count was read before, so the check uses --n
    // when it is given.
    if (r.parser.isSet(r.options.numbers)) {
        const auto numbers = Numbers(r.parser.value(r.options.numbers), r.line.row.count,
                                     r.parser.isSet(r.options.count), r.error);
        if (numbers)
            r.line.numbers = *numbers;
        return numbers.has_value();
    }
    // The clock seed is set first and replaced when --zufall is given, so the row always has a
    // seed.
    r.line.row.seed = TimeOfDaySeed();
    if (!r.parser.isSet(r.options.seed))
        return true;
    const auto seed = Seed(r.Value(r.options.seed), r.error);
    if (seed)
        r.line.row.seed = *seed;
    return seed.has_value();
}

bool ReadExtent(const Reading& r) {
    if (!r.parser.isSet(r.options.extent))
        return true;
    const QString text = r.Value(r.options.extent);
    // "erste" asks for the first partition only; "alle" leaves extent as it stands.
    if (text == u"erste"_s) {
        r.line.extent = {Extent::Kind::FirstPartition, 1};
        return true;
    }
    if (text == u"alle"_s)
        return true;
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    const int calls = text.toInt();
    // Plain digits of at least 1 ask for that many first calls; "0" is refused as too few, and
    // anything but digits gets its own message.
    if (digits.match(text).hasMatch() && calls >= 1) {
        r.line.extent = {Extent::Kind::FirstCalls, calls};
        return true;
    }
    r.error = digits.match(text).hasMatch()
                  ? u"Nach --umfang muss mindestens 1 Aufruf stehen, nicht %1."_s.arg(Quoted(text))
                  : u"Der Umfang nach --umfang ist erste, alle oder die Zahl der ersten Aufrufe "
                    u"(ab 1), nicht %1."_s.arg(Quoted(text));
    return false;
}

bool ReadClassSet(const Reading& r) {
    // Read even without --klasse; CombinationError has already refused --einzeln on its own.
    r.line.separateFiles = r.parser.isSet(r.options.separateFiles);
    if (!r.parser.isSet(r.options.classSet))
        return true;
    const auto sheets = WholeNumberFromTo(r.Value(r.options.classSet), 1, MostSheets);
    if (!sheets) {
        r.error = u"Die Zahl der Blätter nach --klasse ist eine ganze Zahl von 1 bis %1, nicht "
                  u"%2."_s.arg(MostSheets)
                      .arg(Quoted(r.Value(r.options.classSet)));
        return false;
    }
    // The sheets take seeds from seed to seed + sheets − 1; written as a subtraction, the test
    // cannot wrap: for 3 sheets the seed may be at most the largest value minus 2. It needs
    // row.seed, so it runs after ReadNumbers.
    if (r.line.row.seed > std::numeric_limits<std::uint64_t>::max() - (*sheets - 1)) {
        r.error = u"Für %1 Blätter ab der Saat %2 reichen die Saaten bis 18446744073709551615 "
                  u"nicht; wählen Sie eine kleinere Saat."_s.arg(*sheets)
                      .arg(r.line.row.seed);
        return false;
    }
    r.line.sheets = *sheets;
    return true;
}

bool ReadRule(const Reading& r) {
    if (!r.parser.isSet(r.options.pivot))
        return true;
    const QString key = r.Value(r.options.pivot);
    // An unknown key leaves the rule unchanged and is refused.
    if (const auto rule = trace::PivotRuleOfKey(key)) {
        r.line.rule = *rule;
        return true;
    }
    r.error = u"Die Pivot-Regel nach --pivot ist mitte, erstes, letztes, median3 oder zufall, "
              u"nicht %1."_s.arg(Quoted(key));
    return false;
}

// The file a job writes: named, and with its extension (`wrongExtension` quotes the name).
QString FileNameError(const QString& path, const QString& extension, const QString& missing,
                      const QString& wrongExtension) {
    // A blank name counts as missing; only the last suffix is compared, ignoring case, so
    // "Blatt.PDF" passes and "blatt.pdf.txt" does not. An empty result means no error.
    if (path.trimmed().isEmpty())
        return missing;
    if (QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) != 0)
        return wrongExtension.arg(Quoted(QDir::toNativeSeparators(path)));
    return {};
}

// What is wrong with the options given beside --versuch, if anything.
QString SeriesCombinationError(const QCommandLineParser& parser, const Options& options) {
    // The first conflict found is the one reported, each option named by its first name.
    if (parser.isSet(options.worksheet))
        return u"--versuch und --arbeitsblatt schließen einander aus."_s;
    for (const QCommandLineOption& option : options.SheetOnly())
        if (parser.isSet(option))
            return u"--%1 gehört zu --arbeitsblatt, nicht zu --versuch."_s.arg(
                option.names().constFirst());
    return FileNameError(parser.value(options.series), u"csv"_s,
                         u"Nach --versuch fehlt der Name der CSV-Datei."_s,
                         u"Der Name der Datei nach --versuch muss auf .csv enden: %1."_s);
}

// What is wrong with the combination of options, if anything.
QString CombinationError(const QCommandLineParser& parser, const QStringList& arguments,
                         const Options& options) {
    // Checks run in this order and the first failure wins, so a repeated option is reported before
    // a wrong combination.
    if (!parser.positionalArguments().isEmpty())
        return u"Unerwartete Angabe %1; Optionen beginnen mit --."_s.arg(
            Quoted(parser.positionalArguments().constFirst()));
    for (const QCommandLineOption& option : options.All())
        if (TimesGiven(parser, option) > 1)
            return u"Die Option %1 ist mehrfach angegeben."_s.arg(
                Quoted(WrittenAs(arguments, option.names()).value(1)));
    // With --versuch only the series checks apply, and the sheet checks below are skipped.
    if (parser.isSet(options.series))
        return SeriesCombinationError(parser, options);
    if (parser.isSet(options.kinds) || parser.isSet(options.rows))
        return u"--art und --zeilen gehören zu --versuch DATEI.csv."_s;
    if (parser.isSet(options.numbers) && parser.isSet(options.seed))
        return u"--zahlen und --zufall schließen einander aus."_s;
    if (parser.isSet(options.numbers) && parser.isSet(options.range))
        return u"--bereich gilt für gemischte Zahlen und schließt --zahlen aus."_s;
    if (parser.isSet(options.numbers) && parser.isSet(options.classSet))
        return u"--klasse mischt für jedes Blatt eigene Zahlen und schließt --zahlen aus."_s;
    if (parser.isSet(options.separateFiles) && !parser.isSet(options.classSet))
        return u"--einzeln gehört zu --klasse."_s;
    // Any sheet option left without --arbeitsblatt is refused here.
    if (!parser.isSet(options.worksheet))
        return u"--zahlen, --zufall und --ohne-loesung gehören zu --arbeitsblatt DATEI.pdf, "
               u"ebenso --pivot, --n, --bereich, --umfang, --klasse und --einzeln; --pivot, --n "
               u"und --zufall auch zu --versuch DATEI.csv."_s;
    return FileNameError(parser.value(options.worksheet), u"pdf"_s,
                         u"Nach --arbeitsblatt fehlt der Name der PDF-Datei."_s,
                         u"Der Name der Arbeitsblatt-Datei muss auf .pdf enden: %1."_s);
}

// NAME-01.pdf, NAME-02.pdf … beside NAME.pdf; as many digits as the last number needs.
QString NumberedPath(const QString& path, const QString& part) {
    // completeBaseName keeps all but the last suffix: "blatt.v2.pdf" with part "01" gives
    // "blatt.v2-01.pdf" in the same folder.
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + u"-"_s + part + u"."_s + file.suffix());
}

// A file to write: its path and what writes it there, returning why not.
using PlannedFile = std::pair<QString, std::function<QString(const QString&)>>;

struct WriteFailure {
    QString path;
    QString problem;
};

// Every file is checked before the first is written, so a refused one leaves all alone.
std::optional<WriteFailure>
WriteFiles(const std::vector<std::pair<QString, std::function<QString(const QString&)>>>& files) {
    // First pass: WriteProblem for each path, stopping at the first problem.
    for (const auto& [path, write] : files)
        if (const QString problem = WriteProblem(path); !problem.isEmpty())
            return WriteFailure{path, problem};
    // Second pass: the writers run in order, stopping at the first that reports a problem.
    for (const auto& [path, write] : files)
        if (const QString problem = write(path); !problem.isEmpty())
            return WriteFailure{path, problem};
    return std::nullopt;
}

// One file with every task and then every solution, or numbered files of the tasks and one
// file of the solutions.
std::optional<WriteFailure> WriteSheets(const CommandLine& line, std::vector<Worksheet> sheets) {
    // One file: a single sheet as a worksheet, several as a class set. The lambdas capture sheets
    // by reference, which holds because WriteFiles runs them before this returns.
    if (!line.separateFiles)
        return WriteFiles({{line.pdfPath, [&sheets](const QString& path) {
                                return sheets.size() == 1 ? WriteWorksheetPdf(path, sheets[0])
                                                          : WriteClassSetPdf(path, sheets);
                            }}});
    std::vector<PlannedFile> files;
    // At least two digits: 7 sheets give 01 to 07, and 100 sheets give 001 to 100.
    const int digits = std::max(2, static_cast<int>(QString::number(sheets.size()).size()));
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        // Each task is a copy with its solution turned off, captured by value.
        Worksheet task = sheets[k];
        task.withSolution = false;
        files.emplace_back(NumberedPath(line.pdfPath, u"%1"_s.arg(static_cast<qulonglong>(k + 1),
                                                                  digits, 10, QChar(u'0'))),
                           [task](const QString& path) { return WriteWorksheetPdf(path, task); });
    }
    // The solutions file is written only when solutions are wanted.
    if (line.withSolution)
        files.emplace_back(
            NumberedPath(line.pdfPath, u"loesungen"_s),
            [&sheets](const QString& path) { return WriteClassSetPdf(path, sheets, false); });
    return WriteFiles(files);
}

// A series: its lists, and its seed as a worksheet takes it.
CommandLine SeriesOf(const QCommandLineParser& parser, const Options& options) {
    // ReadNumbers here only sets the seed, from --zufall or the clock, because --zahlen is refused
    // beside --versuch.
    CommandLine line;
    QString error;
    const Reading reading{parser, options, line, error};
    if (!ReadNumbers(reading))
        return Failure(error);
    // Passes a trimmed value for each option given and nullopt for each absent one, so
    // ReadSeriesPlan decides the defaults.
    const auto given = [&reading](const QCommandLineOption& option) {
        return reading.parser.isSet(option) ? std::optional(reading.Value(option)) : std::nullopt;
    };
    const auto plan = ReadSeriesPlan(
        {given(options.pivot), given(options.kinds), given(options.count), given(options.rows)},
        error);
    if (!plan)
        return Failure(error);
    line.kind = CommandLine::WriteSeries;
    line.csvPath = parser.value(options.series);
    line.series = *plan;
    // The seed comes from the reading above, not from the plan.
    line.series.seed = line.row.seed;
    return line;
}

} // namespace

std::vector<Worksheet> SheetsOf(const CommandLine& line) {
    // The line at index 4 of the built-in listing is replaced by the text for the chosen rule, for
    // every sheet alike.
    QStringList listing = BuiltInListing();
    listing[4] = CodeRowFour(line.rule);
    std::vector<Worksheet> sheets;
    if (!line.numbers.empty()) {
        // Given numbers have no seed; "Zufällig" gets a fresh one, which the sheet prints.
        sheets.push_back(MakeWorksheet(line.numbers, u"Allgemein"_s, listing, line.withSolution,
                                       line.rule, trace::SeedFor(line.rule)));
    } else {
        // Sheet k gets seed + k; ReadClassSet has checked that these do not wrap.
        for (int k = 0; k < line.sheets; ++k) {
            SeededRow row = line.row;
            row.seed += static_cast<std::uint64_t>(k);
            sheets.push_back(
                MakeSeededWorksheet(row, u"Allgemein"_s, listing, line.withSolution, line.rule));
        }
    }
    // Set once the sheets are made, the same for all of them.
    for (Worksheet& sheet : sheets)
        sheet.extent = line.extent;
    return sheets;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    // Single-dash words parse as long options, so "-zufall 5" reads like "--zufall 5".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.All());
    if (!parser.parse(arguments))
        return Failure(ParseError(parser, arguments, options));
    // Help wins over every other check, but only without positional arguments; with them the
    // combination check reports the stray argument.
    if (parser.isSet(options.help) && parser.positionalArguments().isEmpty()) {
        CommandLine line;
        line.kind = CommandLine::ShowUsage;
        return line;
    }
    if (const QString error = CombinationError(parser, arguments, options); !error.isEmpty())
        return Failure(error);
    if (parser.isSet(options.series))
        return SeriesOf(parser, options);
    CommandLine line;
    QString error;
    const Reading reading{parser, options, line, error};
    // The order matters: the count comes before the range and the numbers, which check against it,
    // and the numbers, which set the seed, come before the class set, which checks the seed.
    for (const auto read : {ReadCount, ReadRange, ReadNumbers, ReadExtent, ReadClassSet, ReadRule})
        if (!read(reading))
            return Failure(error);
    line.kind = CommandLine::WriteSheet;
    line.pdfPath = parser.value(options.worksheet);
    // Solutions are on unless --ohne-loesung is given.
    line.withSolution = !parser.isSet(options.withoutSolution);
    return line;
}

QString UsageText() {
    // The limits stated here must match the checks above, such as 1 to 100 sheets for --klasse as
    // in MostSheets.
    return uR"(Aufruf: velmoraq [--arbeitsblatt DATEI.pdf [--zahlen ZAHLEN | --zufall SAAT]
                         [--n ANZAHL] [--bereich VON-BIS] [--umfang UMFANG]
                         [--klasse BLÄTTER [--einzeln]] [--pivot REGEL]
                         [--ohne-loesung]]
       velmoraq --versuch DATEI.csv [--pivot REGELN] [--art ARTEN] [--n GRÖSSEN]
                         [--zeilen ZEILEN] [--zufall SAAT]

Ohne Angaben öffnet Velmoraq sein Fenster. Mit --arbeitsblatt schreibt es ein
Arbeitsblatt zu Quicksort als PDF-Datei (A4, hoch) und öffnet kein Fenster:
zuerst die Aufgabe, dann auf eigenen Seiten die Lösung. Mit --versuch zählt es
Quicksort auf vielen Zeilen und schreibt eine Tabelle, ebenfalls ohne Fenster.

Optionen:
  --arbeitsblatt DATEI.pdf  schreibt das Arbeitsblatt in diese Datei; ihr Name
                            endet auf .pdf.
  --zahlen ZAHLEN           die 15 ganzen Zahlen der Aufgabe, getrennt durch Kommas
                            oder Leerzeichen (dann in Anführungszeichen), zum
                            Beispiel --zahlen 5,3,8,1,9,2,7,4,6,15,11,13,10,14,12
  --zufall SAAT             mischt die Zahlen 1001 bis 1015 wie „Neu erzeugen“;
                            dieselbe Saat (eine ganze Zahl ab 0) ergibt dasselbe
                            Arbeitsblatt. Die Saat steht auf dem Blatt.
  --n ANZAHL                so viele Zahlen (5 bis 15, Voreinstellung 15); ohne
                            --bereich die Zahlen 1001 bis 1000 + ANZAHL, gemischt.
  --bereich VON-BIS         zieht die Zahlen aus diesem Bereich, zum Beispiel
                            1-99; alle Zahlen eines Blattes sind verschieden, der
                            Bereich muss also mindestens ANZAHL Zahlen enthalten.
  --umfang UMFANG           wie viel des Laufs die Aufgabe verlangt: erste (nur
                            die erste Aufteilung), eine Zahl k (die ersten k
                            Aufrufe) oder alle (der ganze Lauf, die
                            Voreinstellung).
  --klasse BLÄTTER          schreibt so viele Blätter (1 bis 100) mit
                            verschiedenen Zahlen in die Datei, die Saaten ab
                            --zufall hochgezählt, und danach alle Lösungen.
  --einzeln                 mit --klasse: jede Aufgabe in eine eigene Datei
                            DATEI-01.pdf, DATEI-02.pdf …, die Lösungen in
                            DATEI-loesungen.pdf.
  --pivot REGEL             wie die Aufrufe ihr Pivot wählen: mitte (wie im
                            Programmtext, die Voreinstellung), erstes, letztes,
                            median3 (Median aus erstem, mittlerem und letztem
                            Wert) oder zufall (aus der Saat des Blattes, bei
                            --zahlen mit einem Startwert, der auf dem Blatt
                            steht).
  --ohne-loesung            lässt die Lösung weg.
  -h, --help                zeigt diese Hilfe.

Versuchsreihe:
  --versuch DATEI.csv       sortiert viele Zeilen mit jeder gewählten
                            Pivot-Regel und schreibt für jede Regel, Art und
                            Größe Minimum, Median, Mittelwert und Maximum der
                            Vergleiche, Tausche, Aufrufe und der Tiefe in diese
                            Datei (CSV mit Semikolons und Dezimalkomma); ihr
                            Name endet auf .csv.
  --pivot REGELN            mit --versuch eine Liste, durch Kommas getrennt,
                            zum Beispiel mitte,erstes; Voreinstellung: alle
                            fünf Regeln.
  --art ARTEN               die Arten der Zeilen, durch Kommas getrennt:
                            zufall (die Zahlen 1 bis n gemischt, die
                            Voreinstellung), aufsteigend, absteigend, gleich
                            (alle Zahlen gleich), wenige (nur die Werte 1 bis
                            5), orgelpfeife (erst steigend, dann fallend) und
                            schlechtester (die Zeile mit den meisten
                            Vergleichen, die die Suche für die Regel findet,
                            für mitte bei n = 15 „Schlechtester Fall“; nur für
                            mitte, erstes, letztes und median3 und n von 2
                            bis 15).
  --n GRÖSSEN               mit --versuch die Zahl der Zahlen je Zeile, eine
                            Liste wie 15,100,1000 mit Größen von 1 bis 100000
                            (Voreinstellung 15). Wo eine Regel auf einer Art
                            quadratisch viele Vergleiche braucht (erstes und
                            letztes auf aufsteigend und absteigend, mitte auf
                            orgelpfeife), höchstens 10000.
  --zeilen ZEILEN           so viele Zeilen je Regel, Art und Größe, 1 bis
                            10000 (Voreinstellung 1000).
  --zufall SAAT             mit --versuch die Saat der Zeilen und der
                            zufälligen Pivots; dieselbe Saat ergibt dieselbe
                            Tabelle. Velmoraq gibt die Saat aus.

Ohne --zahlen und --zufall kommt die Saat aus der Uhrzeit.
Rückgabewert: 0, wenn das Arbeitsblatt oder die Tabelle geschrieben ist; 2 bei
einer falschen Angabe oder wenn eine Datei nicht geschrieben werden kann. Dann
wird keine Datei geschrieben, und vorhandene Dateien bleiben unverändert.
)"_s;
}

int RunCommandLine(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine line = ParseCommandLine(arguments);
    // Help goes to stdout with exit code 0; refused arguments go to stderr with a pointer to
    // --help.
    if (line.kind == CommandLine::ShowUsage) {
        out << UsageText();
        return 0;
    }
    if (line.kind == CommandLine::Refuse) {
        err << u"velmoraq: "_s << line.error << u"\nMehr mit: velmoraq --help\n"_s;
        return ExitBadArguments;
    }
    std::optional<WriteFailure> failure;
    if (line.kind == CommandLine::WriteSeries) {
        // A path that cannot be written is named before the series runs; then the seed, so a
        // long series shows at once how to repeat it.
        QString problem = WriteProblem(line.csvPath);
        // The seed is printed and flushed only when the path can be written, so it shows before
        // the series starts.
        if (problem.isEmpty()) {
            out << u"Saat: %1\n"_s.arg(line.series.seed);
            out.flush();
            problem = WriteSeriesTable(line.csvPath, line.series);
        }
        if (!problem.isEmpty())
            failure = WriteFailure{line.csvPath, problem};
    } else {
        failure = WriteSheets(line, SheetsOf(line));
    }
    if (failure) {
        // The path prints with the platform's own separators.
        err << u"velmoraq: Die Datei %1 kann nicht geschrieben werden: %2\n"_s.arg(
            Quoted(QDir::toNativeSeparators(failure->path)), failure->problem);
        return ExitBadArguments;
    }
    return 0;
}

} // namespace sheet
