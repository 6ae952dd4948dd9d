// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// "Selbst sortieren" in the window: started from "&Üben" on the numbers in the cells, the
// learner's steps drive the run through the bar and its keys; a wrong step is refused or,
// checked at the end, found by "Prüfen"; the score reaches the band, "Aufrufe" and its table.
#include "app/RememberedSettings.h"
#include "calls/CallsWindow.h"
#include "control/SteeringBand.h"
#include "exercise/ActionBar.h"
#include "exercise/SelfSort.h"
#include "support/AccessibilityBus.h"
#include "support/BandTexts.h"
#include "support/RunDriver.h"
#include "support/TestWindow.h"
#include "trace/Solve.h"
#include "ui/FileDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using trace::Branch;

namespace {

QWidget* Focused(frmVelmoraq& f) {
    return QApplication::focusWidget() ? QApplication::focusWidget() : &f;
}

void Key(frmVelmoraq& f, Qt::Key key) {
    QTest::keyClick(Focused(f), key);
    Settle();
}

const trace::Choice& Waiting(frmVelmoraq& f) {
    return f.selfSort->Current()->At().choice;
}

// The key that takes `outcome` at the waiting branch; the pivot is taken by a click.
Qt::Key KeyOf(Branch branch, std::int32_t outcome) {
    for (const exercise::ActionKey& action : exercise::ActionKeys)
        if (action.branch == branch && action.outcome == outcome)
            return static_cast<Qt::Key>(action.key);
    return Qt::Key_unknown;
}

// Takes the run's own step with its key, or by a click on the pivot's cell.
void TakeOwnStep(frmVelmoraq& f) {
    const trace::Choice& c = Waiting(f);
    if (c.branch == Branch::Pivot)
        QTest::mouseClick(f.lblElement[c.own].widget(), Qt::LeftButton);
    else
        QTest::keyClick(Focused(f), KeyOf(c.branch, c.own));
    Settle();
}

// Takes own steps until `stop` holds at a waiting branch or the run ends.
void StepUntil(frmVelmoraq& f, const std::function<bool(const trace::Choice&)>& stop) {
    while (f.run.Running && f.selfSort->Waiting() && !stop(Waiting(f)))
        TakeOwnStep(f);
}

void Finish(frmVelmoraq& f) {
    StepUntil(f, [](const trace::Choice&) { return false; });
}

bool ObenAtFiveInFirstSeven(const trace::Choice& c) {
    return c.branch == Branch::Oben && c.min == 0 && c.max == 6 && c.oben == 4;
}

void Start(frmVelmoraq& f, bool atEnd) {
    Choose(f.menBearbeitenGuenstigeDaten);
    Choose(atEnd ? f.menUebenAmEndePruefen : f.menUebenSofortPruefen);
    Choose(f.menUebenSelbstSortieren);
    Settle();
}

// The timeline, marking for marking: the row, what the window showed, numbers and swaps.
QStringList TimelineOf(const frmVelmoraq& f) {
    QStringList lines;
    for (const trace::Snapshot& marking : f.run.Timeline) {
        QStringList numbers;
        for (std::int32_t n : marking.stage.Daten)
            numbers.append(QString::number(n));
        lines.append(u"%1|%2|%3"_s.arg(marking.marked)
                         .arg(numbers.join(u' '))
                         .arg(marking.stage.TauschZahl));
    }
    return lines;
}

} // namespace

class SelfSortWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Right steps by keys and clicks retrace the run of "&Sortieren" marking for marking, and
    // the score is in the band, in "Aufrufe" and in the table of runs.
    void rightStepsRetraceTheRun() {
        TestWindow traced;
        Choose(traced->menBearbeitenGuenstigeDaten);
        traced->cmdSort.Press();
        Settle();
        QVERIFY(!traced->run.Running);

        TestWindow w;
        frmVelmoraq& f = *w;
        Start(f, false);
        QVERIFY(f.run.Running);
        QVERIFY(!f.menUebenSelbstSortieren.Enabled());
        QCOMPARE(f.steering->pages->currentWidget()->objectName(), u"fraSelbst"_s);
        Finish(f);
        QVERIFY(!f.run.Running);
        QVERIFY(f.menUebenSelbstSortieren.Enabled());
        QCOMPARE(TimelineOf(f), TimelineOf(*traced));
        for (std::size_t i = 0; i < f.run.Timeline.size(); ++i)
            QVERIFY(f.run.Timeline[i].stage.LooksLike(traced->run.Timeline[i].stage));
        QCOMPARE(OutcomeOf(f).view, OutcomeOf(*traced).view);

        const int steps = f.run.selfSorted->Steps();
        QVERIFY(steps > 40);
        const QString score = u"Selbst sortiert: %1 Schritte, 0 Fehler"_s.arg(steps);
        QCOMPARE(BandText(f, "lblSelbstSortiert"), score);
        QCOMPARE(BandText(f, "lblSelbst"), u"Fertig sortiert! "_s + score + u"."_s);
        Choose(f.menAblaufAufrufe);
        QVERIFY(f.frmAufrufe->findChild<QLabel*>(u"lblSelbstNachArt"_s)
                    ->text()
                    .startsWith(score + u"\nPivot: "_s));
        auto* runs = f.frmAufrufe->findChild<QTableWidget*>(u"tblLaeufe"_s);
        QCOMPARE(runs->item(runs->rowCount() - 1, 7)->text(),
                 u"%1 Schritte, 0 Fehler"_s.arg(steps));
        // The exercise's timeline steps back like any run's.
        Key(f, Qt::Key_PageUp);
        QCOMPARE(f.run.ShownMarking, static_cast<int>(f.run.Timeline.size()) - 1);
        QCOMPARE(f.steering->pages->currentIndex(), 0);
    }

    // "Sofort prüfen": "oben bleibt" on place 5 in QuickSort(1, 7) is refused with the value
    // and the pivot, counted, and leaves the window as it was.
    void wrongKeyIsRefusedAtOnce() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Start(f, false);
        StepUntil(f, ObenAtFiveInFirstSeven);
        QVERIFY(f.selfSort->Waiting());
        const Outcome before = OutcomeOf(f);
        const int markings = static_cast<int>(f.run.Timeline.size());
        const int steps = f.run.selfSorted->Steps();
        Key(f, Qt::Key_Return);
        QVERIFY(f.selfSort->Waiting());
        QVERIFY(ObenAtFiveInFirstSeven(Waiting(f)));
        QCOMPARE(BandText(f, "lblSelbst"),
                 u"‚oben' muss weiter: 1005 ist größer als das Pivot 1004."_s);
        QCOMPARE(BandText(f, "lblSelbstSortiert"),
                 u"Selbst sortiert: %1 Schritte, 1 Fehler"_s.arg(steps));
        QCOMPARE(OutcomeOf(f).view, before.view);
        QCOMPARE(static_cast<int>(f.run.Timeline.size()), markings);
        // The right key goes on: "oben" moves to place 4.
        Key(f, Qt::Key_Left);
        QVERIFY(f.run.Timeline.back()
                    .stage.rows[12]
                    .Text(trace::Erg1Column)
                    .startsWith(u"oben = 5 : 1005"_s));
        Finish(f);
        QCOMPARE(f.run.selfSorted->Errors(), 1);
        QCOMPARE(f.run.selfSorted->errors[static_cast<std::size_t>(exercise::Kind::Pointer)], 1);
    }

    // Each question, each refusal (the same one twice too) and each score reaches a screen
    // reader as news of its label.
    void messagesAreAnnounced() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Said.clear();
        ActivateAccessibility();
        QAccessible::installUpdateHandler(RecordNames);
        Start(f, false);
        TakeOwnStep(f);
        Key(f, Qt::Key_Right);
        Key(f, Qt::Key_Right);
        Key(f, Qt::Key_Return);
        QAccessible::installUpdateHandler(nullptr);
        QCOMPARE(
            Said.count(u"lblSelbst=‚unten' auf Platz 1: 1015, Pivot 1008. Weiter oder bleibt?"_s),
            1);
        QCOMPARE(
            Said.count(u"lblSelbst=‚unten' bleibt: 1015 ist nicht kleiner als das Pivot 1008."_s),
            2);
        QCOMPARE(Said.count(u"lblSelbstSortiert=Selbst sortiert: 1 Schritt, 2 Fehler"_s), 1);
        QCOMPARE(
            Said.count(u"lblSelbst=‚oben' auf Platz 15: 1001, Pivot 1008. Weiter oder bleibt?"_s),
            1);
    }

    // "Am Ende prüfen": the same mistake is carried out; "Prüfen" scores the 40 steps before
    // it and shows the marking it led to.
    void checkAtEndFindsTheMistake() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Start(f, true);
        QCOMPARE(remembered::CheckAtEnd.Load(), true);
        QVERIFY(f.menUebenAmEndePruefen.Checked() && !f.menUebenSofortPruefen.Checked());
        StepUntil(f, ObenAtFiveInFirstSeven);
        Key(f, Qt::Key_Return);
        QVERIFY(!ObenAtFiveInFirstSeven(Waiting(f)));
        QCOMPARE(f.run.Timeline.back().marked, 13);
        Finish(f);
        QVERIFY(!f.run.Running);
        const int steps = f.run.selfSorted->Steps();
        Key(f, Qt::Key_P);
        QCOMPARE(BandText(f, "lblSelbstSortiert"),
                 u"Selbst sortiert: 40 von %1 richtig bis zum ersten Fehler"_s.arg(steps));
        QVERIFY(f.run.ShownMarking >= 0);
        const trace::Snapshot& shown = f.run.Timeline[static_cast<std::size_t>(f.run.ShownMarking)];
        QCOMPARE(shown.marked, 13);
        QCOMPARE(f.txtErg1[13].Text(), u"oben = 5 : 1005"_s);
        auto* runs = f.frmAufrufe->findChild<QTableWidget*>(u"tblLaeufe"_s);
        QCOMPARE(runs->item(runs->rowCount() - 1, 7)->text(),
                 u"40 von %1 richtig bis zum ersten Fehler"_s.arg(steps));

        // The run protocol names the score above its table.
        QTemporaryDir folder;
        const QString path = folder.filePath(u"protokoll.csv"_s);
        ui::SetSaveFileHook([path](const QString&, const QString&) { return path; });
        f.menDateiProtokollSpeichern.action()->trigger();
        ui::SetSaveFileHook({});
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString protocol = QString::fromUtf8(saved.readAll());
        QVERIFY2(protocol.contains(
                     u"Selbst sortiert: 40 von %1 richtig bis zum ersten Fehler"_s.arg(steps)),
                 qPrintable(protocol.left(400)));
        QVERIFY(protocol.contains(u"Erster Fehler: Zeigerschritte"_s));
    }

    // What "Am Ende prüfen" cannot carry out is refused at once and not counted.
    void impossibleStepIsRefusedUncounted() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Start(f, true);
        // The first pass ends with "unten" on place 2 and "oben" on place 14.
        StepUntil(f, [](const trace::Choice& c) { return c.branch == Branch::PassEnd; });
        Key(f, Qt::Key_F);
        QVERIFY(f.selfSort->Waiting());
        QCOMPARE(BandText(f, "lblSelbst"),
                 u"Noch nicht fertig: ‚unten' steht nicht rechts von ‚oben'."_s);
        QCOMPARE(f.run.selfSorted->Errors(), 0);
    }

    // The pivot: arrows, Home and End move the selection inside the range, Enter takes it.
    void pivotKeysMoveTheSelection() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Start(f, false);
        QCOMPARE(Waiting(f).branch, Branch::Pivot);
        QCOMPARE(f.selfSort->Selected(), 0);
        const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Left, 0}, {Qt::Key_Right, 1},
                                                 {Qt::Key_End, 14}, {Qt::Key_Right, 14},
                                                 {Qt::Key_Home, 0}, {Qt::Key_Right, 1}};
        for (const auto& [key, selected] : moves) {
            Key(f, key);
            QCOMPARE(f.selfSort->Selected(), selected);
        }
        QCOMPARE(BandText(f, "lblSelbst"),
                 u"Welcher Platz von 1 bis 15 wird das Pivot? Auswahl: Platz 2"_s);
        Key(f, Qt::Key_Return);
        QCOMPARE(BandText(f, "lblSelbst"), u"Pivot ist die Mitte von Platz 1 bis 15: Platz 8."_s);
        for (int i = 0; i < 6; ++i)
            Key(f, Qt::Key_Right);
        Key(f, Qt::Key_Return);
        QCOMPARE(Waiting(f).branch, Branch::Unten);
        QCOMPARE(f.txtErg1[4].Text(), u"pivot = 8: 1008"_s);
    }

    // "Lösung zeigen" lets the run finish by itself; "Neue Zahlen" then starts a new exercise
    // on fresh numbers.
    void solutionThenNewNumbers() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Start(f, false);
        TakeOwnStep(f);
        Key(f, Qt::Key_L);
        QVERIFY(!f.run.Running);
        QCOMPARE(OutcomeOf(f).daten,
                 (std::array<std::int32_t, 15>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                                               1010, 1011, 1012, 1013, 1014, 1015}));
        QCOMPARE(BandText(f, "lblSelbst"),
                 u"Lösung: Das Programm sortiert von hier aus weiter. Fertig."_s);
        QCOMPARE(f.run.selfSorted->Steps(), 1);
        Key(f, Qt::Key_Z);
        QVERIFY(f.run.Running);
        QVERIFY(f.selfSort->Waiting());
        QCOMPARE(f.run.NumbersSource, u"gemischt"_s);
        QCOMPARE(f.run.selfSorted->Steps(), 0);
    }

    // "Zufällig" draws the pivot itself and shows its seed beside the score.
    void randomRuleShowsItsSeed() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Choose(f.menAblaufPivotRegel[4]);
        Start(f, false);
        QCOMPARE(Waiting(f).branch, Branch::Unten);
        QCOMPARE(BandText(f, "lblStartwert"), u"Startwert %1"_s.arg(f.run.stage.calls.Seed()));
        Finish(f);
        const trace::Solution alone =
            trace::Solve({f.run.StartNumbers.begin(), f.run.StartNumbers.end()},
                         trace::PivotRule::Random, f.run.stage.calls.Seed());
        QCOMPARE(f.run.stage.Daten, alone.sorted);
        QCOMPARE(f.run.selfSorted->Errors(), 0);
    }

    // Every text of the bar fits: the longest explanations wrap within the band, and the
    // window keeps its size.
    void textsFitTheBand() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.show();
        const QSize size = f.size();
        Choose(f.menBearbeitenUnGuenstigeDaten);
        Choose(f.menAblaufPivotRegel[3]);
        Choose(f.menUebenSofortPruefen);
        Choose(f.menUebenSelbstSortieren);
        auto* text = f.steering->findChild<QLabel*>(u"lblSelbst"_s);
        int checked = 0;
        while (f.run.Running && f.selfSort->Waiting()) {
            const trace::Choice& c = Waiting(f);
            // A wrong step shows the longest text of its kind.
            f.selfSort->Act(c.branch == Branch::Pivot ? (c.own == c.min ? c.max : c.min)
                                                      : 1 - c.own);
            Settle();
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
                     qPrintable(text->text()));
            QVERIFY2(f.steering->minimumSizeHint().width() <= f.steering->width(),
                     qPrintable(text->text()));
            ++checked;
            TakeOwnStep(f);
        }
        QVERIFY(checked > 40);
        QCOMPARE(f.size(), size);
    }
};

QTEST_MAIN(SelfSortWindowTest)
#include "test_self_sort_window.moc"
