// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Expected.h"
#include "support/PdfText.h"
#include "support/RunDriver.h"
#include "support/TestWindow.h"
#include "support/TraceObserver.h"

#include "control/SortRun.h"
#include "data/Presets.h"
#include "sheet/WorksheetMenu.h"
#include "sheet/WorksheetPages.h"
#include "ui/App.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

using Row = std::array<std::int32_t, 15>;
using Preset = std::function<void(frmVelmoraq&)>;

// The fifteen numbers in this order on one line, apart from what stands around them.
QRegularExpression RowPattern(const Row& row) {
    // Each number is written with QString::number, so negatives keep their minus sign, and the
    // numbers are joined by runs of blanks or tabs. The row must start at a line start or after a
    // blank and end before a blank or the line end. For example, a row starting 5 3 8 gives "(^|[
    // \t])5[ \t]+3[ \t]+8…([ \t]|$)", so a 15 cannot match inside 115.
    QStringList numbers;
    for (std::int32_t n : row)
        numbers.append(QString::number(n));
    return QRegularExpression(u"(^|[ \\t])"_s + numbers.join(u"[ \\t]+"_s) + u"([ \\t]|$)"_s,
                              QRegularExpression::MultilineOption);
}

// A filled line of the solution's table: number, min, max, pivot and fifteen numbers.
int FilledPartitionLines(const QString& text) {
    // A line counts only when it has three unsigned numbers, a possibly negative pivot, exactly
    // fifteen more signed numbers and a blank after them. A call line of the table that is not
    // filled in has fewer numbers and does not match.
    static const QRegularExpression line(u"^ *\\d+ +\\d+ +\\d+ +-?\\d+( +-?\\d+){15} "_s,
                                         QRegularExpression::MultilineOption);
    int lines = 0;
    // Counting happens in the loop's increment. Each globalMatch hit adds one, and no captured
    // text is used.
    for (auto it = line.globalMatch(text); it.hasNext(); it.next())
        ++lines;
    return lines;
}

// Lines of the solution's table, by their first three numbers: call, min and max. The head's
// line of positions is no call.
QList<int> TableLines(const QString& text) {
    // Group 1 takes the first number of any line that has at least three numbers. The negative
    // lookahead drops every line whose remainder contains "min, oben".
    static const QRegularExpression line(u"^ *(\\d+) +\\d+ +\\d+ (?!.*min, oben)"_s,
                                         QRegularExpression::MultilineOption);
    QList<int> calls;
    for (auto it = line.globalMatch(text); it.hasNext();)
        calls.append(it.next().captured(1).toInt());
    return calls;
}

// The label is escaped, so its characters match literally, and only the first occurrence is read.
// If the label is missing, captured(1) is empty and toInt() gives 0, so the QCOMPARE then fails on
// the value rather than crashing.
int Count(const QString& text, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + u" +(\\d+)"_s);
    return pattern.match(text).captured(1).toInt();
}

// The list holds 1 to n in order, so OneTo(3) is {1, 2, 3} and OneTo(0) is empty. Tests compare
// call numbers against it.
QList<int> OneTo(int n) {
    QList<int> numbers(n);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Daten after each call's partition, as a traced run shows it when it marks row 18.
std::vector<Row> PartitionsOfTracedRun(frmVelmoraq& f) {
    // The observer is registered before cmdSort_Click, so every mark of row 18 during the run
    // pushes the current Daten. The rows therefore come out in run order, one per mark.
    std::vector<Row> rows;
    ObserveTrace(f, {.Marked = [&](int z) {
                     if (z == 18)
                         rows.push_back(f.Daten);
                 }});
    cmdSort_Click(f);
    return rows;
}

// The task holds the text before the first line starting with "Lösung", and the solution holds
// that line and everything after it. The solution is empty when no such line exists.
struct Sections {
    QString task;
    QString solution;
};

// The worksheet of the window as "&Arbeitsblatt …" shows it, written as PDF and read back.
Sections WorksheetText(frmVelmoraq& f, const QString& path, bool withSolution = true) {
    // The worksheet comes from the window and only its withSolution flag is changed before it is
    // written.
    sheet::Worksheet worksheet = WorksheetOf(f);
    worksheet.withSolution = withSolution;
    const QString problem = sheet::WriteWorksheetPdf(path, worksheet);
    // A non-empty string from WriteWorksheetPdf only produces a warning. The test goes on, and its
    // checks of the read-back text then show what went wrong.
    if (!problem.isEmpty())
        qWarning("%s", qPrintable(problem));
    const QString text = PdfText(path);
    // The heading may follow a form feed, which is how a page break appears in the extracted text.
    const qsizetype solution =
        text.indexOf(QRegularExpression(u"^\\f?Lösung"_s, QRegularExpression::MultilineOption));
    if (solution < 0)
        return {text, {}};
    return {text.left(solution), text.mid(solution)};
}

} // namespace

// QTest data columns can only hold registered metatypes, so the std::function preset needs this
// declaration to be fetched with QFETCH.
Q_DECLARE_METATYPE(Preset)

// The worksheet of the numbers in the row: the task with a blank line per call, and the
// solution filled in from a run of the program's own QuickSort.
class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a preset and the figures the solution must print: calls, pivot comparisons,
    // swaps and the deepest nesting.
    void solutionIsTheTracedRun_data() {
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("comparisons");
        QTest::addColumn<int>("swaps");
        QTest::addColumn<int>("deepest");
        QTest::newRow("favourable")
            << Preset(menBearbeitenGuenstigeDaten_Click) << 15 << 48 << 7 << 4;
        QTest::newRow("unfavourable")
            << Preset(menBearbeitenUnGuenstigeDaten_Click) << 29 << 82 << 13 << 7;
        // The worst case has no preset handler here, so the lambda copies WorstCase straight into
        // Daten.
        QTest::newRow("worst case") << Preset([](frmVelmoraq& f) {
            std::copy(WorstCase.begin(), WorstCase.end(), f.Daten.begin());
        }) << 29 << 144 << 13 << 15;
    }

    void solutionIsTheTracedRun() {
        QFETCH(Preset, preset);
        QFETCH(int, calls);
        QFETCH(int, comparisons);
        QFETCH(int, swaps);
        QFETCH(int, deepest);
        TestWindow w;
        frmVelmoraq& f = *w;
        preset(f);
        // The starting row is kept because the traced run below sorts Daten in place.
        const Row numbers = f.Daten;
        // The worksheet is written before the traced run, so it reflects the unsorted numbers,
        // just as the window shows them.
        const Sections text = WorksheetText(f, w.folder.filePath(u"blatt.pdf"_s));
        const std::vector<Row> partitions = PartitionsOfTracedRun(f);
        QVERIFY(!f.run.Running);

        // The task must show the starting row, in order.
        QVERIFY2(RowPattern(numbers).match(text.task).hasMatch(), qPrintable(text.task));
        QCOMPARE(LoneNumbers(text.task), OneTo(calls));

        // The solution section must exist, its call lines must be numbered 1 to calls in order,
        // and it must have as many filled lines as the traced run had partitions.
        QVERIFY(!text.solution.isEmpty());
        QCOMPARE(TableLines(text.solution), OneTo(calls));
        QCOMPARE(FilledPartitionLines(text.solution), static_cast<int>(partitions.size()));
        // Each search starts where the previous partition's match ended, so the partitions must
        // appear in the solution in the same order as in the run, not merely somewhere.
        qsizetype from = 0;
        for (std::size_t k = 0; k < partitions.size(); ++k) {
            const auto match = RowPattern(partitions[k]).match(text.solution, from);
            QVERIFY2(match.hasMatch(),
                     qPrintable(u"partition %1 of %2 not found after: %3"_s.arg(k + 1)
                                    .arg(partitions.size())
                                    .arg(text.solution.mid(from))));
            from = match.capturedEnd();
        }
        // Count reads the number after each label, so a missing label yields 0 and fails against
        // the expected figure.
        QCOMPARE(Count(text.solution, u"Vergleiche mit dem Pivot"_s), comparisons);
        QCOMPARE(Count(text.solution, u"Tausche"_s), swaps);
        QCOMPARE(Count(text.solution, u"Aufrufe von QuickSort"_s), calls);
        QCOMPARE(Count(text.solution, u"Größte Tiefe"_s), deepest);
    }

    // Whatever the pivot rule, the solution's calls are those of the run in the window: the
    // same ranges, pivots and numbers after every partition, and the same counts.
    void solutionFollowsEveryRule_data() {
        // The rows are the cross product of the three starting rows and every pivot rule that
        // trace::PivotRules lists. The rule is stored as an int and cast back in the test.
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<int>("rule");
        for (const auto& [name, numbers] : {std::pair{"favourable", Favourable},
                                            {"unfavourable", Unfavourable},
                                            {"worst case", WorstCase}})
            for (const trace::PivotRuleNames& names : trace::PivotRules())
                QTest::addRow("%s, %s", name, qPrintable(names.description))
                    << numbers << static_cast<int>(names.rule);
    }

    // A window run with the chosen rule is compared with a worksheet built from the same numbers,
    // rule and seed. The seed is passed so that a rule drawing from it picks the same places as
    // the traced run.
    void solutionFollowsEveryRule() {
        QFETCH(Numbers, numbers);
        QFETCH(int, rule);
        TestWindow w;
        frmVelmoraq& f = *w;
        ShowNumbers(f, numbers);
        f.Pivot = static_cast<trace::PivotRule>(rule);
        cmdSort_Click(f);
        QVERIFY(!f.run.Running);
        const trace::CallTree& traced = f.run.stage.calls;
        QCOMPARE(traced.Rule(), f.Pivot);

        // Row{} zero-fills, and std::copy then overwrites the front with the given numbers.
        Row start{};
        std::copy(numbers.begin(), numbers.end(), start.begin());
        const sheet::Worksheet sheet = sheet::MakeWorksheet(start, u"Allgemein"_s, QStringList(),
                                                            true, traced.Rule(), traced.Seed());
        QVERIFY(sheet.calls.Counts() == traced.Counts());
        // The node counts are compared first, so the indexing below stays in range for both trees.
        QCOMPARE(sheet.calls.Nodes().size(), traced.Nodes().size());
        for (std::size_t k = 0; k < traced.Nodes().size(); ++k) {
            const trace::Call& mine = sheet.calls.Nodes()[k];
            const trace::Call& theirs = traced.Nodes()[k];
            QCOMPARE(mine.min, theirs.min);
            QCOMPARE(mine.max, theirs.max);
            QCOMPARE(mine.pivot, theirs.pivot);
            QCOMPARE(mine.afterPartition, theirs.afterPartition);
        }
    }

    // The task of the favourable preset fits on one page; the solution takes the next.
    void favourableSheetHasTwoPages() {
        // The page count, a second page that starts with "Lösung" and the footer "Seite 1 von 2"
        // on the task together confirm that the task and the solution each fill exactly one page.
        TestWindow w;
        menBearbeitenGuenstigeDaten_Click(*w);
        const QString path = w.folder.filePath(u"blatt.pdf"_s);
        const Sections text = WorksheetText(*w, path);
        QCOMPARE(PdfPages(path), 2);
        QVERIFY(PdfText(path, 2, 2).startsWith(u"Lösung"_s));
        QVERIFY(text.task.contains(u"Seite 1 von 2"_s));
    }

    void withoutSolution() {
        TestWindow w;
        menBearbeitenUnGuenstigeDaten_Click(*w);
        const QString path = w.folder.filePath(u"aufgabe.pdf"_s);
        // When withSolution is false, no "Lösung" line exists, so the whole text lands in the
        // task. Even so, the task still numbers all 29 calls of the unfavourable row.
        const Sections text = WorksheetText(*w, path, false);
        QVERIFY(text.solution.isEmpty());
        QVERIFY(!text.task.contains(u"Vergleiche"_s));
        QCOMPARE(LoneNumbers(text.task), OneTo(29));
        QVERIFY(PdfPages(path) >= 1);
    }

    // The listing is the one on show, with the listing's row numbers.
    void listingOfTheLanguageOnShow() {
        // The callback copies the Pascal language file into the application folder before the
        // window loads its languages, so it appears in the language menu.
        TestWindow w([](const QString& appPath) {
            QFile::copy(QStringLiteral(VELMORAQ_SOURCE_DIR "/assets/languages/Pascal.PLC"),
                        appPath + u"/Pascal.PLC"_s);
        });
        frmVelmoraq& f = *w;
        QCOMPARE(f.SprachNamen.value(1), u"Pascal"_s);
        // Triggering the second language's menu action switches the shown listing to Pascal.
        f.menProgrammTextSprache[1].action()->trigger();
        const Sections text = WorksheetText(f, w.folder.filePath(u"pascal.pdf"_s));
        QVERIFY(text.task.contains(u"Der Programmtext (Pascal)"_s));
        for (int z : {1, 8, 19, 24, 29}) {
            const QString row = f.txtCode[z].Text().simplified();
            const QRegularExpression numbered(
                u"^ *"_s + QString::number(z) + u" +"_s +
                    QRegularExpression::escape(row).replace(u"\\ "_s, u" +"_s),
                QRegularExpression::MultilineOption);
            QVERIFY2(numbered.match(text.task).hasMatch(), qPrintable(row));
        }
    }

    // A long row of a language file wraps on the page; none of its words is lost.
    void longRowsWrap() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QStringList words;
        for (int k = 1; k <= 45; ++k)
            words.append(u"wort%1"_s.arg(k));
        // Forty-five words after a 17-blank indent give row 15 a line too long for the page, which
        // forces a wrap.
        f.txtCode[15].SetText(u"                 "_s + words.join(u' '));
        const QString path = w.folder.filePath(u"lang.pdf"_s);
        const Sections text = WorksheetText(f, path);
        // The word boundaries make sure each word survives whole. A word split across two lines
        // would fail, and wort1 cannot pass by matching inside wort10.
        for (const QString& word : words)
            QVERIFY2(QRegularExpression(u"\\b"_s + word + u"\\b"_s).match(text.task).hasMatch(),
                     qPrintable(word));
        // The last word must still be on page 1, so the wrap does not push the listing onto
        // another page.
        QVERIFY(PdfText(path, 1, 1).contains(u"wort45"_s));
    }

    // Numbers of eleven characters still fit: the boxes and the table go into two lines.
    void widestNumbers() {
        TestWindow w;
        frmVelmoraq& f = *w;
        // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit in an int literal.
        // The row mixes both 32-bit extremes with short numbers, so eleven-character values share
        // the layout with one-character ones.
        f.Daten = {-2147483647 - 1,
                   2147483647,
                   -1234567890,
                   5,
                   0,
                   -7,
                   1999999999,
                   -2000000000,
                   12,
                   13,
                   -2147483647,
                   3,
                   8,
                   2147483646,
                   -1};
        const Sections text = WorksheetText(f, w.folder.filePath(u"breit.pdf"_s));
        for (std::int32_t n : f.Daten)
            QVERIFY2(text.task.contains(QString::number(n)), qPrintable(QString::number(n)));
        // -2000000000 is the eighth of the fifteen numbers, the middle of positions 1 to 15.
        // Either one or three blanks may stand before "Pivot", depending on how the wide line is
        // broken.
        QVERIFY(text.solution.contains(u"QuickSort(1, 15)   Pivot -2000000000"_s) ||
                text.solution.contains(u"QuickSort(1, 15) Pivot -2000000000"_s));
    }

    // The solution's window is never shown, says nothing and leaves files and help alone.
    void solutionRunIsUnseen() {
        // The help file and the file lists of the application and working folders are recorded
        // before the worksheet is made, so any change shows in the comparisons afterwards.
        TestWindow w;
        frmVelmoraq& f = *w;
        const QString helpFile = ui::App::HelpFile;
        const QStringList appFiles = QDir(w.AppPath()).entryList(QDir::Files);
        const QStringList workingFiles = QDir::current().entryList(QDir::Files);
        int shown = 0;
        struct ShowCounter : QObject {
            int& shown;
            explicit ShowCounter(int& count) : shown(count) {}
            // The filter counts Show events of any frmVelmoraq and returns false, so every event
            // still reaches its target.
            bool eventFilter(QObject* object, QEvent* event) override {
                if (event->type() == QEvent::Show && qobject_cast<frmVelmoraq*>(object))
                    ++shown;
                return false;
            }
        } counter(shown);
        // The filter is installed only around WorksheetOf, so only windows shown while the
        // solution is built are counted.
        QApplication::instance()->installEventFilter(&counter);

        const sheet::Worksheet worksheet = WorksheetOf(f);

        QApplication::instance()->removeEventFilter(&counter);
        QCOMPARE(shown, 0);
        // The solution's call count must equal its number of call nodes.
        QCOMPARE(worksheet.calls.Counts().calls, static_cast<int>(worksheet.calls.Nodes().size()));
        QVERIFY(w.messages.empty());
        QCOMPARE(w.ends, 0);
        QCOMPARE(ui::App::HelpFile, helpFile);
        QCOMPARE(QDir(w.AppPath()).entryList(QDir::Files), appFiles);
        QCOMPARE(QDir::current().entryList(QDir::Files), workingFiles);
        // Only the test's own window may remain among the top-level widgets. A second frmVelmoraq
        // would mean the solution's window was left behind.
        int windows = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            windows += qobject_cast<frmVelmoraq*>(widget) != nullptr;
        QCOMPARE(windows, 1);
    }

    // During a run the worksheet is for the numbers the run started with.
    void duringARunTheStartingNumbers() {
        TestWindow w;
        frmVelmoraq& f = *w;
        menBearbeitenUnGuenstigeDaten_Click(f);
        const Row atStart = f.Daten;
        // Stop mark 20 halts the run part way, with Daten already changed from the start.
        f.chkStop[20].SetValue(1);
        cmdSort_Click(f);
        QVERIFY(f.Halt);
        QVERIFY(f.Daten != atStart);
        const Row atStop = f.Daten;
        const trace::RunCounts countsAtStop = f.run.stage.calls.Counts();

        // The worksheet is built while the run is halted.
        const sheet::Worksheet worksheet = WorksheetOf(f);
        // The worksheet uses the row as it was before the run and traces the full 29 calls, not
        // the partial state.
        QVERIFY(std::ranges::equal(worksheet.numbers, atStart));
        QCOMPARE(worksheet.calls.Counts().calls, 29);
        // The solution's run, in a window nobody sees, left the traced run alone.
        QVERIFY(f.run.Running);
        QVERIFY(f.Halt);
        QVERIFY(f.Daten == atStop);
        QCOMPARE(f.run.stage.calls.Counts(), countsAtStop);
        // Clearing the stop and processing events lets the halted run finish. Its final counts
        // must then match the worksheet's.
        f.chkStop[20].SetValue(0);
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);
        QCOMPARE(f.run.stage.calls.Counts(), worksheet.calls.Counts());
    }
};

QTEST_MAIN(WorksheetTest)
#include "test_worksheet.moc"
