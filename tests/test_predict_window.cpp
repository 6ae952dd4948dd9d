// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/CallsWindow.h"
#include "control/SteeringBand.h"
#include "practice/Quiz.h"
#include "support/AccessibilityBus.h"
#include "support/BandTexts.h"
#include "support/HelpFixture.h"
#include "support/RunDriver.h"
#include "support/TestWindow.h"
#include "support/TraceObserver.h"
#include "trace/Solve.h"
#include "ui/FileDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <random>

using namespace Qt::Literals::StringLiterals;
using practice::Answer;
using practice::Question;
using trace::Decision;

namespace {

// How a learner answers: all right, all wrong, or each at random.
enum class Learner { Right, Wrong, Random };

// An answer that is surely not the run's: another place, the other yes or no, another depth
// and other ranges.
Answer WrongAnswer(const Question& question) {
    Answer wrong = question.expected;
    wrong.place = (wrong.place + 1) % 15;
    wrong.swaps = !wrong.swaps;
    wrong.depth += 1;
    wrong.lower = wrong.lower ? practice::Range() : practice::Range(std::pair{0, 0});
    return wrong;
}

struct Answered {
    int asked = 0;
    int right = 0;
    QList<Decision> kinds;
};

// Answers every question of the run until it ends; a wrong answer's explanation is confirmed
// with Enter, as the learner does.
Answered AnswerAll(frmVelmoraq& f, Learner learner, std::uint32_t seed = 1) {
    std::mt19937 coin(seed);
    Answered answered;
    while (f.run.Running) {
        if (!f.quiz->Waiting()) {
            QTest::qFail("the run waits, but asks nothing", __FILE__, __LINE__);
            break;
        }
        const Question question = *f.quiz->Current();
        const bool right =
            learner == Learner::Right || (learner == Learner::Random && (coin() & 1) == 1);
        f.quiz->Give(right ? question.expected : WrongAnswer(question));
        answered.asked += 1;
        answered.right += right ? 1 : 0;
        answered.kinds.append(question.what);
        if (!right) {
            if (!f.quiz->Explaining()) {
                QTest::qFail("a wrong answer goes on without an explanation", __FILE__, __LINE__);
                break;
            }
            f.quiz->Confirm();
        }
        Settle();
    }
    return answered;
}

void Prepare(frmVelmoraq& f, const Numbers& numbers, int rule, bool predictions) {
    ShowNumbers(f, numbers);
    Choose(f.menAblaufPivotRegel[rule]);
    if (f.menUebenVorhersagen.Checked() != predictions)
        Choose(f.menUebenVorhersagen);
}

// The whole timeline, marking for marking: what the window showed, the row, its code, the
// numbers and the swaps.
QStringList TimelineOf(const frmVelmoraq& f) {
    QStringList lines;
    for (const trace::Snapshot& marking : f.run.Timeline) {
        QStringList numbers;
        for (std::int32_t n : marking.stage.Daten)
            numbers.append(QString::number(n));
        lines.append(u"%1|%2|%3|%4"_s.arg(marking.marked)
                         .arg(marking.code, numbers.join(u' '))
                         .arg(marking.stage.TauschZahl));
    }
    return lines;
}

bool SameLook(const frmVelmoraq& a, const frmVelmoraq& b) {
    if (a.run.Timeline.size() != b.run.Timeline.size())
        return false;
    for (std::size_t i = 0; i < a.run.Timeline.size(); ++i)
        if (!a.run.Timeline[i].stage.LooksLike(b.run.Timeline[i].stage))
            return false;
    return true;
}

void CompareOutcomes(const Outcome& with, const Outcome& without) {
    QCOMPARE(with.view, without.view);
    QCOMPARE(with.daten, without.daten);
    QCOMPARE(with.swaps, without.swaps);
    QCOMPARE(with.calls, without.calls);
    QCOMPARE(with.comparisons, without.comparisons);
    QCOMPARE(with.halt, without.halt);
    QCOMPARE(with.weiterEnabled, without.weiterEnabled);
}

QWidget* Focused(frmVelmoraq& f) {
    return QApplication::focusWidget() ? QApplication::focusWidget() : &f;
}

void Key(frmVelmoraq& f, Qt::Key key) {
    QTest::keyClick(Focused(f), key);
}

} // namespace

// "Vorhersagen": the run asks where the listing decides, waits for the answer, counts it and
// goes on; the run itself is the run without questions.
class PredictWindowTest : public QObject {
    Q_OBJECT

private slots:
    void answersNeverChangeTheRun_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("learner");
        const std::pair<const char*, Numbers> rows[] = {{"günstig", Favourable},
                                                        {"ungünstig", Unfavourable},
                                                        {"schlechtester Fall", WorstCase},
                                                        {"gleiche Zahlen", Numbers(15, 1008)}};
        const char* const learners[] = {"richtig", "falsch", "zufällig"};
        for (const auto& [name, numbers] : rows)
            for (int rule = 0; rule < 5; ++rule)
                for (int learner = 0; learner < 3; ++learner)
                    QTest::addRow("%s, Regel %d, %s", name, rule, learners[learner])
                        << numbers << rule << learner;
    }

    // Whatever the learner answers, the run ends with the numbers, counters, texts and
    // timeline of the run without questions, and the score counts exactly the right answers.
    // "Zufällig" draws a new seed for every run: its run is compared with the engine's run
    // without a window on the same seed.
    void answersNeverChangeTheRun() {
        QFETCH(Numbers, numbers);
        QFETCH(int, rule);
        QFETCH(int, learner);
        TestWindow asked;
        Prepare(*asked, numbers, rule, true);
        asked->cmdSort.Press();
        const Answered answered = AnswerAll(*asked, static_cast<Learner>(learner), rule + 7);
        QVERIFY(!asked->run.Running);
        QVERIFY(!asked->quiz->Waiting());
        QVERIFY(answered.asked > 0);
        QCOMPARE(asked->run.predictions->Asked(), answered.asked);
        QCOMPARE(asked->run.predictions->Right(), answered.right);
        QCOMPARE(BandText(*asked, "lblVorhersagen"),
                 u"Vorhersagen: %1 von %2 richtig"_s.arg(answered.right).arg(answered.asked));
        QCOMPARE(asked->steering->pages->currentIndex(), 0);

        if (asked->Pivot == trace::PivotRule::Random) {
            const trace::Solution alone = trace::Solve({numbers.begin(), numbers.end()},
                                                       asked->Pivot, asked->run.stage.calls.Seed());
            QCOMPARE(asked->run.stage.Daten, alone.sorted);
            QVERIFY(asked->run.stage.calls.Counts() == alone.calls.Counts());
            return;
        }
        TestWindow plain;
        Prepare(*plain, numbers, rule, false);
        plain->cmdSort.Press();
        Settle();
        QVERIFY(!plain->run.Running);
        CompareOutcomes(OutcomeOf(*asked), OutcomeOf(*plain));
        QCOMPARE(TimelineOf(*asked), TimelineOf(*plain));
        QVERIFY(SameLook(*asked, *plain));
    }

    // With every kind on, the favourable preset asks 36 questions: the depth once, and in each
    // of its seven partitioning calls the pivot, both pointers, the swap and the ranges; the
    // calls of one number or none ask nothing.
    void favourableRunAsksEveryKind() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        w->cmdSort.Press();
        const Answered answered = AnswerAll(*w, Learner::Right);
        QCOMPARE(answered.asked, 36);
        QCOMPARE(answered.kinds.first(), Decision::Depth);
        QCOMPARE(answered.kinds.count(Decision::Depth), 1);
        for (Decision kind : {Decision::Pivot, Decision::UntenStop, Decision::ObenStop,
                              Decision::Swap, Decision::Ranges})
            QCOMPARE(answered.kinds.count(kind), 7);
        QCOMPARE(w->run.predictions->Text(), u"Vorhersagen: 36 von 36 richtig"_s);
    }

    // With "Vorhersagen" off the run never waits for an answer, the band shows no score, and
    // the timeline is the one of a run that has questions, marking for marking.
    void offChangesNothing() {
        TestWindow w;
        Prepare(*w, Favourable, 0, false);
        bool bandChanged = false;
        ObserveTrace(*w, {.Marked = [&](int) {
            bandChanged = bandChanged || w->Halt || w->steering->pages->currentIndex() != 0;
        }});
        w->cmdSort.Press();
        Settle();
        QVERIFY(!w->run.Running);
        QVERIFY(!bandChanged);
        QVERIFY(!w->run.predictions);
        QVERIFY(!w->steering->rightEnd->isVisibleTo(&*w));

        TestWindow asked;
        Prepare(*asked, Favourable, 0, true);
        asked->cmdSort.Press();
        AnswerAll(*asked, Learner::Wrong);
        QCOMPARE(TimelineOf(*w), TimelineOf(*asked));
        QVERIFY(SameLook(*w, *asked));
    }

    // "Fragen zu" narrows the questions to the kinds checked, and both choices are remembered.
    void kindsAreChosenAndRemembered() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        for (int kind : {0, 1, 4, 5})
            Choose(w->menUebenFragenArt[kind]);
        w->cmdSort.Press();
        const Answered answered = AnswerAll(*w, Learner::Right);
        QCOMPARE(answered.asked, 14);
        QCOMPARE(answered.kinds.count(Decision::UntenStop), 7);
        QCOMPARE(answered.kinds.count(Decision::ObenStop), 7);

        frmVelmoraq again(WindowSettings{w.AppPath(), &w.pacer});
        again.LoadUnseen();
        QVERIFY(again.menUebenVorhersagen.Checked());
        const bool expected[] = {false, false, true, true, false, false};
        for (int kind = 0; kind < 6; ++kind)
            QCOMPARE(again.menUebenFragenArt[kind].Checked(), expected[kind]);
    }

    // Keys alone: Right and Left move the selection over the cells (not the run), Home and End
    // to the ends, Enter answers; Enter confirms the explanation of a wrong answer.
    void keysAnswerAPointerQuestion() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        for (int kind : {0, 1, 3, 4, 5})
            Choose(w->menUebenFragenArt[kind]);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(&*w));
        w->cmdSort.Press();
        Settle();
        QVERIFY(w->quiz->Waiting());
        QCOMPARE(w->quiz->Current()->what, Decision::UntenStop);
        QCOMPARE(BandText(*w, "lblFrage"), u"Wo bleibt ‚unten' stehen?"_s);
        QCOMPARE(w->steering->pages->currentWidget()->objectName(), u"fraFrage"_s);
        QCOMPARE(w->quiz->Selected(), 0);
        const int markings = int(w->run.Timeline.size());
        Key(*w, Qt::Key_Right);
        Key(*w, Qt::Key_Right);
        QCOMPARE(w->quiz->Selected(), 2);
        QCOMPARE(BandText(*w, "lblAuswahl"), u"Auswahl: Platz 3"_s);
        Key(*w, Qt::Key_Left);
        QCOMPARE(w->quiz->Selected(), 1);
        Key(*w, Qt::Key_End);
        QCOMPARE(w->quiz->Selected(), 14);
        Key(*w, Qt::Key_Home);
        QCOMPARE(w->quiz->Selected(), 0);
        QCOMPARE(int(w->run.Timeline.size()), markings);
        QVERIFY(!w->run.Stepping);

        // In the favourable preset "unten" stops at once, on the 1015 at place 1.
        // "Richtig!" stands while the run goes on, and goes when the next question comes.
        Key(*w, Qt::Key_Return);
        QCOMPARE(BandText(*w, "lblUrteil"), u"Richtig!"_s);
        QVERIFY(w->steering->findChild<QLabel*>(u"lblUrteil"_s)->isVisibleTo(w->steering));
        Settle();
        QCOMPARE(w->run.predictions->Text(), u"Vorhersagen: 1 von 1 richtig"_s);
        QVERIFY(!w->steering->findChild<QLabel*>(u"lblUrteil"_s)->isVisibleTo(w->steering));
        QVERIFY(w->quiz->Waiting());
        QCOMPARE(w->quiz->Current()->what, Decision::UntenStop);
        QCOMPARE(w->quiz->Current()->call, 1);

        const int right = w->quiz->Current()->expected.place;
        Key(*w, right == w->quiz->Selected() ? Qt::Key_Right : Qt::Key_Home);
        QVERIFY(w->quiz->Selected() != right);
        Key(*w, Qt::Key_Return);
        QCOMPARE(w->run.predictions->Text(), u"Vorhersagen: 1 von 2 richtig"_s);
        QVERIFY(BandText(*w, "lblFrage")
                    .startsWith(u"Falsch: ‚unten' bleibt bei Platz %1 stehen"_s.arg(right + 1)));
        QVERIFY(w->steering->findChild<QPushButton*>(u"cmdFrageWeiter"_s)->isVisible());
        Key(*w, Qt::Key_Return);
        Settle();
        QVERIFY(w->quiz->Waiting());
        QCOMPARE(w->quiz->Current()->what, Decision::UntenStop);
        QCOMPARE(w->run.predictions->Asked(), 2);
    }

    // The mouse: a click on a cell of the range answers, a click outside it does nothing;
    // "Ja" and "Nein" answer the swap; the depth takes digits typed anywhere.
    void mouseAndDigitsAnswer() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(&*w));
        w->cmdSort.Press();
        Settle();
        QCOMPARE(w->quiz->Current()->what, Decision::Depth);
        const QString depth = QString::number(w->quiz->Current()->expected.depth);
        for (QChar digit : depth)
            Key(*w, Qt::Key(Qt::Key_0 + digit.digitValue()));
        QCOMPARE(w->steering->findChild<QLineEdit*>(u"txtTiefe"_s)->text(), depth);
        Key(*w, Qt::Key_Return);
        Settle();
        QCOMPARE(w->run.predictions->Right(), 1);

        QCOMPARE(w->quiz->Current()->what, Decision::Pivot);
        QTest::mouseClick(w->lblElement[7].widget(), Qt::LeftButton);
        Settle();
        QCOMPARE(w->run.predictions->Asked(), 2);
        QCOMPARE(w->quiz->Current()->what, Decision::UntenStop);
        QTest::mouseClick(w->lblElement[0].widget(), Qt::LeftButton);
        Settle();
        QCOMPARE(w->quiz->Current()->what, Decision::ObenStop);
        QTest::mouseClick(w->lblElement[14].widget(), Qt::LeftButton);
        Settle();
        QCOMPARE(w->quiz->Current()->what, Decision::Swap);
        QTest::mouseClick(w->steering->findChild<QPushButton*>(u"cmdJa"_s), Qt::LeftButton);
        Settle();
        QCOMPARE(w->run.predictions->Right(), w->run.predictions->Asked());
        QCOMPARE(w->run.predictions->Asked(), 5);
    }

    // The ranges are chosen on the cells, first and last of each call; "leer" answers an empty
    // range.
    void rangesAreChosenOnTheCells() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        for (int kind : {0, 1, 2, 3, 4})
            Choose(w->menUebenFragenArt[kind]);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(&*w));
        w->cmdSort.Press();
        Settle();
        QCOMPARE(w->quiz->Current()->what, Decision::Ranges);
        const Answer right = w->quiz->Current()->expected;
        QVERIFY(right.lower && right.upper);
        for (int place : {right.lower->first, right.lower->second, right.upper->first})
            QTest::mouseClick(w->lblElement[place].widget(), Qt::LeftButton);
        QVERIFY(
            BandText(*w, "lblAuswahl")
                .startsWith(u"1. Aufruf: Platz %1 bis %2, 2. Aufruf: "_s.arg(right.lower->first + 1)
                                .arg(right.lower->second + 1)));
        QTest::mouseClick(w->lblElement[right.upper->second].widget(), Qt::LeftButton);
        Settle();
        QCOMPARE(w->run.predictions->Text(), u"Vorhersagen: 1 von 1 richtig"_s);

        // The next call answers "leer" twice: wrong unless both ranges are empty.
        QVERIFY(w->quiz->Waiting());
        const Answer next = w->quiz->Current()->expected;
        Key(*w, Qt::Key_L);
        Key(*w, Qt::Key_L);
        QCOMPARE(w->run.predictions->Right(), !next.lower && !next.upper ? 2 : 1);
    }

    // Stepping on past a question skips it, uncounted; "Bis zum Ende" finishes without asking
    // more and leaves nothing waiting.
    void stepAndEndLeaveNoQuestion() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        w->cmdSort.Press();
        Settle();
        QVERIFY(w->quiz->Waiting());
        Choose(w->menAblaufSchritt);
        Settle();
        QCOMPARE(w->run.predictions->Asked(), 0);
        QVERIFY(w->run.Running);
        Choose(w->menAblaufPause);
        Settle();
        QVERIFY(w->quiz->Waiting());
        QCOMPARE(w->quiz->Current()->what, Decision::Pivot);
        Choose(w->menAblaufEnde);
        Settle();
        QVERIFY(!w->run.Running);
        QVERIFY(!w->quiz->Waiting());
        QVERIFY(!w->Halt);
        QCOMPARE(w->steering->pages->currentIndex(), 0);
        QCOMPARE(w->run.predictions->Text(), u"Vorhersagen: 0 von 0 richtig"_s);
        QVERIFY(w->steering->rightEnd->isVisibleTo(&*w));
    }

    // Going back shows the past without the question; the question waits with the present.
    void questionStaysWithThePresent() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        w->cmdSort.Press();
        Settle();
        w->quiz->Give(w->quiz->Current()->expected);
        Settle();
        QCOMPARE(w->quiz->Current()->what, Decision::Pivot);
        auto* marks = w->findChild<QWidget*>(u"fraMarken"_s);
        QVERIFY(marks->isVisibleTo(&*w));
        Choose(w->menAblaufZurueck);
        QVERIFY(w->run.ShownMarking >= 0);
        QCOMPARE(w->steering->pages->currentIndex(), 0);
        QVERIFY(!marks->isVisibleTo(&*w));
        Choose(w->menAblaufPause);
        Settle();
        QVERIFY(w->run.ShownMarking < 0);
        QCOMPARE(w->steering->pages->currentWidget()->objectName(), u"fraFrage"_s);
        QVERIFY(marks->isVisibleTo(&*w));
        QCOMPARE(w->quiz->Current()->what, Decision::Pivot);
    }

    // The score by kind in "Aufrufe", and in its table of runs, for the runs with questions.
    void callsWindowShowsTheScore() {
        TestWindow w;
        Prepare(*w, Favourable, 0, false);
        w->cmdSort.Press();
        Settle();
        Prepare(*w, Favourable, 0, true);
        w->cmdSort.Press();
        AnswerAll(*w, Learner::Right);
        auto* runs = w->frmAufrufe->findChild<QTableWidget*>(u"tblLaeufe"_s);
        QCOMPARE(runs->rowCount(), 2);
        QCOMPARE(runs->horizontalHeaderItem(6)->text(), u"Vorhersagen"_s);
        QCOMPARE(runs->item(0, 6)->text(), QString());
        QCOMPARE(runs->item(1, 6)->text(), u"36 von 36"_s);
        Choose(w->menAblaufAufrufe);
        const QString byKind =
            w->frmAufrufe->findChild<QLabel*>(u"lblVorhersagenNachArt"_s)->text();
        QCOMPARE(byKind, u"Vorhersagen: 36 von 36 richtig\nTiefe des Baums: 1 von 1\n"
                         u"Pivot: 7 von 7\nHalt von ‚unten': 7 von 7\nHalt von ‚oben': 7 von 7\n"
                         u"Tausch: 7 von 7\nBereiche der Aufrufe: 7 von 7"_s);
    }

    // Every question and every explanation fits its line of the band beside the score, at
    // 100 % and at 200 %, with the longest numbers: the ranges of the favourable preset, and the
    // median of three for the pivot.
    void textsFitTheBand_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("zoom");
        for (int zoom : {100, 200})
            for (int rule = 0; rule < 5; ++rule)
                QTest::addRow("Regel %d, %d %%", rule, zoom) << rule << zoom;
    }
    void textsFitTheBand() {
        QFETCH(int, rule);
        QFETCH(int, zoom);
        TestWindow w;
        w->show();
        Choose(zoom == 100 ? w->menAnsichtZoom100 : w->menAnsichtZoom200);
        Prepare(*w, Unfavourable, rule, true);
        auto* question = w->steering->findChild<QLabel*>(u"lblFrage"_s);
        w->cmdSort.Press();
        int checked = 0;
        while (w->run.Running && w->quiz->Waiting()) {
            QCoreApplication::processEvents();
            // A label never shrinks below its text: the band would have to grow instead.
            QVERIFY2(w->steering->minimumSizeHint().width() <= w->steering->width(),
                     qPrintable(question->text()));
            QVERIFY2(question->sizeHint().width() <= question->width(),
                     qPrintable(question->text()));
            if (w->quiz->Explaining()) {
                w->quiz->Confirm();
            } else {
                w->quiz->Give(WrongAnswer(*w->quiz->Current()));
                ++checked;
                continue;
            }
            Settle();
        }
        QVERIFY(checked > 30);
        Choose(w->menAnsichtZoom100);
    }

    // Alt with the letter of "&Üben" opens it and nothing else: no other title of the menu bar
    // and no button or check box of the window has it; within "&Üben" and "&Fragen zu" every
    // item has a letter of its own.
    void mnemonicsClashWithNothing() {
        TestWindow w;
        QStringList global;
        for (const QAction* action : w->menuBar()->actions())
            global.append(QKeySequence::mnemonic(action->text()).toString());
        for (const QAbstractButton* button : w->findChildren<QAbstractButton*>())
            if (button->window() == &*w && button->text().contains(u'&'))
                global.append(QKeySequence::mnemonic(button->text()).toString());
        QCOMPARE(global.count(u"Alt+Ü"_s), 1);
        QCOMPARE(QSet<QString>(global.begin(), global.end()).size(), global.size());
        for (const ui::MenuItem* menu : {&w->menUeben, &w->menUebenFragen}) {
            QStringList letters;
            for (const QAction* item : menu->action()->menu()->actions())
                if (!item->isSeparator())
                    letters.append(QKeySequence::mnemonic(item->text()).toString());
            QVERIFY(!letters.contains(QString()));
            QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
        }
    }

    // What's-This on the question, its box, its button and the score opens the page "Üben".
    void whatsThisOpensThePage() {
        TestWindow w(CopyHelpFile);
        Prepare(*w, Favourable, 0, true);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*w));
        w->cmdSort.Press();
        Settle();
        QCOMPARE(w->quiz->Current()->what, Decision::Depth);
        for (const char* name : {"lblFrage", "txtTiefe", "cmdAntworten", "lblVorhersagen"}) {
            auto* control = w->steering->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control && control->isVisible(), name);
            w->cdlHelp.HelpContext = 0;
            w->menHilfeWhatThis.action()->trigger();
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            QCOMPARE(w->cdlHelp.HelpContext, 160);
            QCOMPARE(ShownTopic(), u"Üben: Vorhersagen"_s);
            for (QMainWindow* help : HelpWindows())
                help->close();
        }
        QVERIFY(w->quiz->Waiting());
        QCOMPARE(w->run.predictions->Asked(), 0);
    }

    // "Protokoll speichern" names the score and the kinds asked, only for a run with questions.
    void protocolNamesTheScore() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        w->cmdSort.Press();
        AnswerAll(*w, Learner::Wrong);
        const QString withScore = w.AppPath() + u"/mit.csv"_s;
        ui::SetSaveFileHook([&withScore](const QString&, const QString&) { return withScore; });
        w->menDateiProtokollSpeichern.action()->trigger();
        QFile file(withScore);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
        QCOMPARE(lines[0], u"Vorhersagen: 0 von 36 richtig"_s);
        QCOMPARE(lines[1], u"Tiefe des Baums: 0 von 1"_s);
        QCOMPARE(lines[6], u"Bereiche der Aufrufe: 0 von 7"_s);
        QVERIFY(lines[7].startsWith(u"Schritt;Zeile;"_s));

        Prepare(*w, Favourable, 0, false);
        w->cmdSort.Press();
        Settle();
        const QString without = w.AppPath() + u"/ohne.csv"_s;
        ui::SetSaveFileHook([&without](const QString&, const QString&) { return without; });
        w->menDateiProtokollSpeichern.action()->trigger();
        ui::SetSaveFileHook({});
        QFile plain(without);
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QVERIFY(!plain.readAll().contains("Vorhersagen"));
    }

    // Each question and each verdict reaches a screen reader as news of its label.
    void questionsAreAnnounced() {
        TestWindow w;
        Prepare(*w, Favourable, 0, true);
        Said.clear();
        ActivateAccessibility();
        QAccessible::installUpdateHandler(RecordNames);
        w->cmdSort.Press();
        Settle();
        w->quiz->Give(w->quiz->Current()->expected);
        Settle();
        QAccessible::installUpdateHandler(nullptr);
        QCOMPARE(Said.count(u"lblFrage=Wie tief wird der Baum?"_s), 1);
        QCOMPARE(Said.count(u"lblUrteil=Richtig!"_s), 1);
        QCOMPARE(Said.count(u"lblFrage=Welches Element wird Pivot?"_s), 1);
        QCOMPARE(Said.count(u"lblVorhersagen=Vorhersagen: 1 von 1 richtig"_s), 1);

        // The same question in the next call is news again, told once.
        TestWindow pivots;
        Prepare(*pivots, Favourable, 0, true);
        for (int kind : {0, 2, 3, 4, 5})
            Choose(pivots->menUebenFragenArt[kind]);
        Said.clear();
        QAccessible::installUpdateHandler(RecordNames);
        pivots->cmdSort.Press();
        Settle();
        for (int asked = 0; asked < 2; ++asked) {
            pivots->quiz->Give(pivots->quiz->Current()->expected);
            Settle();
        }
        QAccessible::installUpdateHandler(nullptr);
        QCOMPARE(pivots->quiz->Current()->what, Decision::Pivot);
        QCOMPARE(Said.count(u"lblFrage=Welches Element wird Pivot?"_s), 3);
        QCOMPARE(Said.count(u"lblUrteil=Richtig!"_s), 2);
    }
};

QTEST_MAIN(PredictWindowTest)
#include "test_predict_window.moc"
