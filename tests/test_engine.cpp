// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine without a window: the counts of every pivot rule against the plain Quicksort of the
// tests, the acceptance figures, reproducible random pivots, deep recursion and the link to Qt
// Widgets that must not exist.
#include "support/AcceptanceFigures.h"
#include "trace/Solve.h"

#include <QTest>
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

using trace::PivotRule;
using Row = std::vector<std::int32_t>;

Q_DECLARE_METATYPE(PivotRule)

namespace {

using plain::Counts;
using plain::PlainQuicksort;

Counts CountsOf(const trace::CallTree& calls) {
    const trace::RunCounts& c = calls.Counts();
    return {c.comparisons, c.swaps, c.calls, c.deepest};
}

Row AscendingFrom(int n, std::int32_t first) {
    Row row(static_cast<std::size_t>(n));
    std::iota(row.begin(), row.end(), first);
    return row;
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT

private slots:
    // The figures teachers find in the help: comparisons / swaps / calls / deepest depth.
    void acceptanceFigures_data() {
        QTest::addColumn<Row>("row");
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<Counts>("expected");
        for (const acceptance::Figures& entry : acceptance::Table())
            for (std::size_t r = 0; r < acceptance::Rules.size(); ++r)
                QTest::addRow("%s, %s", entry.name,
                              qPrintable(trace::NamesOf(acceptance::Rules[r]).description))
                    << entry.row << acceptance::Rules[r] << entry.counts[r];
    }

    void acceptanceFigures() {
        QFETCH(Row, row);
        QFETCH(PivotRule, rule);
        QFETCH(Counts, expected);
        const trace::Solution solution = trace::Solve(row, rule, 0);
        QCOMPARE(CountsOf(solution.calls), expected);
        Row plain = row;
        QCOMPARE(PlainQuicksort(rule, 0).Sort(plain), expected);
        QCOMPARE(solution.sorted, plain);
    }

    // Every rule on rows of many kinds and sizes: the same counts as the plain sort, the
    // same result, and the calls that keep everything count like the counting run.
    void matchesThePlainSort_data() {
        QTest::addColumn<Row>("row");
        QTest::addColumn<PivotRule>("rule");
        std::mt19937 random(20261213);
        const auto randomRow = [&](int n, int spread) {
            Row row(static_cast<std::size_t>(n));
            for (auto& x : row)
                x = std::int32_t(random() % std::uint32_t(spread)) - spread / 2;
            return row;
        };
        const struct {
            const char* name;
            Row row;
        } rows[] = {
            {"one number", {7}},
            {"two in order", {1, 2}},
            {"two reversed", {2, 1}},
            {"all equal", Row(15, 1000)},
            {"extremes", {INT32_MAX, INT32_MIN, 0, INT32_MAX, INT32_MIN}},
            {"15 random", randomRow(15, 2000)},
            {"15 with many equal", randomRow(15, 4)},
            {"1000 random", randomRow(1000, 1000000)},
            {"1000 with many equal", randomRow(1000, 10)},
            {"500 descending",
             [] {
                 Row row = AscendingFrom(500, 1);
                 std::reverse(row.begin(), row.end());
                 return row;
             }()},
        };
        for (const auto& entry : rows)
            for (const auto& names : trace::PivotRules())
                QTest::addRow("%s, %s", entry.name, qPrintable(names.description))
                    << entry.row << names.rule;
    }

    void matchesThePlainSort() {
        QFETCH(Row, row);
        QFETCH(PivotRule, rule);
        const std::uint32_t seed = 4711;
        Row plain = row;
        const Counts expected = PlainQuicksort(rule, seed).Sort(plain);
        const trace::Solution counted =
            trace::Solve(row, rule, seed, trace::CallTree::Keep::CountsOnly);
        QCOMPARE(CountsOf(counted.calls), expected);
        QCOMPARE(counted.sorted, plain);
        QVERIFY(counted.calls.Nodes().empty());
        const trace::Solution traced = trace::Solve(row, rule, seed);
        QCOMPARE(CountsOf(traced.calls), expected);
        QCOMPARE(int(traced.calls.Nodes().size()), expected.calls);
    }

    // "Zufällig" depends on its seed alone: the same seed, the same run; another seed, most
    // likely another run; always sorted.
    void randomPivotsFollowTheirSeed() {
        const Row row = acceptance::RowOf(WorstCase);
        QCOMPARE(CountsOf(trace::Solve(row, PivotRule::Random, 99).calls),
                 CountsOf(trace::Solve(row, PivotRule::Random, 99).calls));
        Row sorted = row;
        std::sort(sorted.begin(), sorted.end());
        QSet<int> comparisons;
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            const trace::Solution solution = trace::Solve(row, PivotRule::Random, seed);
            QCOMPARE(solution.sorted, sorted);
            QCOMPARE(solution.calls.Seed(), seed);
            comparisons.insert(solution.calls.Counts().comparisons);
        }
        QVERIFY(comparisons.size() > 10);
    }

    // The first element of sorted numbers makes every call recurse on all but one: ten
    // thousand nested calls must not use up the machine stack.
    void tenThousandCallsDeep() {
        const Row row = AscendingFrom(10000, 1);
        const trace::Solution solution =
            trace::Solve(row, PivotRule::First, 0, trace::CallTree::Keep::CountsOnly);
        QCOMPARE(solution.calls.Counts().deepest, 10000);
        QCOMPARE(solution.sorted, row);
    }

    // The calls of a traced solution: each call's numbers after its partition.
    void partitionsAreRecorded() {
        const trace::Solution solution =
            trace::Solve(acceptance::RowOf(Unfavourable), PivotRule::Middle, 0);
        const trace::Call& top = solution.calls.Nodes().front();
        QCOMPARE(top.min, 0);
        QCOMPARE(top.max, 14);
        QCOMPARE(top.pivot, std::optional<std::int32_t>(1015));
        QCOMPARE(top.afterPartition.size(), qsizetype(15));
        QCOMPARE(top.afterPartition.back(), 1015);
        for (const trace::Call& call : solution.calls.Nodes())
            QCOMPARE(call.afterPartition.empty(), call.min >= call.max);
        const trace::Solution last =
            trace::Solve(acceptance::RowOf(Unfavourable), PivotRule::Last, 0);
        for (const trace::Call& call : last.calls.Nodes())
            if (call.pivot)
                QCOMPARE(call.pivotPlace, call.max);
    }
};

QTEST_GUILESS_MAIN(EngineTest)
#include "test_engine.moc"
