// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// "Selbst sortieren" without a window: a learner who takes the traced run's steps retraces it
// marking for marking; a wrong step is refused with an explanation from the run's values, or,
// checked at the end, carried out and found by "Prüfen"; and whatever a learner does, the
// cells stay a permutation of the numbers and the exercise ends.
#include "exercise/Exercise.h"
#include "support/Expected.h"
#include "support/PlainQuicksort.h"
#include "support/ShownStage.h"
#include "trace/RunState.h"
#include "trace/Solve.h"
#include "ui/Pacer.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <random>

using namespace Qt::Literals::StringLiterals;

using exercise::Checking;
using exercise::Exercise;
using exercise::Verdict;
using trace::Branch;
using trace::PivotRule;

Q_DECLARE_METATYPE(PivotRule)
Q_DECLARE_METATYPE(Branch)

// Which branch a learner gets wrong.
using Where = std::function<bool(const trace::Choice&)>;
Q_DECLARE_METATYPE(Where)

namespace {

// The learner: the outcome tried at the waiting branch.
using Pick = std::function<std::int32_t(const Exercise&)>;

// Offers each branch to the exercise and lets the learner act until a step is carried out;
// keeps the markings as a window's timeline does.
class Learner : public trace::Host {
public:
    Learner(RunState& run, Exercise& exercise, PivotRule rule, Pick pick)
        : run_(run), exercise_(exercise), rule_(rule), pick_(std::move(pick)),
          sortedStart_(run.stage.Daten) {
        std::sort(sortedStart_.begin(), sortedStart_.end());
        QObject::connect(&run, &RunState::Marked, &run, [this](int z) {
            timeline.push_back({run_.stage, z, {}});
        });
    }

    bool StopAt(int) const override { return false; }
    bool SingleSteps() const override { return false; }
    bool& Halt() override { return halt_; }
    void Choosing(trace::Choice& choice) override {
        if (!exercise::Asks(choice.branch, rule_))
            return;
        alwaysPermutation = alwaysPermutation && IsPermutation(run_.stage.Daten);
        exercise_.Offer(choice, run_.stage.Daten, static_cast<int>(timeline.size()));
        while (exercise_.Waiting() && acts < ActLimit) {
            const std::int32_t outcome = pick_(exercise_);
            acted.push_back({choice, outcome, exercise_.Act(outcome)});
            ++acts;
        }
        choice.taken = exercise_.Taken();
    }

    bool IsPermutation(std::vector<std::int32_t> daten) const {
        std::sort(daten.begin(), daten.end());
        return daten == sortedStart_;
    }

    struct Acted {
        trace::Choice at;
        std::int32_t outcome = 0;
        Verdict verdict;
    };
    static constexpr int ActLimit = 100'000;
    std::vector<trace::Snapshot> timeline;
    std::vector<Acted> acted;
    bool alwaysPermutation = true;
    int acts = 0;

private:
    RunState& run_;
    Exercise& exercise_;
    PivotRule rule_;
    Pick pick_;
    bool halt_ = false;
    std::vector<std::int32_t> sortedStart_;
};

// What a run leaves: its stage, its markings and, for an exercise, what the learner did.
struct Ran {
    trace::Stage stage;
    std::vector<trace::Snapshot> timeline;
    std::vector<Learner::Acted> acted;
    bool alwaysPermutation = true;
    bool ended = false;
};

// One run over `numbers`, shown (texts, labels, markings) or only counting; with a learner
// when `pick` is given.
Ran RunWith(const Numbers& numbers, PivotRule rule, std::uint32_t seed, bool shown,
            Exercise* exercise, Pick pick) {
    RunState run;
    if (shown)
        run.stage = ShownStage(numbers);
    else
        run.stage.Daten.assign(numbers.begin(), numbers.end());
    ui::InstantPacer pacer;
    std::unique_ptr<trace::Host> host;
    Learner* learner = nullptr;
    if (exercise) {
        auto owned = std::make_unique<Learner>(run, *exercise, rule, std::move(pick));
        learner = owned.get();
        host = std::move(owned);
    } else {
        host = std::make_unique<trace::UnattendedHost>();
    }
    std::vector<trace::Snapshot> traced;
    if (!learner)
        QObject::connect(&run, &RunState::Marked, &run, [&traced, &run](int z) {
            traced.push_back({run.stage, z, {}});
        });
    trace::Engine engine(run, shown ? &pacer : nullptr, *host, rule, seed);
    engine.geometry = ShownGeometry;
    Ran ran;
    trace::Launch(trace::SortAll(engine), [&ran] { ran.ended = true; });
    ran.stage = run.stage;
    ran.timeline = learner ? learner->timeline : traced;
    if (learner) {
        ran.acted = learner->acted;
        ran.alwaysPermutation =
            learner->alwaysPermutation && learner->IsPermutation(run.stage.Daten);
    }
    return ran;
}

Ran Traced(const Numbers& numbers, PivotRule rule, std::uint32_t seed) {
    return RunWith(numbers, rule, seed, true, nullptr, {});
}

// A learner who takes the traced run's steps one by one.
Pick Scripted(std::vector<exercise::Step> steps) {
    auto next = std::make_shared<std::size_t>(0);
    return
        [steps = std::move(steps), next](const Exercise&) { return steps.at((*next)++).outcome; };
}

// A learner who takes the run's own outcome everywhere except at the first branch that
// `wrongAt` picks, where they try `wrong` `times` times.
Pick RightExcept(Where wrongAt, std::int32_t wrong, int times) {
    auto left = std::make_shared<int>(times);
    auto found = std::make_shared<bool>(false);
    return [=](const Exercise& e) {
        const trace::Choice& c = e.At().choice;
        if (*left > 0 && (*found || wrongAt(c))) {
            *found = true;
            --*left;
            return wrong;
        }
        return c.own;
    };
}

QString Calls(const trace::CallTree& tree) {
    QStringList lines;
    for (const trace::Call& call : tree.Nodes()) {
        QStringList after;
        for (std::int32_t value : call.afterPartition)
            after.append(QString::number(value));
        lines.append(u"%1-%2 depth %3 parent %4 pivot %5 at %6 passes %7 after %8"_s.arg(call.min)
                         .arg(call.max)
                         .arg(call.depth)
                         .arg(call.parent)
                         .arg(call.pivot.value_or(-1))
                         .arg(call.pivotPlace)
                         .arg(call.passes)
                         .arg(after.join(u' ')));
    }
    const trace::RunCounts& counts = tree.Counts();
    lines.append(u"comparisons %1 swaps %2 calls %3 deepest %4"_s.arg(counts.comparisons)
                     .arg(counts.swaps)
                     .arg(counts.calls)
                     .arg(counts.deepest));
    return lines.join(u'\n');
}

std::vector<std::int32_t> Row(const Numbers& numbers) {
    return {numbers.begin(), numbers.end()};
}

// The named mistake: in QuickSort(1, 7) of the favourable numbers, "oben" stands on place 5
// (1005 > pivot 1004) and must go on.
bool ObenAtFiveInFirstSeven(const trace::Choice& c) {
    return c.branch == Branch::Oben && c.min == 0 && c.max == 6 && c.oben == 4;
}

} // namespace

class SelfSortTest : public QObject {
    Q_OBJECT

private slots:
    void scriptedLearnerRetracesTheRun_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<bool>("checkedAtEnd");
        const QList<std::pair<const char*, Numbers>> rows = {{"günstig", Favourable},
                                                             {"ungünstig", Unfavourable},
                                                             {"schlechtester Fall", WorstCase},
                                                             {"alle gleich", Numbers(15, 1008)}};
        for (const auto& [name, numbers] : rows)
            for (const trace::PivotRuleNames& rule : trace::PivotRules())
                for (bool atEnd : {false, true})
                    QTest::addRow("%s, %s, %s", name, qPrintable(rule.key),
                                  atEnd ? "am Ende" : "sofort")
                        << numbers << rule.rule << atEnd;
    }

    // Taking exactly the traced run's steps gives the traced run: no error, the same numbers,
    // swaps and calls, and the same markings one by one.
    void scriptedLearnerRetracesTheRun() {
        QFETCH(Numbers, numbers);
        QFETCH(PivotRule, rule);
        QFETCH(bool, checkedAtEnd);
        const std::uint32_t seed = 11;
        const std::vector<exercise::Step> steps = exercise::TracedSteps(Row(numbers), rule, seed);
        Exercise exercise(checkedAtEnd ? Checking::AtEnd : Checking::AtOnce, rule, seed, steps);
        const Ran traced = Traced(numbers, rule, seed);
        const Ran done = RunWith(numbers, rule, seed, true, &exercise, Scripted(steps));
        QVERIFY(traced.ended && done.ended);

        plain::Row sorted = Row(numbers);
        const plain::Counts counts = plain::PlainQuicksort(rule, seed).Sort(sorted);
        QCOMPARE(done.stage.Daten, sorted);
        QCOMPARE(done.stage.TauschZahl, counts.swaps);
        QCOMPARE(done.stage.TauschZahl, traced.stage.TauschZahl);
        QCOMPARE(Calls(done.stage.calls), Calls(traced.stage.calls));

        QCOMPARE(exercise.Score().Errors(), 0);
        QCOMPARE(exercise.Score().Steps(), static_cast<int>(steps.size()));
        QCOMPARE(static_cast<int>(done.acted.size()), static_cast<int>(steps.size()));
        const Exercise::Comparison check = exercise.Check();
        QVERIFY(!check.firstWrong);
        QCOMPARE(check.right, static_cast<int>(steps.size()));

        QCOMPARE(done.timeline.size(), traced.timeline.size());
        for (std::size_t i = 0; i < traced.timeline.size(); ++i) {
            const trace::Snapshot& want = traced.timeline[i];
            const trace::Snapshot& got = done.timeline[i];
            QVERIFY2(got.marked == want.marked && got.stage.LooksLike(want.stage) &&
                         got.stage.Daten == want.stage.Daten &&
                         got.stage.TauschZahl == want.stage.TauschZahl,
                     qPrintable(u"marking %1 (row %2) differs"_s.arg(i).arg(want.marked)));
        }
    }

    // Every kind of branch is asked: the traced run's steps, by kind, are what a hand count
    // of the favourable numbers gives (8 passes in the first call, then the calls below).
    void stepsOfTheFavourableRun() {
        const std::vector<exercise::Step> steps =
            exercise::TracedSteps(Row(Favourable), PivotRule::Middle, 0);
        // First call: the pivot, then 8 passes of four steps each.
        QCOMPARE(steps.front(), (exercise::Step{Branch::Pivot, 7}));
        for (int pass = 0; pass < 8; ++pass) {
            const auto at = static_cast<std::size_t>(1 + 4 * pass);
            QCOMPARE(steps[at].branch, Branch::Unten);
            QCOMPARE(steps[at + 1].branch, Branch::Oben);
            QCOMPARE(steps[at + 2], (exercise::Step{Branch::Swap, pass < 7 ? 1 : 0}));
            QCOMPARE(steps[at + 3], (exercise::Step{Branch::PassEnd, pass < 7 ? 1 : 0}));
        }
        // QuickSort(1, 7): pivot on place 4, "unten" goes on three times and stays on place 4.
        const std::vector<exercise::Step> second(steps.begin() + 33, steps.begin() + 41);
        const std::vector<exercise::Step> expected{
            {Branch::Pivot, 3}, {Branch::Unten, 1}, {Branch::Unten, 1}, {Branch::Unten, 1},
            {Branch::Unten, 0}, {Branch::Oben, 1},  {Branch::Oben, 1},  {Branch::Oben, 1}};
        QCOMPARE(second, expected);
    }

    void wrongStepIsRefusedWithItsReason_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<PivotRule>("rule");
        QTest::addColumn<Where>("where");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("message");
        const auto at = [](Branch branch, int min, int max, int unten, int oben) {
            return Where([=](const trace::Choice& c) {
                return c.branch == branch && c.min == min && c.max == max &&
                       (unten < 0 || c.unten == unten) && (oben < 0 || c.oben == oben);
            });
        };
        QTest::newRow("oben bleibt auf Platz 5 in QuickSort(1, 7)")
            << Favourable << PivotRule::Middle << Where(ObenAtFiveInFirstSeven) << 0
            << u"‚oben' muss weiter: 1005 ist größer als das Pivot 1004."_s;
        QTest::newRow("unten bleibt auf Platz 1 in QuickSort(1, 7)")
            << Favourable << PivotRule::Middle << at(Branch::Unten, 0, 6, 0, -1) << 0
            << u"‚unten' muss weiter: 1001 ist kleiner als das Pivot 1004."_s;
        QTest::newRow("unten weiter auf dem Pivot")
            << Favourable << PivotRule::Middle << at(Branch::Unten, 0, 6, 3, -1) << 1
            << u"‚unten' bleibt: 1004 ist nicht kleiner als das Pivot 1004."_s;
        QTest::newRow("oben weiter auf Platz 15")
            << Favourable << PivotRule::Middle << at(Branch::Oben, 0, 14, -1, 14) << 1
            << u"‚oben' bleibt: 1001 ist nicht größer als das Pivot 1008."_s;
        QTest::newRow("Pivot am Anfang statt in der Mitte")
            << Favourable << PivotRule::Middle << at(Branch::Pivot, 0, 14, -1, -1) << 0
            << u"Pivot ist die Mitte von Platz 1 bis 15: Platz 8."_s;
        QTest::newRow("Pivot in der Mitte statt am Anfang")
            << Favourable << PivotRule::First << at(Branch::Pivot, 0, 14, -1, -1) << 7
            << u"Pivot ist das erste Element des Bereichs: Platz 1."_s;
        QTest::newRow("Pivot nicht der Median aus drei")
            << Unfavourable << PivotRule::MedianOfThree << at(Branch::Pivot, 0, 14, -1, -1) << 7
            << u"Pivot ist der Median aus 1007, 1015 und 1014: Platz 15."_s;
        QTest::newRow("nicht tauschen, obwohl verschieden")
            << Favourable << PivotRule::Middle << at(Branch::Swap, 0, 14, 0, 14) << 0
            << u"Tauschen: ‚unten' steht links von ‚oben', und 1015 ≠ 1001."_s;
        QTest::newRow("tauschen auf demselben Platz")
            << Favourable << PivotRule::Middle << at(Branch::Swap, 0, 14, 7, 7) << 1
            << u"Nicht tauschen: ‚unten' und ‚oben' stehen auf Platz 8."_s;
        QTest::newRow("tauschen bei gleichen Zahlen")
            << Numbers(15, 1008) << PivotRule::Middle << at(Branch::Swap, 0, 14, 0, 14) << 1
            << u"Nicht tauschen: beide Zahlen sind gleich (1008)."_s;
        QTest::newRow("weiter aufteilen nach dem Kreuzen")
            << Favourable << PivotRule::Middle << at(Branch::PassEnd, 0, 14, 8, 6) << 1
            << u"Aufteilen fertig: ‚unten' steht rechts von ‚oben'."_s;
        QTest::newRow("fertig nach dem ersten Durchlauf")
            << Favourable << PivotRule::Middle << at(Branch::PassEnd, 0, 14, 1, 13) << 0
            << u"Weiter aufteilen: ‚unten' steht nicht rechts von ‚oben'."_s;
    }

    // "Sofort prüfen": the wrong step is refused with its reason and counted, and the run
    // goes on exactly as the traced run.
    void wrongStepIsRefusedWithItsReason() {
        QFETCH(Numbers, numbers);
        QFETCH(PivotRule, rule);
        QFETCH(Where, where);
        QFETCH(int, wrong);
        QFETCH(QString, message);
        Exercise exercise(Checking::AtOnce, rule, 0, {});
        const Ran done = RunWith(numbers, rule, 0, false, &exercise, RightExcept(where, wrong, 1));
        const auto refused = std::find_if(done.acted.begin(), done.acted.end(), [](const auto& a) {
            return a.verdict.is != Verdict::Is::Taken;
        });
        QVERIFY(refused != done.acted.end());
        QCOMPARE(refused->verdict.is, Verdict::Is::Refused);
        QCOMPARE(refused->verdict.message, message);
        QCOMPARE(exercise.Score().Errors(), 1);
        QCOMPARE(
            exercise.Score().errors[static_cast<std::size_t>(exercise::KindOf(refused->at.branch))],
            1);
        const trace::Solution solved = trace::Solve(Row(numbers), rule, 0);
        QCOMPARE(done.stage.Daten, solved.sorted);
        QCOMPARE(done.stage.TauschZahl, solved.TauschZahl);
    }

    // The third wrong try at one step: the right step is named and carried out.
    void thirdWrongTryShowsTheRightStep() {
        Exercise exercise(Checking::AtOnce, PivotRule::Middle, 0, {});
        const Ran done = RunWith(Favourable, PivotRule::Middle, 0, false, &exercise,
                                 RightExcept(ObenAtFiveInFirstSeven, 0, 3));
        QStringList verdicts;
        for (const Learner::Acted& acted : done.acted)
            if (acted.verdict.is != Verdict::Is::Taken)
                verdicts.append(acted.verdict.message);
        const QString why = u"‚oben' muss weiter: 1005 ist größer als das Pivot 1004."_s;
        QCOMPARE(verdicts,
                 (QStringList{why, why, u"Dreimal falsch – richtig ist „oben weiter“."_s}));
        QCOMPARE(exercise.Score().Errors(), 3);
        QCOMPARE(exercise.Score().Text(),
                 u"Selbst sortiert: %1 Schritte, 3 Fehler"_s.arg(exercise.Score().Steps()));
        QCOMPARE(done.stage.Daten, Row(Ascending));
    }

    // "Am Ende prüfen": the same mistake is carried out; "Prüfen" counts the 40 steps before
    // it (33 in the first call, pivot, four of "unten", two of "oben") and finds the marking.
    void checkAtEndCountsStepsBeforeTheFirstDifference() {
        const std::vector<exercise::Step> steps =
            exercise::TracedSteps(Row(Favourable), PivotRule::Middle, 0);
        Exercise exercise(Checking::AtEnd, PivotRule::Middle, 0, steps);
        const Ran done = RunWith(Favourable, PivotRule::Middle, 0, true, &exercise,
                                 RightExcept(ObenAtFiveInFirstSeven, 0, 1));
        QVERIFY(done.ended);
        QCOMPARE(exercise.Score().Text(), u"Selbst sortiert: %1 Schritte, noch nicht geprüft"_s.arg(
                                              exercise.Score().Steps()));
        const Exercise::Comparison check = exercise.Check();
        QCOMPARE(check.right, 40);
        QCOMPARE(check.firstWrong, std::optional<int>(40));
        // The marking after the wrong step: row 13 finds "oben" on place 5.
        const trace::Snapshot& shown =
            done.timeline.at(static_cast<std::size_t>(check.markingsBefore));
        QCOMPARE(shown.marked, 13);
        QCOMPARE(shown.stage.rows[13].Text(trace::Erg1Column), u"oben = 5 : 1005"_s);
        QCOMPARE(exercise.Score().Text(),
                 u"Selbst sortiert: 40 von %1 richtig bis zum ersten Fehler"_s.arg(
                     exercise.Score().Steps()));
        QVERIFY(exercise.Score().ByKind().contains(u"Erster Fehler: Zeigerschritte"_s));
    }

    void impossibleStepIsRefusedUncounted_data() {
        QTest::addColumn<Branch>("branch");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("Pivot außerhalb")
            << Branch::Pivot << 15 << u"Das Pivot liegt im Bereich von Platz 1 bis Platz 15."_s;
        QTest::newRow("oben über den Anfang")
            << Branch::Oben << 1
            << u"‚oben' kann nicht weiter: Platz 1 ist der Anfang des Bereichs."_s;
        QTest::newRow("fertig vor dem Kreuzen")
            << Branch::PassEnd << 0
            << u"Noch nicht fertig: ‚unten' steht nicht rechts von ‚oben'."_s;
    }

    // "Am Ende prüfen" refuses at once, without counting, what the run cannot do.
    void impossibleStepIsRefusedUncounted() {
        QFETCH(Branch, branch);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        Exercise exercise(Checking::AtEnd, PivotRule::Middle, 0, {});
        trace::Choice c{.branch = branch,
                        .own = 0,
                        .min = 0,
                        .max = 14,
                        .pivot = 1008,
                        .unten = 1,
                        .oben = branch == Branch::Oben ? 0 : 13};
        exercise.Offer(c, Row(Favourable), 0);
        const Verdict verdict = exercise.Act(outcome);
        QCOMPARE(verdict.is, Verdict::Is::Refused);
        QCOMPARE(verdict.message, message);
        QVERIFY(exercise.Waiting());
        QCOMPARE(exercise.Score().Steps(), 0);
        QCOMPARE(exercise.Score().Errors(), 0);
    }

    // Random learners, checked at the end (and for contrast at once): the cells stay a
    // permutation at every branch, only impossible steps are refused, and every run ends; at
    // once, it ends as the traced run.
    void randomLearnersKeepAPermutation() {
        std::mt19937 random(20261213);
        for (int sequence = 0; sequence < 3000; ++sequence) {
            Numbers numbers;
            const int spread = 1 + static_cast<int>(random() % 30);
            for (int i = 0; i < 15; ++i)
                numbers.append(1000 + static_cast<int>(random() % static_cast<unsigned>(spread)));
            const auto rule = static_cast<PivotRule>(random() % 5);
            const std::uint32_t seed = random();
            const bool atOnce = sequence % 4 == 0;
            Exercise exercise(atOnce ? Checking::AtOnce : Checking::AtEnd, rule, seed, {});
            const Pick pick = [&random](const Exercise& e) {
                const trace::Choice& c = e.At().choice;
                if (c.branch == Branch::Pivot)
                    return c.min - 1 +
                           static_cast<std::int32_t>(random() %
                                                     static_cast<unsigned>(c.max - c.min + 3));
                return static_cast<std::int32_t>(random() % 2);
            };
            const Ran done = RunWith(numbers, rule, seed, false, &exercise, pick);
            const QString name = u"sequence %1"_s.arg(sequence);
            QVERIFY2(done.ended, qPrintable(name));
            QVERIFY2(done.alwaysPermutation, qPrintable(name));
            QVERIFY2(static_cast<int>(done.acted.size()) < Learner::ActLimit, qPrintable(name));
            for (const Learner::Acted& acted : done.acted) {
                const bool refused = acted.verdict.is == Verdict::Is::Refused;
                if (!atOnce)
                    QVERIFY2(refused == !trace::Possible(acted.at, acted.outcome),
                             qPrintable(name));
                QVERIFY2(!refused || !acted.verdict.message.isEmpty(), qPrintable(name));
            }
            if (atOnce)
                QVERIFY2(done.stage.Daten == trace::Solve(Row(numbers), rule, seed).sorted,
                         qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(SelfSortTest)
#include "test_self_sort.moc"
