// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Expected.h"
#include "support/PdfText.h"

#include "app/BuiltInListing.h"
#include "data/Shuffle.h"
#include "sheet/SheetNumbers.h"
#include "sheet/Worksheet.h"
#include "sheet/WorksheetPages.h"
#include "trace/Solve.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = sheet::Extent::Kind;

QString Joined(const auto& numbers) {
    QStringList texts;
    for (const auto n : numbers)
        texts.append(QString::number(n));
    return texts.join(u' ');
}

// A line of the solution's table as pdftotext reads it, blanks made single: number, min, max,
// pivot, the row after the partition (or why there is none) and the two calls it makes.
QString ExpectedLine(const trace::CallTree& tree, int call) {
    const auto& nodes = tree.Nodes();
    const trace::Call& node = nodes[call];
    QStringList fields = {QString::number(call + 1), QString::number(node.min + 1),
                          QString::number(node.max + 1)};
    fields.append(node.pivot ? QString::number(*node.pivot) : u"–"_s);
    if (node.afterPartition.empty())
        fields.append(node.min > node.max ? u"kein Durchlauf: leerer Bereich"_s
                                          : u"kein Durchlauf: ein Element"_s);
    else
        fields.append(Joined(node.afterPartition));
    QStringList callees;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == call)
            callees.append(u"%1, %2"_s.arg(nodes[i].min + 1).arg(nodes[i].max + 1));
    while (callees.size() < 2)
        callees.append(u"–"_s);
    return (fields + callees).join(u' ');
}

// The lines of the tables in `text` whose first three fields are numbers, blanks made single;
// the head's line of positions is no call.
QStringList TableLines(const QString& text) {
    static const QRegularExpression line(u"^\\s*\\d+\\s+\\d+\\s+\\d+\\s"_s);
    QStringList lines;
    for (const QString& row : text.split(u'\n'))
        if (line.match(row).hasMatch() && !row.contains(u"min, oben"_s))
            lines.append(row.simplified());
    return lines;
}

QList<int> OneTo(int n) {
    QList<int> numbers(n);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

} // namespace

// A sheet asks for the first partition, the first k calls or the whole run, for 5 to 15
// numbers; the task has a blank line per call asked for, the solution the run's own rows.
class WorksheetExtentTest : public QObject {
    Q_OBJECT

private slots:
    void solutionRowsAreTheRun_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("calls");
        for (int count : {5, 7, 10, 15}) {
            QTest::addRow("%d numbers, first partition", count)
                << count << static_cast<int>(Kind::FirstPartition) << 0;
            QTest::addRow("%d numbers, first 3 calls", count)
                << count << static_cast<int>(Kind::FirstCalls) << 3;
            QTest::addRow("%d numbers, more calls than the run makes", count)
                << count << static_cast<int>(Kind::FirstCalls) << 99;
            QTest::addRow("%d numbers, whole run", count)
                << count << static_cast<int>(Kind::WholeRun) << 0;
        }
    }

    void solutionRowsAreTheRun() {
        QFETCH(int, count);
        QFETCH(int, kind);
        QFETCH(int, calls);
        const std::vector<std::int32_t> numbers = sheet::DrawNumbers(
            {count, sheet::NumberRange{1, 99}, static_cast<std::uint64_t>(count)});
        sheet::Worksheet worksheet =
            sheet::MakeWorksheet(numbers, u"Allgemein"_s, BuiltInListing(), true);
        worksheet.extent = {static_cast<Kind>(kind), calls};
        worksheet.seed = 42;
        QTemporaryDir folder;
        const QString path = folder.filePath(u"blatt.pdf"_s);
        QCOMPARE(sheet::WriteWorksheetPdf(path, worksheet), QString());

        const trace::Solution run =
            trace::Solve(numbers, trace::PivotRule::Middle, 0, trace::CallTree::Keep::Calls);
        const int all = static_cast<int>(run.calls.Nodes().size());
        const int asked = kind == static_cast<int>(Kind::FirstPartition) ? 1
                          : kind == static_cast<int>(Kind::FirstCalls)   ? std::min(calls, all)
                                                                         : all;
        QStringList expected;
        for (int call = 0; call < asked; ++call)
            expected.append(ExpectedLine(run.calls, call));

        const QString text = PdfText(path);
        const qsizetype solution = text.indexOf(u"Lösung (Saat 42)"_s);
        QVERIFY(solution > 0);
        const QString task = text.left(solution);
        QVERIFY(task.contains(u"QuickSort(1, %1)"_s.arg(count)));
        QVERIFY(task.simplified().contains(u"Die Zahlen (Saat 42)"_s));
        QVERIFY(task.simplified().contains(Joined(numbers)));
        QCOMPARE(LoneNumbers(task), OneTo(asked));
        QCOMPARE(TableLines(text.mid(solution)), expected);
        // The counts belong to the whole run only.
        QCOMPARE(text.contains(u"Die Zählung"_s),
                 asked == all && kind != static_cast<int>(Kind::FirstPartition));
    }

    // A task table that goes on to a second page is split evenly between the two, so the
    // second page holds more than a few lines; one that fits stays on page 1. Page 1 has room
    // for 16 blank lines beside the listing.
    void taskTableSplitsEvenly_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QList<int>>("linesPerPage");
        QTest::newRow("favourable, 15 calls") << Favourable << QList<int>{15};
        QTest::newRow("unfavourable, 29 calls") << Unfavourable << QList<int>{15, 14};
        QTest::newRow("worst case, 29 calls") << WorstCase << QList<int>{15, 14};
    }

    void taskTableSplitsEvenly() {
        QFETCH(Numbers, numbers);
        QFETCH(QList<int>, linesPerPage);
        const std::vector<std::int32_t> row(numbers.begin(), numbers.end());
        const sheet::Worksheet worksheet =
            sheet::MakeWorksheet(row, u"Allgemein"_s, BuiltInListing(), false);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"aufgabe.pdf"_s);
        QCOMPARE(sheet::WriteWorksheetPdf(path, worksheet), QString());
        QCOMPARE(PdfPages(path), static_cast<int>(linesPerPage.size()));
        QList<int> lines;
        for (int page = 1; page <= linesPerPage.size(); ++page)
            lines.append(static_cast<int>(LoneNumbers(PdfText(path, page, page)).size()));
        QCOMPARE(lines, linesPerPage);
        QCOMPARE(LoneNumbers(PdfText(path)),
                 OneTo(static_cast<int>(worksheet.calls.Nodes().size())));
    }

    // Without a range the numbers are 1001 onwards, shuffled as the window shuffles its row;
    // with one they are different numbers of the range.
    void drawnNumbers_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("15, no range") << 15 << 0 << -1;
        QTest::newRow("5, no range") << 5 << 0 << -1;
        QTest::newRow("7 of 1-99") << 7 << 1 << 99;
        QTest::newRow("10 of exactly ten") << 10 << -4 << 5;
        QTest::newRow("15 of the whole 32-bit range")
            << 15 << std::numeric_limits<std::int32_t>::min()
            << std::numeric_limits<std::int32_t>::max();
    }

    void drawnNumbers() {
        QFETCH(int, count);
        QFETCH(int, low);
        QFETCH(int, high);
        std::optional<sheet::NumberRange> range;
        if (low <= high)
            range = sheet::NumberRange{low, high};
        for (std::uint64_t seed : {0ULL, 3ULL, 20240611ULL}) {
            const std::vector<std::int32_t> numbers = sheet::DrawNumbers({count, range, seed});
            QCOMPARE(sheet::DrawNumbers({count, range, seed}), numbers);
            QCOMPARE(static_cast<int>(numbers.size()), count);
            QCOMPARE(std::set<std::int32_t>(numbers.begin(), numbers.end()).size(), numbers.size());
            const auto [least, most] = std::minmax_element(numbers.begin(), numbers.end());
            QVERIFY(*least >= (range ? low : 1001));
            QVERIFY(*most <= (range ? high : 1000 + count));
        }
        if (count == 15 && !range) {
            std::array<std::int32_t, 15> row{};
            std::iota(row.begin(), row.end(), 1001);
            Shuffle(row, 20240611);
            QVERIFY(std::ranges::equal(sheet::DrawNumbers({15, std::nullopt, 20240611}), row));
        }
    }
};

QTEST_MAIN(WorksheetExtentTest)
#include "test_worksheet_extent.moc"
