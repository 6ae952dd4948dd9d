// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/CommandLine.h"

#include "app/BuiltInListing.h"
#include "data/EnteredNumber.h"
#include "data/Shuffle.h"
#include "listing/PivotRow.h"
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
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

constexpr int ExitBadArguments = 2;

struct Options {
    QCommandLineOption worksheet{u"arbeitsblatt"_s, QString(), u"DATEI.pdf"_s};
    QCommandLineOption numbers{u"zahlen"_s, QString(), u"ZAHLEN"_s};
    QCommandLineOption seed{u"zufall"_s, QString(), u"SAAT"_s};
    QCommandLineOption withoutSolution{u"ohne-loesung"_s};
    QCommandLineOption pivot{u"pivot"_s, QString(), u"REGEL"_s};
    QCommandLineOption help{{u"h"_s, u"help"_s, u"?"_s}};

    QList<QCommandLineOption> All() const {
        return {worksheet, numbers, seed, withoutSolution, pivot, help};
    }
};

QString Quoted(const QString& text) {
    return u"„"_s + text + u"“"_s;
}

CommandLine Failure(const QString& error) {
    CommandLine line;
    line.error = error;
    return line;
}

// The options among the arguments that bear one of `names`, as they were written ("-style",
// "--zufall"), without a value given with "=".
QStringList WrittenAs(const QStringList& arguments, const QStringList& names) {
    QStringList written;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == u"--"_s)
            break;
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
    return WrittenAs(arguments, {name}).value(0, (name.size() == 1 ? u"-"_s : u"--"_s) + name);
}

// How many times `option` was given, under any of its names.
qsizetype TimesGiven(const QCommandLineParser& parser, const QCommandLineOption& option) {
    const QStringList given = parser.optionNames();
    return std::count_if(given.begin(), given.end(),
                         [&option](const QString& name) { return option.names().contains(name); });
}

// The parser's own messages are English; these say the same in German.
QString ParseError(const QCommandLineParser& parser, const QStringList& arguments,
                   const Options& options) {
    if (!parser.unknownOptionNames().isEmpty()) {
        return u"Unbekannte Option %1."_s.arg(
            Quoted(OptionText(arguments, parser.unknownOptionNames().constFirst())));
    }
    for (const QCommandLineOption& option :
         {options.worksheet, options.numbers, options.seed, options.pivot})
        if (arguments.constLast() == u"--"_s + option.names().constFirst())
            return u"Nach %1 fehlt der Wert."_s.arg(Quoted(arguments.constLast()));
    for (const QString& argument : arguments)
        if (argument.startsWith(u"--ohne-loesung="_s) || argument.startsWith(u"--help="_s))
            return u"%1 nimmt keinen Wert."_s.arg(Quoted(argument.section(u'=', 0, 0)));
    return parser.errorText();
}

std::optional<std::int32_t> Number(const QString& token, QString& error) {
    if (const auto number = EnteredNumber(token))
        return number;
    static const QRegularExpression wholeNumber(u"^[+-]?[0-9]+$"_s);
    if (wholeNumber.match(token).hasMatch())
        error = u"Die Zahl %1 liegt außerhalb des Bereichs von -2147483648 bis 2147483647."_s.arg(
            token);
    else
        error = u"%1 ist keine ganze Zahl."_s.arg(Quoted(token));
    return std::nullopt;
}

// Fifteen whole numbers, separated by commas or blanks.
std::optional<std::array<std::int32_t, 15>> Numbers(const QString& text, QString& error) {
    static const QRegularExpression separators(u"[,\\s]+"_s);
    const QStringList tokens = text.split(separators, Qt::SkipEmptyParts);
    std::array<std::int32_t, 15> numbers{};
    for (int i = 0; i < tokens.size(); ++i) {
        const auto number = Number(tokens[i], error);
        if (!number)
            return std::nullopt;
        if (i < 15)
            numbers[i] = *number;
    }
    if (tokens.size() != 15) {
        error = tokens.size() == 1
                    ? u"Nach --zahlen steht 1 Zahl; ein Arbeitsblatt braucht genau 15."_s
                    : u"Nach --zahlen stehen %1 Zahlen; ein Arbeitsblatt braucht genau 15."_s.arg(
                          tokens.size());
        return std::nullopt;
    }
    return numbers;
}

std::optional<std::uint64_t> Seed(const QString& text, QString& error) {
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    if (digits.match(text).hasMatch() && ok)
        return seed;
    error = u"Die Saat nach --zufall muss eine ganze Zahl von 0 bis 18446744073709551615 "
            u"sein, nicht %1."_s.arg(Quoted(text));
    return std::nullopt;
}

// The numbers of the sheet: given, shuffled from a seed like "&Neu erzeugen", or from the clock.
std::optional<std::array<std::int32_t, 15>> SheetNumbers(const QCommandLineParser& parser,
                                                         const Options& options, QString& error) {
    if (parser.isSet(options.numbers))
        return Numbers(parser.value(options.numbers), error);
    std::uint64_t seed = TimeOfDaySeed();
    if (parser.isSet(options.seed)) {
        const auto given = Seed(parser.value(options.seed).trimmed(), error);
        if (!given)
            return std::nullopt;
        seed = *given;
    }
    std::array<std::int32_t, 15> numbers{};
    for (int i = 0; i < 15; ++i)
        numbers[i] = 1001 + i;
    Shuffle(numbers, seed);
    return numbers;
}

// What is wrong with the combination of options, if anything.
QString CombinationError(const QCommandLineParser& parser, const QStringList& arguments,
                         const Options& options) {
    if (!parser.positionalArguments().isEmpty())
        return u"Unerwartete Angabe %1; Optionen beginnen mit --."_s.arg(
            Quoted(parser.positionalArguments().constFirst()));
    for (const QCommandLineOption& option : options.All())
        if (TimesGiven(parser, option) > 1)
            return u"Die Option %1 ist mehrfach angegeben."_s.arg(
                Quoted(WrittenAs(arguments, option.names()).value(1)));
    if (parser.isSet(options.numbers) && parser.isSet(options.seed))
        return u"--zahlen und --zufall schließen einander aus."_s;
    if (!parser.isSet(options.worksheet))
        return u"--zahlen, --zufall und --ohne-loesung gehören zu --arbeitsblatt DATEI.pdf, "
               u"ebenso --pivot."_s;
    const QString path = parser.value(options.worksheet);
    if (path.trimmed().isEmpty())
        return u"Nach --arbeitsblatt fehlt der Name der PDF-Datei."_s;
    if (QFileInfo(path).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) != 0)
        return u"Der Name der Arbeitsblatt-Datei muss auf .pdf enden: %1."_s.arg(
            Quoted(QDir::toNativeSeparators(path)));
    return {};
}

std::optional<trace::PivotRule> Rule(const QCommandLineParser& parser, const Options& options,
                                     QString& error) {
    if (!parser.isSet(options.pivot))
        return trace::PivotRule::Middle;
    const QString key = parser.value(options.pivot).trimmed();
    if (const auto rule = trace::PivotRuleOfKey(key))
        return rule;
    error = u"Die Pivot-Regel nach --pivot ist mitte, erstes, letztes, median3 oder zufall, "
            u"nicht %1."_s.arg(Quoted(key));
    return std::nullopt;
}

// "Zufällig" takes its seed from --zufall, so the same command line makes the same sheet;
// otherwise the seed is fresh, and the sheet prints it.
std::uint32_t PivotSeed(const QCommandLineParser& parser, const Options& options,
                        trace::PivotRule rule) {
    if (rule != trace::PivotRule::Random)
        return 0;
    if (!parser.isSet(options.seed))
        return trace::SeedFor(rule);
    const std::uint64_t seed = parser.value(options.seed).trimmed().toULongLong();
    return static_cast<std::uint32_t>(seed ^ (seed >> 32));
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.All());
    if (!parser.parse(arguments))
        return Failure(ParseError(parser, arguments, options));
    if (parser.isSet(options.help) && parser.positionalArguments().isEmpty()) {
        CommandLine line;
        line.kind = CommandLine::ShowUsage;
        return line;
    }
    if (const QString error = CombinationError(parser, arguments, options); !error.isEmpty())
        return Failure(error);
    QString error;
    const auto numbers = SheetNumbers(parser, options, error);
    if (!numbers)
        return Failure(error);
    const auto rule = Rule(parser, options, error);
    if (!rule)
        return Failure(error);
    CommandLine line;
    line.kind = CommandLine::WriteSheet;
    line.pdfPath = parser.value(options.worksheet);
    line.numbers = *numbers;
    line.withSolution = !parser.isSet(options.withoutSolution);
    line.rule = *rule;
    line.pivotSeed = PivotSeed(parser, options, *rule);
    return line;
}

QString UsageText() {
    return uR"(Aufruf: velmoraq [--arbeitsblatt DATEI.pdf [--zahlen ZAHLEN | --zufall SAAT]
                         [--pivot REGEL] [--ohne-loesung]]

Ohne Angaben öffnet Velmoraq sein Fenster. Mit --arbeitsblatt schreibt es ein
Arbeitsblatt zu Quicksort als PDF-Datei (A4, hoch) und öffnet kein Fenster:
zuerst die Aufgabe, dann auf eigenen Seiten die Lösung.

Optionen:
  --arbeitsblatt DATEI.pdf  schreibt das Arbeitsblatt in diese Datei; ihr Name
                            endet auf .pdf.
  --zahlen ZAHLEN           die 15 ganzen Zahlen der Aufgabe, getrennt durch Kommas
                            oder Leerzeichen (dann in Anführungszeichen), zum
                            Beispiel --zahlen 5,3,8,1,9,2,7,4,6,15,11,13,10,14,12
  --zufall SAAT             mischt die Zahlen 1001 bis 1015 wie „Neu erzeugen“;
                            dieselbe Saat (eine ganze Zahl ab 0) ergibt dasselbe
                            Arbeitsblatt.
  --pivot REGEL             wie die Aufrufe ihr Pivot wählen: mitte (wie im
                            Programmtext, die Voreinstellung), erstes, letztes,
                            median3 (Median aus erstem, mittlerem und letztem
                            Wert) oder zufall (mit --zufall aus derselben Saat,
                            sonst mit einem Startwert, der auf dem Blatt steht).
  --ohne-loesung            lässt die Lösung weg.
  -h, --help                zeigt diese Hilfe.

Ohne --zahlen und --zufall werden die Zahlen 1001 bis 1015 zufällig gemischt.
Rückgabewert: 0, wenn das Arbeitsblatt geschrieben ist; 2 bei einer falschen
Angabe oder wenn die Datei nicht geschrieben werden kann. Dann bleibt eine
vorhandene Datei unverändert.
)"_s;
}

int RunCommandLine(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine line = ParseCommandLine(arguments);
    if (line.kind == CommandLine::ShowUsage) {
        out << UsageText();
        return 0;
    }
    if (line.kind == CommandLine::Refuse) {
        err << u"velmoraq: "_s << line.error << u"\nMehr mit: velmoraq --help\n"_s;
        return ExitBadArguments;
    }
    QStringList listing = BuiltInListing();
    listing[4] = CodeRowFour(line.rule);
    const Worksheet sheet = MakeWorksheet(line.numbers, u"Allgemein"_s, listing, line.withSolution,
                                          line.rule, line.pivotSeed);
    if (const QString problem = WriteWorksheetPdf(line.pdfPath, sheet); !problem.isEmpty()) {
        err << u"velmoraq: Die Datei %1 kann nicht geschrieben werden: %2\n"_s.arg(
            Quoted(QDir::toNativeSeparators(line.pdfPath)), problem);
        return ExitBadArguments;
    }
    return 0;
}

} // namespace sheet
