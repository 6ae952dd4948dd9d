// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/WorstCase.h"

#include "experiment/Series.h"
#include "trace/Solve.h"

#include <algorithm>
#include <compare>
#include <numeric>
#include <random>

namespace experiment {

namespace {

using Row = std::vector<std::int32_t>;

// The numbers of a found row: 1001 … 1000 + n, as the main window shows them.
constexpr std::int32_t FirstNumber = 1001;

// The adversary's values: frozen low numbers count up from 1, frozen high ones down from
// HighTop, and gas number k is GasBottom + k, between both and in the order of its place.
constexpr std::int32_t GasBottom = 1000;
constexpr std::int32_t HighTop = 9000;

// Runs of the local search at n = 15 (about 60 µs each); fewer for small n.
constexpr long long MostRuns = 25000;
// Runs without a better row after which the search starts again from the best one.
constexpr int StuckRuns = 700;
// Random exchanges that shake the best row loose for a fresh start.
constexpr int KickExchanges = 3;
// Fresh starts in a row that found no better row, after which the search ends.
constexpr int FruitlessStarts = 6;

// What makes a row worse for the rule: more comparisons, then deeper calls.
struct Score {
    int comparisons = 0;
    int depth = 0;
    auto operator<=>(const Score&) const = default;
};

trace::RunCounts CountsOf(const Row& row, trace::PivotRule rule) {
    return trace::Solve(row, rule, 0, trace::CallTree::Keep::CountsOnly).calls.Counts();
}

Score ScoreOf(const trace::RunCounts& counts) {
    return {counts.comparisons, counts.deepest};
}

// The same order with the numbers 1001 … 1000 + n.
Row Ranked(const Row& row) {
    std::vector<std::size_t> places(row.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    std::sort(places.begin(), places.end(),
              [&row](std::size_t a, std::size_t b) { return row[a] < row[b]; });
    Row ranked(row.size());
    for (std::size_t rank = 0; rank < places.size(); ++rank)
        ranked[places[rank]] = FirstNumber + static_cast<std::int32_t>(rank);
    return ranked;
}

// Where the adversary freezes a pivot: at the low end, at the high end, or turn about.
enum class Freeze { Low, High, Alternate };

// The place (in the original row) of the first gas number a call chose as its pivot, or -1.
int FirstGasPivot(const Row& row, trace::PivotRule rule) {
    const trace::Solution run = trace::Solve(row, rule, 0);
    for (const trace::Call& call : run.calls.Nodes())
        if (call.pivot && *call.pivot >= GasBottom &&
            *call.pivot < GasBottom + static_cast<std::int32_t>(row.size()))
            return *call.pivot - GasBottom;
    return -1;
}

// McIlroy's adversary on the engine: freeze each gas pivot as it is chosen, run again.
Row AdversaryRow(trace::PivotRule rule, int n, Freeze freeze) {
    Row row(static_cast<std::size_t>(n));
    std::iota(row.begin(), row.end(), GasBottom);
    std::int32_t low = 1;
    std::int32_t high = HighTop;
    for (int step = 0; step < n; ++step) {
        const int place = FirstGasPivot(row, rule);
        if (place < 0)
            break;
        const bool atLow = freeze == Freeze::Low || (freeze == Freeze::Alternate && step % 2 == 0);
        row[static_cast<std::size_t>(place)] = atLow ? low++ : high--;
    }
    return Ranked(row);
}

Row Ascending(int n) {
    Row row(static_cast<std::size_t>(n));
    std::iota(row.begin(), row.end(), FirstNumber);
    return row;
}

// The rows the local search starts from: the adversary's rows against the rule itself and
// against the rules that take a fixed place. "Median aus drei" looks at those very places, and
// its own adversary leaves two numbers a call (pivot the second smallest), so a row made
// against one of them is the better start there.
std::vector<Row> StartRows(trace::PivotRule rule, int n) {
    std::vector<Row> rows;
    for (const trace::PivotRule against :
         {rule, trace::PivotRule::Middle, trace::PivotRule::First, trace::PivotRule::Last})
        for (const Freeze freeze : {Freeze::Low, Freeze::High, Freeze::Alternate})
            rows.push_back(AdversaryRow(against, n, freeze));
    if (rule == trace::PivotRule::Middle && n == LargestWorstSize)
        rows.push_back(MiddleWorstPreset());
    rows.push_back(Ascending(n));
    rows.push_back(Row(rows.back().rbegin(), rows.back().rend()));
    return rows;
}

long long RunsFor(int n) {
    long long permutations = 1;
    for (int k = 2; k <= n && permutations < MostRuns; ++k)
        permutations *= k;
    return std::min(MostRuns, 20 * permutations);
}

// A local search over the orders of one row, every row scored by the engine.
class Climb {
public:
    Climb(trace::PivotRule rule, std::uint32_t seed, const std::function<bool()>& cancelled)
        : rule_(rule), random_(seed), cancelled_(cancelled) {}

    // Scores a row and keeps it if it is the worst so far.
    Score Try(const Row& row) {
        ++runs_;
        const trace::RunCounts counts = CountsOf(row, rule_);
        const Score score = ScoreOf(counts);
        if (best_.numbers.empty() || score > ScoreOf(best_.counts))
            best_ = {row, counts};
        return score;
    }

    void Run(long long runs) {
        Row current = best_.numbers;
        Score score = ScoreOf(best_.counts);
        int stuck = 0;
        int fruitless = 0;
        Score bestBefore = score;
        while (runs_ < runs && fruitless < FruitlessStarts && !Cancelled()) {
            Row changed = Changed(current);
            const Score changedScore = Try(changed);
            stuck = changedScore > score ? 0 : stuck + 1;
            if (changedScore >= score) {
                current = std::move(changed);
                score = changedScore;
            }
            if (stuck >= StuckRuns) {
                fruitless = ScoreOf(best_.counts) > bestBefore ? 0 : fruitless + 1;
                bestBefore = ScoreOf(best_.counts);
                current = Shaken(best_.numbers);
                score = Try(current);
                stuck = 0;
            }
        }
    }

    bool Cancelled() const { return cancelled_ && cancelled_(); }
    const WorstRow& Best() const { return best_; }

private:
    std::size_t Place(std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
    }

    // Exchanges two numbers, or moves one number to another place.
    Row Changed(Row row) {
        const std::size_t from = Place(row.size());
        std::size_t to = Place(row.size() - 1);
        to += to >= from ? 1 : 0;
        if (random_() % 2 == 0)
            std::swap(row[from], row[to]);
        else if (from < to)
            std::rotate(row.begin() + from, row.begin() + from + 1, row.begin() + to + 1);
        else
            std::rotate(row.begin() + to, row.begin() + from, row.begin() + from + 1);
        return row;
    }

    Row Shaken(Row row) {
        for (int k = 0; k < KickExchanges; ++k)
            std::swap(row[Place(row.size())], row[Place(row.size())]);
        return row;
    }

    trace::PivotRule rule_;
    std::mt19937 random_;
    const std::function<bool()>& cancelled_;
    long long runs_ = 0;
    WorstRow best_;
};

} // namespace

const std::vector<std::int32_t>& MiddleWorstPreset() {
    static const Row preset{1013, 1010, 1011, 1005, 1007, 1002, 1001, 1015,
                            1008, 1009, 1004, 1003, 1012, 1006, 1014};
    return preset;
}

WorstRow SearchWorst(trace::PivotRule rule, int n, std::uint32_t seed,
                     const std::function<bool()>& cancelled) {
    n = std::clamp(n, SmallestWorstSize, LargestWorstSize);
    Climb climb(rule, seed, cancelled);
    for (const Row& row : StartRows(rule, n))
        climb.Try(row);
    climb.Run(RunsFor(n));
    return climb.Best();
}

std::vector<std::int32_t> WorstRowOf(trace::PivotRule rule, int n, std::uint32_t seed) {
    if (rule == trace::PivotRule::Middle && n == LargestWorstSize)
        return MiddleWorstPreset();
    return SearchWorst(rule, n, seed).numbers;
}

SeedSpread SpreadOverSeeds(const std::vector<std::int32_t>& numbers, int seeds,
                           std::uint32_t firstSeed) {
    std::vector<RowFigures> figures;
    for (int k = 0; k < seeds; ++k)
        figures.push_back(MeasureRow(numbers, trace::PivotRule::Random,
                                     firstSeed + static_cast<std::uint32_t>(k)));
    const SeriesLine line = Summarise(trace::PivotRule::Random, RowKind::Random,
                                      static_cast<int>(numbers.size()), figures);
    return {line.rows, line.comparisons, line.swaps, line.calls, line.depth};
}

} // namespace experiment
