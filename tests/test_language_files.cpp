// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BuiltInListing.h"
#include "common/PfadDatei.h"
#include "listing/PivotRow.h"
#include "listing/ProgramTextFile.h"
#include "listing/ShowPivotRow.h"
#include "support/TestWindow.h"
#include "ui/Presentation.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <climits>

Q_DECLARE_METATYPE(trace::PivotRule)

// The language files that ship with the program, as the build puts them next to it.
namespace {

const QString BuildDir = QStringLiteral(VELMORAQ_BUILD_DIR);

struct Shipped {
    const char* file;
    const char* name;
};

constexpr Shipped ShippedFiles[] = {
    {"C.PLC", "C"},           {"CPP.PLC", "C++"},
    {"Java.PLC", "Java"},     {"JavaScript.PLC", "JavaScript"},
    {"Pascal.PLC", "Pascal"}, {"Python.PLC", "Python"},
};

LanguageListing ReadShipped(const QString& file) {
    return ReadLanguageListing(PfadDatei(BuildDir, file), 31);
}

// Rows 1 to 29: the two procedures.
QString Procedures(const QStringList& rows) {
    return rows.mid(1, 29).join(u'\n');
}

// Fifteen numbers a line; the drivers sort every line and print it.
const QList<QList<int>> Inputs = {
    {5, -3, 12, 0, -3, 7, 7, 100, -50, 2, 12, 5, -1, 0, 33},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {INT_MAX, INT_MIN, 0, -1, 1, INT_MAX, INT_MIN, 1001, 1015, 1003, -7, 7, -7, 42, 0},
};

QByteArray InputText() {
    QByteArray text;
    for (const QList<int>& numbers : Inputs) {
        QStringList line;
        for (int n : numbers)
            line.append(QString::number(n));
        text += line.join(u' ').toLatin1() + '\n';
    }
    return text;
}

QList<QList<int>> Sorted() {
    QList<QList<int>> sorted = Inputs;
    for (QList<int>& numbers : sorted)
        std::sort(numbers.begin(), numbers.end());
    return sorted;
}

QList<QList<int>> ParseOutput(const QByteArray& output) {
    QList<QList<int>> lines;
    for (const QByteArray& line : output.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QList<int> numbers;
        for (const QByteArray& word : line.simplified().split(' '))
            numbers.append(word.toInt());
        lines.append(numbers);
    }
    return lines;
}

// Runs a command in `folder`; its standard output, or a failure naming what went wrong.
QByteArray Run(const QStringList& command, const QString& folder, const QByteArray& input = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(10000)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot start %1").arg(command.first())), __FILE__,
                     __LINE__);
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("%1 failed:\n%2%3")
                                    .arg(command.join(u' '),
                                         QString::fromLocal8Bit(process.readAllStandardOutput()),
                                         QString::fromLocal8Bit(process.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

// Pixels from the box's left edge to the end of its text; a line edit keeps two pixels
// between its contents' edge and the text.
int TextWidth(const QLineEdit* edit) {
    return 2 + edit->fontMetrics().horizontalAdvance(edit->text());
}

// Pixels of the box not covered by another visible control beside it.
int FreeWidth(const QLineEdit* edit) {
    int free = edit->width();
    for (const QWidget* other :
         edit->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != edit && other->isVisible() && other->geometry().intersects(edit->geometry()))
            free = std::min(free, other->x() - edit->x());
    return free;
}

// How a language's listing becomes a program that sorts the lines of its input: the driver
// around the procedures (%1), the commands that build and run it. The drivers bring what the
// help names for the random rule: the header or module of the random numbers. The probe is a
// program around the median helper (%1) that prints its choice for each of ten cases, with
// min = 0 and max = 2: 1 2 3, 3 2 1, 2 1 3, 2 3 1, 1 3 2, 3 1 2, 5 5 1, 1 5 5, 5 1 5, 5 5 5.
struct Toolchain {
    QString file;
    QString source;
    QString driver;
    QString probe;
    QStringList build;
    QStringList run;
};

QList<Toolchain> Toolchains() {
    return {
        {QStringLiteral("C.PLC"),
         QStringLiteral("sortiere.c"),
         QStringLiteral(R"(#include <stdio.h>
#include <stdlib.h>

void Tausche(int *Erstes, int *Zweites);

%1

int main(void) {
    int Data[15];
    for (;;) {
        for (int i = 0; i < 15; i++)
            if (scanf("%d", &Data[i]) != 1)
                return 0;
        QuickSort(Data, 0, 14);
        for (int i = 0; i < 15; i++)
            printf("%d ", Data[i]);
        printf("\n");
    }
}
)"),
         QStringLiteral(R"(#include <stdio.h>

%1

int main(void) {
    int cases[][3] = {{1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {2, 3, 1}, {1, 3, 2},
                      {3, 1, 2}, {5, 5, 1}, {1, 5, 5}, {5, 1, 5}, {5, 5, 5}};
    for (int i = 0; i < 10; i++)
        printf("%d ", MedianAusDrei(cases[i], 0, 2));
    printf("\n");
    return 0;
}
)"),
         {QStringLiteral("gcc"), QStringLiteral("-std=c11"), QStringLiteral("-Wall"),
          QStringLiteral("-Wextra"), QStringLiteral("-pedantic"), QStringLiteral("-Werror"),
          QStringLiteral("-o"), QStringLiteral("sortiere"), QStringLiteral("sortiere.c")},
         {QStringLiteral("./sortiere")}},
        {QStringLiteral("CPP.PLC"),
         QStringLiteral("sortiere.cpp"),
         QStringLiteral(R"(#include <cstdlib>
#include <iostream>
#include <vector>

void Tausche(int& Erstes, int& Zweites);

%1

int main() {
    std::vector<int> Data(15);
    for (;;) {
        for (int& value : Data)
            if (!(std::cin >> value))
                return 0;
        QuickSort(Data, 0, 14);
        for (int value : Data)
            std::cout << value << ' ';
        std::cout << '\n';
    }
}
)"),
         QStringLiteral(R"(#include <iostream>
#include <vector>

%1

int main() {
    const std::vector<std::vector<int>> cases = {{1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {2, 3, 1},
                                                 {1, 3, 2}, {3, 1, 2}, {5, 5, 1}, {1, 5, 5},
                                                 {5, 1, 5}, {5, 5, 5}};
    for (const std::vector<int>& Data : cases)
        std::cout << MedianAusDrei(Data, 0, 2) << ' ';
    std::cout << '\n';
}
)"),
         {QStringLiteral("g++"), QStringLiteral("-std=c++20"), QStringLiteral("-Wall"),
          QStringLiteral("-Wextra"), QStringLiteral("-pedantic"), QStringLiteral("-Werror"),
          QStringLiteral("-o"), QStringLiteral("sortiere"), QStringLiteral("sortiere.cpp")},
         {QStringLiteral("./sortiere")}},
        {QStringLiteral("Java.PLC"),
         QStringLiteral("Sortiere.java"),
         QStringLiteral(R"(import java.util.Scanner;

public class Sortiere {
%1

    public static void main(String[] args) {
        Scanner in = new Scanner(System.in);
        while (in.hasNextInt()) {
            int[] data = new int[15];
            for (int i = 0; i < 15; i++)
                data[i] = in.nextInt();
            quickSort(data, 0, 14);
            StringBuilder line = new StringBuilder();
            for (int value : data)
                line.append(value).append(' ');
            System.out.println(line);
        }
    }
}
)"),
         QStringLiteral(R"(public class Sortiere {
%1

    public static void main(String[] args) {
        int[][] cases = {{1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {2, 3, 1}, {1, 3, 2},
                         {3, 1, 2}, {5, 5, 1}, {1, 5, 5}, {5, 1, 5}, {5, 5, 5}};
        StringBuilder line = new StringBuilder();
        for (int[] data : cases)
            line.append(medianAusDrei(data, 0, 2)).append(' ');
        System.out.println(line);
    }
}
)"),
         {QStringLiteral("javac"), QStringLiteral("-Xlint:all"), QStringLiteral("-Werror"),
          QStringLiteral("Sortiere.java")},
         {QStringLiteral("java"), QStringLiteral("-cp"), QStringLiteral("."),
          QStringLiteral("Sortiere")}},
        {QStringLiteral("JavaScript.PLC"),
         QStringLiteral("sortiere.js"),
         QStringLiteral(R"('use strict';

%1

const lines = require('fs').readFileSync(0, 'utf8').split('\n');
for (const line of lines.filter((text) => text.trim() !== '')) {
    const data = line.trim().split(/\s+/).map(Number);
    quickSort(data, 0, data.length - 1);
    console.log(data.join(' '));
}
)"),
         QStringLiteral(R"('use strict';

%1

const cases = [[1, 2, 3], [3, 2, 1], [2, 1, 3], [2, 3, 1], [1, 3, 2],
               [3, 1, 2], [5, 5, 1], [1, 5, 5], [5, 1, 5], [5, 5, 5]];
console.log(cases.map((data) => medianAusDrei(data, 0, 2)).join(' '));
)"),
         {},
         {QStringLiteral("node"), QStringLiteral("sortiere.js")}},
        {QStringLiteral("Pascal.PLC"),
         QStringLiteral("sortiere.pas"),
         QStringLiteral(R"(program Sortiere;
{$mode objfpc}

procedure Tausche(var Erstes, Zweites: Integer); forward;

%1

var
    Data: array[0..14] of Integer;
    i: Integer;
begin
    Randomize;
    while not SeekEof do begin
        for i := 0 to 14 do
            Read(Data[i]);
        QuickSort(Data, 0, 14);
        for i := 0 to 14 do
            Write(Data[i], ' ');
        WriteLn;
    end;
end.
)"),
         QStringLiteral(R"(program Sortiere;
{$mode objfpc}

%1

const
    Faelle: array[0..9] of array[0..2] of Integer = ((1, 2, 3), (3, 2, 1), (2, 1, 3),
        (2, 3, 1), (1, 3, 2), (3, 1, 2), (5, 5, 1), (1, 5, 5), (5, 1, 5), (5, 5, 5));
var
    i: Integer;
begin
    for i := 0 to 9 do
        Write(MedianAusDrei(Faelle[i], 0, 2), ' ');
    WriteLn;
end.
)"),
         {QStringLiteral("fpc"), QStringLiteral("-Sew"), QStringLiteral("-osortiere"),
          QStringLiteral("sortiere.pas")},
         {QStringLiteral("./sortiere")}},
        {QStringLiteral("Python.PLC"),
         QStringLiteral("sortiere.py"),
         QStringLiteral(R"(import random
import sys

%1


for line in sys.stdin:
    data = [int(word) for word in line.split()]
    if data:
        quick_sort(data, 0, len(data) - 1)
        print(*data)
)"),
         QStringLiteral(R"(%1


cases = [[1, 2, 3], [3, 2, 1], [2, 1, 3], [2, 3, 1], [1, 3, 2],
         [3, 1, 2], [5, 5, 1], [1, 5, 5], [5, 1, 5], [5, 5, 5]]
print(*[median_aus_drei(data, 0, 2) for data in cases])
)"),
         {},
         {QStringLiteral("python3"), QStringLiteral("-W"), QStringLiteral("error"),
          QStringLiteral("sortiere.py")}},
    };
}

// The first command of the toolchain that is not installed; empty when all are.
QString MissingTool(const Toolchain& tools) {
    for (const QStringList& command : {tools.build, tools.run})
        if (!command.isEmpty() && !command.first().startsWith(QStringLiteral("./")) &&
            QStandardPaths::findExecutable(command.first()).isEmpty())
            return command.first();
    return {};
}

// Writes `program` as the toolchain's source into a fresh folder, builds and runs it with
// `input`; its standard output. A failure fails the test.
QByteArray BuildAndRun(const Toolchain& tools, const QString& program, const QByteArray& input) {
    QTemporaryDir folder;
    QFile source(folder.filePath(tools.source));
    if (!source.open(QIODevice::WriteOnly) || source.write(program.toUtf8()) < 0) {
        QTest::qFail("cannot write the program", __FILE__, __LINE__);
        return {};
    }
    source.close();
    if (!tools.build.isEmpty()) {
        Run(tools.build, folder.path());
        if (QTest::currentTestFailed())
            return {};
    }
    QStringList command = tools.run;
    if (command.first().startsWith(QStringLiteral("./")))
        command.first() = folder.filePath(command.first().mid(2));
    return Run(command, folder.path(), input);
}

// The helper for the median of three as the help's page on the pivot rules prints it for
// `language`, in a block <pre data-sprache="...">; empty when the page lacks it.
QString HelperInTheHelp(const QString& language) {
    QFile page(QStringLiteral(VELMORAQ_SOURCE_DIR "/assets/help/algorithmus.html"));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(page.readAll());
    const QString start = QStringLiteral("<pre data-sprache=\"%1\">").arg(language);
    const qsizetype from = html.indexOf(start);
    if (from < 0)
        return {};
    const qsizetype to = html.indexOf(QStringLiteral("</pre>"), from);
    QString code = html.sliced(from + start.size(), to - from - start.size());
    code.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    code.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    code.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return code;
}

// Row `i` shows from its first character, and its text ends before whatever covers its box.
void VerifyRowFits(frmVelmoraq& f, int i) {
    auto* edit = qobject_cast<QLineEdit*>(f.txtCode[i].widget());
    edit->grab(); // lays the text out as shown
    const int firstShown = edit->cursorPositionAt(QPoint(0, edit->height() / 2));
    QVERIFY2(firstShown == 0,
             qPrintable(QStringLiteral("row %1 (%2 px in %3) shows from character %4: %5")
                            .arg(i)
                            .arg(edit->fontMetrics().horizontalAdvance(edit->text()))
                            .arg(edit->width())
                            .arg(firstShown)
                            .arg(edit->text())));
    const int free = FreeWidth(edit);
    QVERIFY2(TextWidth(edit) <= free, qPrintable(QStringLiteral("row %1 needs %2 px, %3 px are "
                                                                "free: %4")
                                                     .arg(i)
                                                     .arg(TextWidth(edit))
                                                     .arg(free)
                                                     .arg(edit->text())));
}

// A language file as written before the pivot rules: the 31 rows and nothing after them.
constexpr const char* OldStyleFile = "Alt.PLC";

QStringList CodeTexts(frmVelmoraq& f) {
    QStringList texts;
    for (int i = 0; i <= 30; ++i)
        texts.append(f.txtCode[i].Text());
    return texts;
}

// Row 4 for `rule` as the shipped file `file` spells it, read from its lines as a person
// reads them: line 6 holds row 4, the middle element's; the line beginning with
// "Pivot:<key>" holds the row of another rule, in the field after the key.
QString RowFourInFile(const QString& file, trace::PivotRule rule) {
    QFile plc(PfadDatei(BuildDir, file));
    if (!plc.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = plc.readAll().split('\n');
    const auto unquoted = [](QByteArray field) {
        return QString::fromLatin1(field.trimmed().chopped(1).sliced(1));
    };
    if (rule == trace::PivotRule::Middle)
        return unquoted(lines.value(5));
    const QByteArray key = "\"Pivot:" + trace::NamesOf(rule).key.toLatin1() + "\",";
    for (const QByteArray& line : lines)
        if (line.startsWith(key))
            return unquoted(line.sliced(key.size()));
    return {};
}

} // namespace

class LanguageFilesTest : public QObject {
    Q_OBJECT

private slots:
    void shippedFilesAreOfferedInOrder() {
        TestWindow w([](const QString& app) {
            for (const Shipped& shipped : ShippedFiles)
                QVERIFY(QFile::copy(PfadDatei(BuildDir, QString::fromLatin1(shipped.file)),
                                    PfadDatei(app, QString::fromLatin1(shipped.file))));
        });
        QStringList captions;
        for (int k = 0; k <= w->menProgrammTextSprache.UBound(); ++k)
            captions.append(w->menProgrammTextSprache[k].Caption());
        QCOMPARE(captions, (QStringList{QStringLiteral("Allgemein"), QStringLiteral("C"),
                                        QStringLiteral("C++"), QStringLiteral("Java"),
                                        QStringLiteral("JavaScript"), QStringLiteral("Pascal"),
                                        QStringLiteral("Python")}));
    }

    void layout_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        for (const Shipped& shipped : ShippedFiles)
            QTest::newRow(shipped.file)
                << QString::fromLatin1(shipped.file) << QString::fromUtf8(shipped.name);
    }

    // Row for row like the built-in listing: the trace marks rows by number.
    void layout() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        const LanguageListing listing = ReadShipped(file);
        QCOMPARE(listing.problem, QString());
        QCOMPARE(listing.name, name);
        QCOMPARE(listing.rows.size(), 31);
        for (int i = 0; i <= 30; ++i)
            QVERIFY2(listing.rows[i].trimmed().isEmpty() == (i == 0 || i == 23 || i == 30),
                     qPrintable(QStringLiteral("row %1: \"%2\"").arg(i).arg(listing.rows[i])));
        // What the key rows do, in every language.
        const QList<std::pair<int, QString>> keys = {
            {3, QStringLiteral("min < max")},      {4, QStringLiteral("pivot")},
            {5, QStringLiteral("unten")},          {6, QStringLiteral("oben")},
            {8, QStringLiteral("unten] < pivot")}, {9, QStringLiteral("unten")},
            {11, QStringLiteral("oben] > pivot")}, {12, QStringLiteral("oben")},
            {14, QStringLiteral("unten <= oben")}, {15, QStringLiteral("ausche(")},
            {19, QStringLiteral("min, oben)")},    {20, QStringLiteral("unten, max)")},
            {26, QStringLiteral("emp")},           {27, QStringLiteral("rstes")},
            {28, QStringLiteral("weites")},
        };
        for (const auto& [row, text] : keys)
            QVERIFY2(listing.rows[row].contains(text, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("row %1 \"%2\" lacks \"%3\"")
                                    .arg(row)
                                    .arg(listing.rows[row], text)));
        // Row 4 for each other pivot rule, and what it does.
        const QList<std::pair<trace::PivotRule, QString>> rules = {
            {trace::PivotRule::First, QStringLiteral("ata[min]")},
            {trace::PivotRule::Last, QStringLiteral("ata[max]")},
            {trace::PivotRule::MedianOfThree, QStringLiteral("ata[median")},
            {trace::PivotRule::Random, QStringLiteral("rand")},
        };
        QCOMPARE(listing.pivotRows.size(), rules.size());
        for (const auto& [rule, text] : rules) {
            const QString row = listing.pivotRows.at(rule);
            QVERIFY2(row.contains(QStringLiteral("pivot")) &&
                         row.contains(text, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("%1: \"%2\" lacks \"%3\"")
                                    .arg(trace::NamesOf(rule).description, row, text)));
        }
    }

    void rowFourShowsTheRule_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<trace::PivotRule>("rule");
        for (int k = 1; k <= int(std::size(ShippedFiles)); ++k)
            for (const trace::PivotRuleNames& names : trace::PivotRules())
                QTest::addRow("%s, %s", ShippedFiles[k - 1].file, qPrintable(names.description))
                    << k << names.rule;
    }

    // Whichever comes first, the choice of a language or of a rule, row 4 shows the
    // language's row for the rule; no other row changes.
    void rowFourShowsTheRule() {
        QFETCH(int, language);
        QFETCH(trace::PivotRule, rule);
        TestWindow w([](const QString& app) {
            for (const Shipped& shipped : ShippedFiles)
                QVERIFY(QFile::copy(PfadDatei(BuildDir, QString::fromLatin1(shipped.file)),
                                    PfadDatei(app, QString::fromLatin1(shipped.file))));
        });
        const QString file = QString::fromLatin1(ShippedFiles[language - 1].file);
        w->menProgrammTextSprache[language].action()->trigger();
        const QStringList middle = CodeTexts(*w);
        QCOMPARE(middle[4], RowFourInFile(file, trace::PivotRule::Middle));
        QStringList expected = middle;
        expected[4] = RowFourInFile(file, rule);
        QVERIFY(!expected[4].isEmpty());

        w->Pivot = rule;
        ShowPivotRow(*w);
        QCOMPARE(CodeTexts(*w), expected);
        w->menProgrammTextSprache[0].action()->trigger();
        w->menProgrammTextSprache[language].action()->trigger();
        QCOMPARE(CodeTexts(*w), expected);
        QVERIFY(w.messages.empty());

        w->Pivot = trace::PivotRule::Middle;
        ShowPivotRow(*w);
        QCOMPARE(CodeTexts(*w), middle);
    }

    // Every row shows whole in the code column, and ends before any control that lies over
    // its box ("Einzelschritt" on row 24). A row too wide for its box would show its end only.
    // So at every zoom and in both faces of the listing.
    // Every row shows whole in the code column, and ends before any control that lies over
    // its box ("Einzelschritt" on row 24). A row too wide for its box would show its end only.
    // So at every zoom, in both faces of the listing and with row 4 of every pivot rule; an
    // old file without pivot rows shows the built-in ones with their note.
    void rowsFitTheCodeColumn_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("monospaced");
        QList<const char*> files{"", OldStyleFile};
        for (const Shipped& shipped : ShippedFiles)
            files.append(shipped.file);
        for (const char* file : files)
            for (bool monospaced : {false, true})
                for (int percent : {100, 125, 150, 175, 200})
                    QTest::addRow("%s %d %% %s", *file ? file : "built-in listing", percent,
                                  monospaced ? "monospaced" : "as designed")
                        << QString::fromLatin1(file) << percent << monospaced;
    }

    void rowsFitTheCodeColumn() {
        QFETCH(QString, file);
        QFETCH(int, percent);
        QFETCH(bool, monospaced);
        TestWindow w([&](const QString& app) {
            if (file == QLatin1String(OldStyleFile))
                QVERIFY(WriteProgramTextFile(PfadDatei(app, file), QStringLiteral("Alt"),
                                             BuiltInListing()));
            else if (!file.isEmpty())
                QVERIFY(QFile::copy(PfadDatei(BuildDir, file), PfadDatei(app, file)));
        });
        w->menProgrammTextSprache[w->menProgrammTextSprache.UBound()].action()->trigger();
        QVERIFY(w.messages.empty());
        if (monospaced)
            w->menAnsichtFestbreitenschrift.action()->trigger();
        QCOMPARE(QFontInfo(w->txtCode[5].widget()->font()).fixedPitch(), monospaced);
        // Whether a text fits its box does not depend on the screen: zoomed directly, past
        // the steps this screen offers.
        ui::SetZoom(percent / 100.0);
        for (int i = 0; i <= 30; ++i)
            VerifyRowFits(*w, i);
        for (const trace::PivotRuleNames& names : trace::PivotRules()) {
            w->Pivot = names.rule;
            ShowPivotRow(*w);
            VerifyRowFits(*w, 4);
        }
    }

    void sortsWithTheMachinesToolchain_data() {
        QTest::addColumn<int>("toolchain");
        QTest::addColumn<trace::PivotRule>("rule");
        const QList<Toolchain> toolchains = Toolchains();
        for (int t = 0; t < toolchains.size(); ++t)
            for (const trace::PivotRuleNames& names : trace::PivotRules())
                QTest::addRow("%s, %s", qPrintable(toolchains[t].file),
                              qPrintable(names.description))
                    << t << names.rule;
    }

    // The listing shown to students is code that works: its two procedures, with row 4 of
    // each pivot rule and a small driver around them, sort fifteen numbers. The median of
    // three calls the helper that the help prints.
    void sortsWithTheMachinesToolchain() {
        QFETCH(int, toolchain);
        QFETCH(trace::PivotRule, rule);
        const Toolchain tools = Toolchains()[toolchain];
        if (const QString missing = MissingTool(tools); !missing.isEmpty())
            QSKIP(qPrintable(
                QStringLiteral("%1 is not installed; %2 is not checked").arg(missing, tools.file)));

        const LanguageListing listing = ReadShipped(tools.file);
        QCOMPARE(listing.problem, QString());
        QStringList rows = listing.rows;
        rows[4] = CodeRowFour(rows[4], listing.pivotRows, rule);
        QString code = Procedures(rows);
        if (rule == trace::PivotRule::MedianOfThree) {
            const QString helper = HelperInTheHelp(listing.name);
            QVERIFY2(!helper.isEmpty(), qPrintable(listing.name));
            code = helper + QStringLiteral("\n\n") + code;
        }
        const QByteArray output = BuildAndRun(tools, tools.driver.arg(code), InputText());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ParseOutput(output), Sorted());
    }

    void medianHelperChoosesItsPlace_data() {
        QTest::addColumn<int>("toolchain");
        const QList<Toolchain> toolchains = Toolchains();
        for (int t = 0; t < toolchains.size(); ++t)
            QTest::newRow(qPrintable(toolchains[t].file)) << t;
    }

    // The helper the help prints for each language takes the place of the median of the
    // first, middle and last value; of equal values the middle place, then the first.
    void medianHelperChoosesItsPlace() {
        QFETCH(int, toolchain);
        const Toolchain tools = Toolchains()[toolchain];
        if (const QString missing = MissingTool(tools); !missing.isEmpty())
            QSKIP(qPrintable(
                QStringLiteral("%1 is not installed; %2 is not checked").arg(missing, tools.file)));
        const QString helper = HelperInTheHelp(ReadShipped(tools.file).name);
        QVERIFY(!helper.isEmpty());
        const QByteArray output = BuildAndRun(tools, tools.probe.arg(helper), {});
        if (QTest::currentTestFailed())
            return;
        // The ten cases of the probe, in order.
        QCOMPARE(ParseOutput(output), (QList<QList<int>>{{1, 1, 0, 0, 2, 2, 1, 1, 0, 1}}));
    }
};

QTEST_MAIN(LanguageFilesTest)
#include "test_language_files.moc"
