// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The search for the worst row of a pivot rule, checked against the plain Quicksort of the
// tests: its rows at fifteen numbers, the true maximum over every order of a few numbers, the
// preset for "Mitte", what a cancelled search gives, and the spread of "Zufällig" over seeds.
#include "experiment/Statistics.h"
#include "experiment/WorstCase.h"
#include "support/PlainQuicksort.h"

#include <QTest>
#include <algorithm>
#include <numeric>
#include <utility>

using experiment::Spread;
using trace::PivotRule;

Q_DECLARE_METATYPE(PivotRule)

namespace {

plain::Row Numbers(int n) {
    plain::Row row(static_cast<std::size_t>(n));
    std::iota(row.begin(), row.end(), 1001);
    return row;
}

plain::Counts PlainCounts(plain::Row row, PivotRule rule, std::uint32_t seed = 0) {
    return plain::PlainQuicksort(rule, seed).Sort(row);
}

plain::Counts AsPlain(const trace::RunCounts& counts) {
    return {counts.comparisons, counts.swaps, counts.calls, counts.deepest};
}

// What the search maximises: comparisons, then depth.
std::pair<int, int> Badness(const plain::Counts& counts) {
    return {counts.comparisons, counts.deepest};
}

// A found row is an order of 1001 … 1000 + n, and its counts are the run's.
void CheckFound(const experiment::WorstRow& found, PivotRule rule, int n) {
    plain::Row sorted = found.numbers;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, Numbers(n));
    QCOMPARE(AsPlain(found.counts), PlainCounts(found.numbers, rule));
}

void AddDeterministicRules() {
    QTest::addColumn<PivotRule>("rule");
    for (const PivotRule rule :
         {PivotRule::Middle, PivotRule::First, PivotRule::Last, PivotRule::MedianOfThree})
        QTest::newRow(qPrintable(trace::NamesOf(rule).key)) << rule;
}

} // namespace

class WorstCaseTest : public QObject {
    Q_OBJECT

private slots:
    // At fifteen numbers every rule splits off one number a call: fifteen calls deep and at
    // least 140 comparisons (sorted rows give 133 for "Erstes"). The same seed, the same row.
    void fifteenNumbers_data() { AddDeterministicRules(); }

    void fifteenNumbers() {
        QFETCH(PivotRule, rule);
        const experiment::WorstRow found = experiment::SearchWorst(rule, 15, 11);
        CheckFound(found, rule, 15);
        QCOMPARE(found.counts.deepest, 15);
        QVERIFY2(found.counts.comparisons >= 140,
                 qPrintable(QString::number(found.counts.comparisons)));
        const experiment::WorstRow again = experiment::SearchWorst(rule, 15, 11);
        QCOMPARE(again.numbers, found.numbers);
        QCOMPARE(again.counts, found.counts);
    }

    // For a few numbers every order can be tried: the search reaches the true maximum of
    // comparisons, and among the rows with as many the greatest depth.
    void trueMaximum_data() {
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<int>("n");
        for (const PivotRule rule :
             {PivotRule::Middle, PivotRule::First, PivotRule::Last, PivotRule::MedianOfThree})
            for (const int n : {2, 3, 5, 7})
                QTest::addRow("%s, n = %d", qPrintable(trace::NamesOf(rule).key), n) << rule << n;
    }

    void trueMaximum() {
        QFETCH(PivotRule, rule);
        QFETCH(int, n);
        plain::Row order = Numbers(n);
        std::pair<int, int> worst{0, 0};
        do
            worst = std::max(worst, Badness(PlainCounts(order, rule)));
        while (std::next_permutation(order.begin(), order.end()));

        const experiment::WorstRow found = experiment::SearchWorst(rule, n, 3);
        CheckFound(found, rule, n);
        QCOMPARE(Badness(AsPlain(found.counts)), worst);
    }

    // The kind "schlechtester" takes the preset for "Mitte" at fifteen numbers (144 / 13 / 29 /
    // 15, as the help lists it) and the search's row for everything else.
    void rowOfTheKind() {
        const plain::Row preset{1013, 1010, 1011, 1005, 1007, 1002, 1001, 1015,
                                1008, 1009, 1004, 1003, 1012, 1006, 1014};
        QCOMPARE(experiment::WorstRowOf(PivotRule::Middle, 15, 5), preset);
        QCOMPARE(PlainCounts(preset, PivotRule::Middle), (plain::Counts{144, 13, 29, 15}));
        QCOMPARE(experiment::WorstRowOf(PivotRule::Middle, 9, 5),
                 experiment::SearchWorst(PivotRule::Middle, 9, 5).numbers);
        QCOMPARE(experiment::WorstRowOf(PivotRule::Last, 15, 5),
                 experiment::SearchWorst(PivotRule::Last, 15, 5).numbers);
    }

    // Cancelled at once, the search still gives a whole row with its true counts, no worse than
    // the sorted row.
    void cancelled_data() { AddDeterministicRules(); }

    void cancelled() {
        QFETCH(PivotRule, rule);
        int asked = 0;
        const experiment::WorstRow found = experiment::SearchWorst(rule, 12, 1, [&asked] {
            ++asked;
            return true;
        });
        QVERIFY(asked >= 1);
        CheckFound(found, rule, 12);
        QVERIFY(Badness(AsPlain(found.counts)) >= Badness(PlainCounts(Numbers(12), rule)));
    }

    // "Zufällig": each seed from the first on draws its own pivots; the spread is over their
    // counts, as the plain Quicksort finds them seed by seed.
    void spreadOverSeeds_data() {
        QTest::addColumn<plain::Row>("row");
        QTest::addColumn<int>("seeds");
        QTest::addColumn<std::uint32_t>("firstSeed");
        QTest::newRow("help's example, odd count") << plain::Row{6, 2, 9, 5, 1, 8, 3} << 25 << 7u;
        QTest::newRow("sorted fifteen, even count") << Numbers(15) << 40 << 1000u;
        QTest::newRow("one seed") << plain::Row{3, 1, 2} << 1 << 4294967295u;
    }

    void spreadOverSeeds() {
        QFETCH(plain::Row, row);
        QFETCH(int, seeds);
        QFETCH(std::uint32_t, firstSeed);
        std::vector<long long> comparisons, swaps, calls, depth;
        for (int k = 0; k < seeds; ++k) {
            const plain::Counts counts =
                PlainCounts(row, PivotRule::Random, firstSeed + static_cast<std::uint32_t>(k));
            comparisons.push_back(counts.comparisons);
            swaps.push_back(counts.swaps);
            calls.push_back(counts.calls);
            depth.push_back(counts.deepest);
        }
        const experiment::SeedSpread spread = experiment::SpreadOverSeeds(row, seeds, firstSeed);
        QCOMPARE(spread.seeds, seeds);
        QCOMPARE(spread.comparisons, experiment::SpreadOf(comparisons));
        QCOMPARE(spread.swaps, experiment::SpreadOf(swaps));
        QCOMPARE(spread.calls, experiment::SpreadOf(calls));
        QCOMPARE(spread.depth, experiment::SpreadOf(depth));
        if (seeds > 1)
            QVERIFY2(spread.comparisons.min < spread.comparisons.max,
                     "different seeds draw different pivots");
    }
};

QTEST_GUILESS_MAIN(WorstCaseTest)
#include "test_worst_case.moc"
