// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine without a window: the counts of every pivot rule against a plain Quicksort written
// here, the acceptance figures, reproducible random pivots, deep recursion and the link to Qt
// Widgets that must not exist.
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

struct Counts {
    int comparisons = 0;
    int swaps = 0;
    int calls = 0;
    int deepest = 0;
    bool operator==(const Counts&) const = default;
};

char* toString(const Counts& c) {
    return QTest::toString(QStringLiteral("%1 / %2 / %3 / %4")
                               .arg(c.comparisons)
                               .arg(c.swaps)
                               .arg(c.calls)
                               .arg(c.deepest));
}

// Hoare's partition as the listing has it, on a plain vector: the reference the engine must
// match. A comparison is one test of a search loop's condition; equal values are not swapped.
class PlainQuicksort {
public:
    PlainQuicksort(PivotRule rule, std::uint32_t seed) : rule_(rule), random_(seed) {}

    Counts Sort(Row& row) {
        Sort(row, 0, static_cast<int>(row.size()) - 1, 1);
        return counts_;
    }

private:
    // Median of the first, middle and last value; ties: the middle place, then the first.
    static int MedianPlace(const Row& d, int min, int max) {
        const int mid = (min + max) / 2;
        const auto below = [&](int place) {
            int smaller = 0, larger = 0;
            for (int other : {min, mid, max}) {
                smaller += d[other] < d[place];
                larger += d[other] > d[place];
            }
            return smaller <= 1 && larger <= 1;
        };
        for (int place : {mid, min, max})
            if (below(place))
                return place;
        return mid;
    }

    int Place(const Row& d, int min, int max) {
        switch (rule_) {
        case PivotRule::First:
            return min;
        case PivotRule::Last:
            return max;
        case PivotRule::MedianOfThree:
            return MedianPlace(d, min, max);
        case PivotRule::Random: {
            // Rejection on the generator's 2^32 outcomes, as the program promises its seeds.
            const std::uint64_t n = std::uint64_t(max - min) + 1;
            const std::uint64_t limit = (std::uint64_t(1) << 32) / n * n;
            std::uint64_t draw;
            do
                draw = random_();
            while (draw >= limit);
            return min + int(draw % n);
        }
        case PivotRule::Middle:
            break;
        }
        return (min + max) / 2;
    }

    void Sort(Row& d, int min, int max, int depth) {
        counts_.calls += 1;
        counts_.deepest = std::max(counts_.deepest, depth);
        if (min >= max)
            return;
        const std::int32_t pivot = d[Place(d, min, max)];
        int unten = min, oben = max;
        while (unten <= oben) {
            while (++counts_.comparisons, d[unten] < pivot)
                ++unten;
            while (++counts_.comparisons, d[oben] > pivot)
                --oben;
            if (unten <= oben) {
                if (d[unten] != d[oben]) {
                    std::swap(d[unten], d[oben]);
                    ++counts_.swaps;
                }
                ++unten;
                --oben;
            }
        }
        Sort(d, min, oben, depth + 1);
        Sort(d, unten, max, depth + 1);
    }

    PivotRule rule_;
    std::mt19937 random_;
    Counts counts_;
};

Counts CountsOf(const trace::CallTree& calls) {
    const trace::RunCounts& c = calls.Counts();
    return {c.comparisons, c.swaps, c.calls, c.deepest};
}

Row Ascending(int n, std::int32_t first) {
    Row row(static_cast<std::size_t>(n));
    std::iota(row.begin(), row.end(), first);
    return row;
}

const Row Favourable{1015, 1014, 1013, 1012, 1011, 1010, 1009, 1008,
                     1007, 1006, 1005, 1004, 1003, 1002, 1001};
const Row Unfavourable{1007, 1001, 1002, 1003, 1004, 1005, 1006, 1015,
                       1008, 1009, 1010, 1011, 1012, 1013, 1014};
const Row WorstCase{1013, 1010, 1011, 1005, 1007, 1002, 1001, 1015,
                    1008, 1009, 1004, 1003, 1012, 1006, 1014};

Row Rotated() {
    Row row = Ascending(14, 1002);
    row.push_back(1001);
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
        const struct {
            const char* name;
            Row row;
            std::array<Counts, 4> counts;
        } table[] = {
            {"favourable",
             Favourable,
             {{{48, 7, 15, 4}, {140, 7, 29, 15}, {140, 7, 29, 15}, {48, 7, 15, 4}}}},
            {"ascending",
             Ascending(15, 1001),
             {{{48, 0, 15, 4}, {133, 0, 29, 15}, {133, 0, 29, 15}, {48, 0, 15, 4}}}},
            {"unfavourable",
             Unfavourable,
             {{{82, 13, 29, 7}, {102, 13, 29, 10}, {142, 13, 29, 15}, {97, 13, 29, 8}}}},
            {"worst case",
             WorstCase,
             {{{144, 13, 29, 15}, {81, 19, 29, 8}, {97, 15, 29, 9}, {87, 15, 27, 7}}}},
            {"rotated",
             Rotated(),
             {{{71, 14, 29, 5}, {145, 14, 29, 15}, {145, 14, 29, 15}, {145, 14, 29, 15}}}},
        };
        const PivotRule rules[] = {PivotRule::Middle, PivotRule::First, PivotRule::Last,
                                   PivotRule::MedianOfThree};
        for (const auto& entry : table)
            for (std::size_t r = 0; r < 4; ++r)
                QTest::addRow("%s, %s", entry.name,
                              qPrintable(trace::NamesOf(rules[r]).description))
                    << entry.row << rules[r] << entry.counts[r];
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
                 Row row = Ascending(500, 1);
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
        const Row row = WorstCase;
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
        const Row row = Ascending(10000, 1);
        const trace::Solution solution =
            trace::Solve(row, PivotRule::First, 0, trace::CallTree::Keep::CountsOnly);
        QCOMPARE(solution.calls.Counts().deepest, 10000);
        QCOMPARE(solution.sorted, row);
    }

    // The calls of a traced solution: each call's numbers after its partition.
    void partitionsAreRecorded() {
        const trace::Solution solution = trace::Solve(Unfavourable, PivotRule::Middle, 0);
        const trace::Call& top = solution.calls.Nodes().front();
        QCOMPARE(top.min, 0);
        QCOMPARE(top.max, 14);
        QCOMPARE(top.pivot, std::optional<std::int32_t>(1015));
        QCOMPARE(top.afterPartition.size(), qsizetype(15));
        QCOMPARE(top.afterPartition.back(), 1015);
        for (const trace::Call& call : solution.calls.Nodes())
            QCOMPARE(call.afterPartition.empty(), call.min >= call.max);
        const trace::Solution last = trace::Solve(Unfavourable, PivotRule::Last, 0);
        for (const trace::Call& call : last.calls.Nodes())
            if (call.pivot)
                QCOMPARE(call.pivotPlace, call.max);
    }
};

QTEST_GUILESS_MAIN(EngineTest)
#include "test_engine.moc"
