// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Series of experiments without a window: the kinds of rows, the spread of the counts, the
// acceptance figures and the known means through a series, sorted rows against the plain
// Quicksort of the tests, the same result on any number of threads, and which lines are
// quadratic.
#include "experiment/Cost.h"
#include "experiment/Series.h"
#include "experiment/WorstCase.h"
#include "support/AcceptanceFigures.h"

#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

using experiment::RowKind;
using experiment::SeriesLine;
using experiment::Spread;
using trace::PivotRule;

Q_DECLARE_METATYPE(PivotRule)
Q_DECLARE_METATYPE(RowKind)
Q_DECLARE_METATYPE(std::vector<long long>)
Q_DECLARE_METATYPE(Spread)

namespace {

// Every count of a line is `expected` in each of its `rows` rows, as it is for a line of one.
void CompareAlike(const SeriesLine& line, const plain::Counts& expected, int rows = 1) {
    const auto exactly = [](int value) {
        return Spread{value, double(value), double(value), value};
    };
    QCOMPARE(line.rows, rows);
    QCOMPARE(line.comparisons, exactly(expected.comparisons));
    QCOMPARE(line.swaps, exactly(expected.swaps));
    QCOMPARE(line.calls, exactly(expected.calls));
    QCOMPARE(line.depth, exactly(expected.deepest));
}

} // namespace

namespace experiment {
char* toString(const Spread& s) {
    return QTest::toString(
        QStringLiteral("%1 / %2 / %3 / %4").arg(s.min).arg(s.median).arg(s.mean).arg(s.max));
}
} // namespace experiment

class ExperimentTest : public QObject {
    Q_OBJECT

private slots:
    // Minimum, median (of an even count: the mean of the two middle values), mean and maximum.
    void spread_data() {
        QTest::addColumn<std::vector<long long>>("values");
        QTest::addColumn<Spread>("expected");
        QTest::newRow("none") << std::vector<long long>{} << Spread{};
        QTest::newRow("one") << std::vector<long long>{48} << Spread{48, 48, 48, 48};
        QTest::newRow("two") << std::vector<long long>{140, 133} << Spread{133, 136.5, 136.5, 140};
        QTest::newRow("odd, unsorted")
            << std::vector<long long>{9, 1, 100, 4, 6} << Spread{1, 6, 24, 100};
        QTest::newRow("even, unsorted, repeated")
            << std::vector<long long>{7, 3, 3, 10, 1, 8} << Spread{1, 5, 32.0 / 6.0, 10};
        QTest::newRow("even, middle values equal")
            << std::vector<long long>{2, 5, 5, 9} << Spread{2, 5, 5.25, 9};
    }

    void spread() {
        QFETCH(std::vector<long long>, values);
        QFETCH(Spread, expected);
        QCOMPARE(experiment::SpreadOf(values), expected);
    }

    // Each kind makes the row it describes, and the same row again for the same arguments.
    void rowKinds_data() {
        QTest::addColumn<RowKind>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<plain::Row>("expected");
        QTest::newRow("aufsteigend") << RowKind::Ascending << 5 << plain::Row{1, 2, 3, 4, 5};
        QTest::newRow("absteigend") << RowKind::Descending << 5 << plain::Row{5, 4, 3, 2, 1};
        QTest::newRow("gleich") << RowKind::AllEqual << 4 << plain::Row{1, 1, 1, 1};
        QTest::newRow("orgelpfeife, odd")
            << RowKind::OrganPipe << 7 << plain::Row{1, 2, 3, 4, 3, 2, 1};
        QTest::newRow("orgelpfeife, even")
            << RowKind::OrganPipe << 6 << plain::Row{1, 2, 3, 3, 2, 1};
        QTest::newRow("one number") << RowKind::Random << 1 << plain::Row{1};
    }

    void rowKinds() {
        QFETCH(RowKind, kind);
        QFETCH(int, n);
        QFETCH(plain::Row, expected);
        QCOMPARE(experiment::MakeRow(kind, n, 7, 3), expected);
        QCOMPARE(experiment::RowKindOfKey(experiment::NamesOf(kind).key), kind);
    }

    // Random rows are 1 … n in many orders, few values only 1 … 5; both follow their seed.
    void drawnRows() {
        std::set<plain::Row> orders;
        for (int index = 0; index < 200; ++index) {
            plain::Row row = experiment::MakeRow(RowKind::Random, 15, 2026, index);
            QCOMPARE(row, experiment::MakeRow(RowKind::Random, 15, 2026, index));
            orders.insert(row);
            std::sort(row.begin(), row.end());
            QCOMPARE(row, experiment::MakeRow(RowKind::Ascending, 15, 0, 0));
            const plain::Row few = experiment::MakeRow(RowKind::FewValues, 40, 2026, index);
            QVERIFY(std::all_of(few.begin(), few.end(), [](int v) { return v >= 1 && v <= 5; }));
            QCOMPARE(std::set<int>(few.begin(), few.end()).size(), std::size_t(5));
        }
        QCOMPARE(orders.size(), std::size_t(200));
        QVERIFY(experiment::MakeRow(RowKind::Random, 15, 2026, 0) !=
                experiment::MakeRow(RowKind::Random, 15, 2027, 0));
    }

    // The figures of the help come out of a series of one row: through its kinds where a kind
    // makes the row (sorted either way round), through the measuring of one row otherwise.
    void acceptanceFigures_data() {
        QTest::addColumn<plain::Row>("row");
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<plain::Counts>("expected");
        QTest::addColumn<bool>("madeByAKind");
        for (const acceptance::Figures& entry : acceptance::Table())
            for (std::size_t r = 0; r < acceptance::Rules.size(); ++r)
                QTest::addRow("%s, %s", entry.name,
                              qPrintable(trace::NamesOf(acceptance::Rules[r]).key))
                    << entry.row << acceptance::Rules[r] << entry.counts[r]
                    << (std::is_sorted(entry.row.begin(), entry.row.end()) ||
                        std::is_sorted(entry.row.rbegin(), entry.row.rend()));
    }

    void acceptanceFigures() {
        QFETCH(plain::Row, row);
        QFETCH(PivotRule, rule);
        QFETCH(plain::Counts, expected);
        QFETCH(bool, madeByAKind);
        CompareAlike(experiment::Summarise(rule, RowKind::Random, 15,
                                           {experiment::MeasureRow(row, rule, 0)}),
                     expected);
        bool made = false;
        for (const RowKind kind : {RowKind::Ascending, RowKind::Descending}) {
            // The presets are 1001 … 1015 where the kinds are 1 … 15.
            plain::Row kindRow = experiment::MakeRow(kind, 15, 99, 0);
            for (std::int32_t& value : kindRow)
                value += 1000;
            if (kindRow != row)
                continue;
            made = true;
            CompareAlike(experiment::RunLine(rule, kind, 15, 1, 99, QThreadPool::globalInstance()),
                         expected);
        }
        QCOMPARE(made, madeByAKind);
    }

    // 10,000 random rows of 15 distinct numbers: the means known for each rule.
    void meansOfRandomRows_data() {
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<double>("mean");
        QTest::newRow("mitte") << PivotRule::Middle << 74.5;
        QTest::newRow("erstes") << PivotRule::First << 87.5;
        QTest::newRow("letztes") << PivotRule::Last << 87.5;
        QTest::newRow("median3") << PivotRule::MedianOfThree << 73.1;
    }

    void meansOfRandomRows() {
        QFETCH(PivotRule, rule);
        QFETCH(double, mean);
        const SeriesLine line = experiment::RunLine(rule, RowKind::Random, 15, 10000, 20261213,
                                                    QThreadPool::globalInstance());
        QCOMPARE(line.rows, 10000);
        QVERIFY2(std::abs(line.comparisons.mean - mean) <= 1.0,
                 qPrintable(QString::number(line.comparisons.mean)));
        QVERIFY(line.comparisons.min <= line.comparisons.median);
        QVERIFY(line.comparisons.median <= line.comparisons.max);
    }

    // Ascending rows of 1,000: "Erstes" splits off one number a call (about n²/2), "Mitte"
    // halves (about n·log₂n); exactly what the plain Quicksort counts.
    void ascendingThousand_data() {
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        const double n = 1000;
        QTest::newRow("erstes") << PivotRule::First << 0.5 * n * n << 0.51 * n * n;
        QTest::newRow("mitte") << PivotRule::Middle << 0.8 * n * std::log2(n)
                               << 1.1 * n * std::log2(n);
    }

    void ascendingThousand() {
        QFETCH(PivotRule, rule);
        QFETCH(double, low);
        QFETCH(double, high);
        plain::Row row = experiment::MakeRow(RowKind::Ascending, 1000, 0, 0);
        const plain::Counts expected = plain::PlainQuicksort(rule, 0).Sort(row);
        CompareAlike(experiment::RunLine(rule, RowKind::Ascending, 1000, 1, 5,
                                         QThreadPool::globalInstance()),
                     expected);
        QVERIFY2(expected.comparisons >= low && expected.comparisons <= high,
                 qPrintable(QString::number(expected.comparisons)));
    }

    // A line of the kind "schlechtester" runs the rule's worst row in each of its rows: every
    // count the same, the plain Quicksort's count of that row.
    void worstLine_data() {
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<int>("n");
        QTest::newRow("mitte, the preset") << PivotRule::Middle << 15;
        QTest::newRow("mitte, searched") << PivotRule::Middle << 8;
        QTest::newRow("median3") << PivotRule::MedianOfThree << 15;
    }

    void worstLine() {
        QFETCH(PivotRule, rule);
        QFETCH(int, n);
        QCOMPARE(experiment::RowKindOfKey(QStringLiteral("schlechtester")), RowKind::Worst);
        plain::Row row = experiment::WorstRowOf(rule, n, 31);
        const plain::Counts expected = plain::PlainQuicksort(rule, 0).Sort(row);
        const SeriesLine line =
            experiment::RunLine(rule, RowKind::Worst, n, 4, 31, QThreadPool::globalInstance());
        QCOMPARE(line.kind, RowKind::Worst);
        CompareAlike(line, expected, 4);
        QCOMPARE(expected.deepest, n);
        QVERIFY(experiment::IsQuadratic(rule, RowKind::Worst));
    }

    // Lines in the order rule, kind, size; the same figures on one thread as on four, and
    // the same again for the same seed.
    void sameResultOnAnyThreads() {
        const experiment::SeriesPlan plan{{PivotRule::Random, PivotRule::First},
                                          {RowKind::Random, RowKind::FewValues, RowKind::OrganPipe},
                                          {15, 60},
                                          200,
                                          4711};
        QThreadPool one;
        one.setMaxThreadCount(1);
        QThreadPool four;
        four.setMaxThreadCount(4);
        const std::vector<SeriesLine> lines = experiment::RunSeries(plan, &one);
        QCOMPARE(lines.size(), std::size_t(12));
        QCOMPARE(experiment::RunSeries(plan, &four), lines);
        std::size_t k = 0;
        for (const PivotRule rule : plan.rules)
            for (const RowKind kind : plan.kinds)
                for (const int n : plan.sizes) {
                    QCOMPARE(lines[k].rule, rule);
                    QCOMPARE(lines[k].kind, kind);
                    QCOMPARE(lines[k].n, n);
                    QCOMPARE(lines[k++].rows, 200);
                }
        experiment::SeriesPlan other = plan;
        other.seed = 4712;
        QVERIFY(experiment::RunSeries(other, &four) != lines);
    }

    // With a control the series hands each line over as it is finished, the same lines as
    // without, and its work adds up to the plan's; cancelled, it hands over nothing more.
    void seriesWithControl() {
        const experiment::SeriesPlan plan{{PivotRule::Middle, PivotRule::First},
                                          {RowKind::Random, RowKind::Ascending},
                                          {10, 40},
                                          50,
                                          9};
        QThreadPool* pool = QThreadPool::globalInstance();
        experiment::SeriesControl control;
        std::vector<SeriesLine> handed;
        experiment::RunSeries(plan, pool, control,
                              [&handed](const SeriesLine& line) { handed.push_back(line); });
        QCOMPARE(handed, experiment::RunSeries(plan, pool));
        // 50 rows each of 10·log₂10 and 40·log₂40 on random rows, of 45 and 780 on ascending
        // ones for "Erstes".
        const double work = 50 * (3 * 10 * std::log2(10.0) + 3 * 40 * std::log2(40.0) + 45 + 780);
        QVERIFY(std::abs(experiment::SeriesWork(plan) - work) < 1e-6);
        QVERIFY(std::abs(control.workDone.load() - work) < 1e-6);

        experiment::SeriesControl cancelled;
        cancelled.cancelled = true;
        handed.clear();
        experiment::RunSeries(plan, pool, cancelled,
                              [&handed](const SeriesLine& line) { handed.push_back(line); });
        QVERIFY(handed.empty());
        QCOMPARE(cancelled.workDone.load(), 0.0);
        QVERIFY(
            !experiment::RunLine(PivotRule::Middle, RowKind::Random, 10, 5, 1, pool, cancelled));
    }

    // The lines called quadratic are those whose comparisons grow fourfold when n doubles;
    // all others grow little more than twofold.
    void quadraticLines_data() {
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<RowKind>("kind");
        // The worst row exists for 15 numbers at most; its line is quadratic by its making.
        for (const trace::PivotRuleNames& rule : trace::PivotRules())
            for (const experiment::RowKindNames& kind : experiment::RowKinds())
                if (kind.kind != RowKind::Worst)
                    QTest::addRow("%s, %s", qPrintable(rule.key), qPrintable(kind.key))
                        << rule.rule << kind.kind;
    }

    void quadraticLines() {
        QFETCH(PivotRule, rule);
        QFETCH(RowKind, kind);
        QThreadPool* pool = QThreadPool::globalInstance();
        const double small = experiment::RunLine(rule, kind, 500, 2, 3, pool).comparisons.mean;
        const double large = experiment::RunLine(rule, kind, 1000, 2, 3, pool).comparisons.mean;
        const double growth = large / small;
        QVERIFY2(experiment::IsQuadratic(rule, kind) ? growth > 3.5 : growth < 2.8,
                 qPrintable(QString::number(growth)));
    }
};

QTEST_GUILESS_MAIN(ExperimentTest)
#include "test_experiment.moc"
