// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// "Vorhersagen" without a window: every question's answer, taken from the run solved
// beforehand, is what a shown run then shows at the marking that decides it; and the feedback
// explains a wrong answer from the run's own values.
#include "practice/Prediction.h"
#include "support/Expected.h"
#include "support/ShownStage.h"
#include "trace/Engine.h"
#include "trace/RunState.h"
#include "ui/Pacer.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using practice::Answer;
using practice::Question;
using trace::Decision;
using trace::PivotRule;

Q_DECLARE_METATYPE(PivotRule)
Q_DECLARE_METATYPE(Decision)
Q_DECLARE_METATYPE(Answer)

namespace {

// The number after "name = " in a value text such as "unten = 5 : 1012", as a 0-based place.
std::int32_t PlaceIn(const QString& text, const QString& name) {
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(name) + u" = (-?\\d+)"_s).match(text);
    return match.hasMatch() ? match.captured(1).toInt() - 1 : -100;
}

practice::Range RangeOf(std::int32_t first, std::int32_t last) {
    if (first > last)
        return std::nullopt;
    return std::pair{first, last};
}

// A host that notes each question a run would ask and reads its answer off the markings
// that follow, as the window shows them.
class Witness : public trace::Host {
public:
    explicit Witness(RunState& run) : run_(run) {
        QObject::connect(&run, &RunState::Marked, &run, [this](int z) { Marked(z); });
    }

    bool StopAt(int) const override { return false; }
    bool SingleSteps() const override { return false; }
    bool& Halt() override { return halt_; }
    void Deciding(Decision what) override {
        if (practice::Predictions::AskedNow(run_.stage.calls, what))
            seen.push_back({{what, run_.stage.calls.Current(), {}}, {}, false});
    }

    struct Seen {
        Question question;
        Answer shown;
        bool settled = false;
    };
    std::vector<Seen> seen;

private:
    const trace::RowView& Row(int z) const { return run_.stage.rows[static_cast<std::size_t>(z)]; }

    // A marking settles the questions it answers; the ranges of a call are answered in its
    // rows 19 and 20, with its callees' questions in between.
    void Marked(int z) {
        for (Seen& open : seen)
            if (!open.settled)
                open.settled = Settles(open.question, z, open.shown);
    }

    bool Settles(const Question& question, int z, Answer& shown) const {
        switch (question.what) {
        case Decision::Pivot:
            shown.place = PlaceIn(Row(4).Text(trace::Erg1Column), u"pivot"_s);
            return z == 4;
        case Decision::UntenStop:
            shown.place = PlaceIn(Row(10).Text(trace::Erg1Column), u"unten"_s);
            return z == 10;
        case Decision::ObenStop:
            shown.place = PlaceIn(Row(13).Text(trace::Erg1Column), u"oben"_s);
            return z == 13;
        case Decision::Swap:
            // Row 14 tests the pointers; row 15 follows only when they have not crossed.
            shown.swaps = z == 15 && Row(15).Text(trace::EbeneColumn) == u"Tausch!"_s;
            return z != 14;
        case Decision::Ranges:
            if (question.call != run_.stage.calls.Current())
                return false;
            if (z == 19)
                shown.lower = RangeOf(PlaceIn(Row(19).Text(trace::Erg1Column), u"min"_s),
                                      PlaceIn(Row(19).Text(trace::Erg2Column), u"oben"_s));
            shown.upper = RangeOf(PlaceIn(Row(20).Text(trace::Erg1Column), u"unten"_s),
                                  PlaceIn(Row(20).Text(trace::Erg2Column), u"max"_s));
            return z == 20;
        case Decision::Depth:
            break;
        }
        return true;
    }

    RunState& run_;
    bool halt_ = false;
};

struct ShownRun {
    std::vector<Witness::Seen> seen;
    int deepest = 0;
};

ShownRun RunShown(const Numbers& numbers, PivotRule rule, std::uint32_t seed) {
    RunState run;
    run.stage = ShownStage(numbers);
    ui::InstantPacer pacer;
    Witness witness(run);
    trace::Engine engine(run, &pacer, witness, rule, seed);
    engine.geometry = ShownGeometry;
    bool ended = false;
    trace::Launch(trace::SortAll(engine), [&ended] { ended = true; });
    Q_ASSERT(ended);
    return {witness.seen, run.stage.calls.Counts().deepest};
}

QString Described(const Answer& a) {
    const auto range = [](const practice::Range& r) {
        return r ? u"%1-%2"_s.arg(r->first).arg(r->second) : u"leer"_s;
    };
    return u"place %1, swaps %2, lower %3, upper %4, depth %5"_s.arg(a.place)
        .arg(a.swaps)
        .arg(range(a.lower), range(a.upper))
        .arg(a.depth);
}

} // namespace

class PredictionsTest : public QObject {
    Q_OBJECT

private slots:
    void answersAreWhatTheRunShows_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<PivotRule>("rule");
        const QList<std::pair<const char*, Numbers>> rows = {{"günstig", Favourable},
                                                             {"ungünstig", Unfavourable},
                                                             {"schlechtester Fall", WorstCase},
                                                             {"aufsteigend", Ascending},
                                                             {"alle gleich", Numbers(15, 1008)}};
        for (const auto& [name, numbers] : rows)
            for (const trace::PivotRuleNames& rule : trace::PivotRules())
                QTest::addRow("%s, %s", name, qPrintable(rule.key)) << numbers << rule.rule;
    }

    // The answer of each question equals what the window then shows: row 4's pivot place, the
    // places in rows 10 and 13, whether row 15 says "Tausch!", the ranges in rows 19 and 20,
    // and the depth the calls reach.
    void answersAreWhatTheRunShows() {
        QFETCH(Numbers, numbers);
        QFETCH(PivotRule, rule);
        const std::uint32_t seed = 7;
        const ShownRun shown = RunShown(numbers, rule, seed);
        const practice::Predictions predictions({numbers.begin(), numbers.end()}, rule, seed);
        QVERIFY(!shown.seen.empty());
        QCOMPARE(shown.seen.front().question.what, Decision::Depth);
        for (Witness::Seen seen : shown.seen) {
            QVERIFY(seen.settled);
            const Question asked = predictions.At(seen.question.call, seen.question.what);
            if (asked.what == Decision::Depth)
                seen.shown.depth = shown.deepest;
            QVERIFY2(practice::IsRight(asked, seen.shown),
                     qPrintable(u"call %1, question \"%2\": expected %3, shown %4"_s
                                    .arg(seen.question.call)
                                    .arg(practice::Prompt(asked.what), Described(asked.expected),
                                         Described(seen.shown))));
        }
    }

    // With every kind on, the favourable preset asks once for the depth and five questions in
    // each of its seven calls that partition.
    void favourablePresetAsksThirtySix() {
        QCOMPARE(RunShown(Favourable, PivotRule::Middle, 0).seen.size(), std::size_t(36));
    }

    void feedbackExplainsFromTheRun_data() {
        QTest::addColumn<Decision>("what");
        QTest::addColumn<Answer>("given");
        QTest::addColumn<QString>("feedback");
        Answer wrongPlace;
        wrongPlace.place = 3;
        QTest::newRow("Pivot") << Decision::Pivot << wrongPlace
                               << u"Falsch: Pivot wird Platz 8, die Mitte von 1 bis 15: "
                                  u"(1 + 15) \\ 2 = 8."_s;
        QTest::newRow("unten") << Decision::UntenStop << wrongPlace
                               << u"Falsch: ‚unten' bleibt bei Platz 1 stehen, denn 1015 ist "
                                  u"nicht kleiner als das Pivot 1008."_s;
        QTest::newRow("oben") << Decision::ObenStop << wrongPlace
                              << u"Falsch: ‚oben' bleibt bei Platz 15 stehen, denn 1001 ist nicht "
                                 u"größer als das Pivot 1008."_s;
        QTest::newRow("Tausch") << Decision::Swap << Answer{}
                                << u"Falsch: Es wird getauscht, denn ‚unten' (Platz 1) steht "
                                   u"nicht hinter ‚oben' (Platz 15), und 1015 und 1001 sind "
                                   u"verschieden."_s;
        QTest::newRow("Bereiche") << Decision::Ranges << Answer{}
                                  << u"Falsch: Der erste Aufruf bearbeitet Platz 1 bis 7, der "
                                     u"zweite Platz 9 bis 15: QuickSort(min, oben) und "
                                     u"QuickSort(unten, max)."_s;
        QTest::newRow("Tiefe") << Decision::Depth << Answer{}
                               << u"Falsch: Der Baum wird 4 Ebenen tief."_s;
    }

    // The favourable preset's first call, worked by hand: pivot 1008 in the middle, both
    // searches stop at once, seven exchanges leave the pivot alone at place 8.
    void feedbackExplainsFromTheRun() {
        QFETCH(Decision, what);
        QFETCH(Answer, given);
        QFETCH(QString, feedback);
        const practice::Predictions predictions({Favourable.begin(), Favourable.end()},
                                                PivotRule::Middle, 0);
        const Question question = predictions.At(what == Decision::Depth ? -1 : 0, what);
        QCOMPARE(predictions.Feedback(question, given), feedback);
        QCOMPARE(predictions.Feedback(question, question.expected), u"Richtig!"_s);
    }

    void noSwapAndEmptyRanges() {
        const Numbers same(15, 1008);
        const practice::Predictions equal({same.begin(), same.end()}, PivotRule::Middle, 0);
        Answer yes;
        yes.swaps = true;
        QCOMPARE(equal.Feedback(equal.At(0, Decision::Swap), yes),
                 u"Falsch: Es wird nicht getauscht, denn beide Werte sind gleich (1008)."_s);
        const practice::Predictions first({Ascending.begin(), Ascending.end()}, PivotRule::First,
                                          0);
        const Question ranges = first.At(0, Decision::Ranges);
        QCOMPARE(ranges.expected.lower, practice::Range());
        QCOMPARE(ranges.expected.upper, practice::Range(std::pair{1, 14}));
        QVERIFY(practice::IsRight(ranges, ranges.expected));
        QCOMPARE(first.Feedback(first.At(0, Decision::Swap), yes),
                 u"Falsch: Es wird nicht getauscht, denn ‚unten' und ‚oben' stehen beide auf "
                 u"Platz 1."_s);
    }

    void scoreCountsRightAnswers() {
        practice::Score score;
        score.Count(Decision::Pivot, true);
        score.Count(Decision::Pivot, false);
        score.Count(Decision::Swap, true);
        QCOMPARE(score.Text(), u"Vorhersagen: 2 von 3 richtig"_s);
        QCOMPARE(score.asked[static_cast<std::size_t>(Decision::Pivot)], 2);
        QCOMPARE(score.right[static_cast<std::size_t>(Decision::Swap)], 1);
    }
};

QTEST_GUILESS_MAIN(PredictionsTest)
#include "test_predictions.moc"
