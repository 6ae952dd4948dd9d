// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Aufrufe": opened from "Ab&lauf", it draws the run's calls as a tree, counts
// what the run costs, sums a finished run up and keeps a table of the runs since the start.
#include "support/TestWindow.h"

#include "calls/CallTreeView.h"
#include "calls/CallsWindow.h"
#include "calls/Placement.h"
#include "control/SortRun.h"
#include "support/TraceObserver.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using calls::CallState;

calls::CallTreeView& Tree(frmVelmoraq& f) {
    return *f.frmAufrufe->findChild<calls::CallTreeView*>();
}

void OpenCalls(frmVelmoraq& f) {
    f.menAblaufAufrufe.action()->trigger();
    QVERIFY(f.frmAufrufe->isVisible());
}

QString AccessibleName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString LabelText(frmVelmoraq& f, const char* name) {
    auto* label = f.frmAufrufe->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? AccessibleName(label) : u"(no label %1)"_s.arg(QString::fromLatin1(name));
}

QStringList Counters(frmVelmoraq& f) {
    QStringList texts;
    for (const char* name :
         {"lblVergleiche", "lblTausche", "lblAufrufe", "lblTiefe", "lblGroessteTiefe"})
        texts << LabelText(f, name);
    return texts;
}

// The runs table, one "source | comparisons swaps calls depth" line per row.
QStringList Runs(frmVelmoraq& f) {
    auto* table = f.frmAufrufe->findChild<QTableWidget*>(u"tblLaeufe"_s);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList counts;
        for (int column = 1; column < table->columnCount(); ++column)
            counts << table->item(row, column)->text();
        rows << table->item(row, 0)->text() + u" | "_s + counts.join(u' ');
    }
    return rows;
}

const std::vector<QAction*> Presets(frmVelmoraq& f) {
    return {f.menBearbeitenGuenstigeDaten.action(), f.menBearbeitenUnGuenstigeDaten.action(),
            f.menBearbeitenSchlechtesterFall.action()};
}

} // namespace

class CallsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void menu() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QStringList top;
        for (QAction* action : f.menuBar()->actions())
            top << action->text();
        QCOMPARE(top, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Programmtext", "Ab&lauf",
                                   "&?"}));
        QAction* item = f.menAblaufAufrufe.action();
        QCOMPARE(item->text(), u"&Aufrufe"_s);
        QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+Shift+A"_s));
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QVERIFY(!f.frmAufrufe->isVisible());
        QCOMPARE(f.menAblaufAbblenden.Caption(), u"Alte Werte abblenden"_s);
        QVERIFY(f.menAblaufAbblenden.action()->isChecked());
        // Both come after a separator, at the end of the menu.
        const QList<QAction*> items = f.menAblauf.action()->menu()->actions();
        QVERIFY(items.size() >= 3);
        QVERIFY(items[items.size() - 3]->isSeparator());
        QCOMPARE(items[items.size() - 2], item);
        QCOMPARE(items.last(), f.menAblaufAbblenden.action());

        item->trigger();
        QVERIFY(f.frmAufrufe->isVisible());
        QVERIFY(item->isChecked());
        QCOMPARE(f.frmAufrufe->windowTitle(), u"Aufrufe"_s);
        item->trigger();
        QVERIFY(!f.frmAufrufe->isVisible());
        QVERIFY(!item->isChecked());
        QVERIFY(item->isCheckable());

        // Closed by its own close box, the window takes the check mark with it.
        item->trigger();
        QVERIFY(f.frmAufrufe->close());
        QVERIFY(!item->isChecked());
        // The key works in the window "Aufrufe" as well.
        QVERIFY(f.frmAufrufe->actions().contains(item));
    }

    // F1 anywhere in the window opens its help topic.
    void helpKey() {
        TestWindow w;
        frmVelmoraq& f = *w;
        OpenCalls(f);
        for (QWidget* widget : {static_cast<QWidget*>(&Tree(f)),
                                static_cast<QWidget*>(f.frmAufrufe->findChild<QTableWidget*>())}) {
            f.cdlHelp.HelpContext = 0;
            QTest::keyClick(widget, Qt::Key_F1);
            QCOMPARE(f.cdlHelp.HelpCommand, 1);
            QCOMPARE(f.cdlHelp.HelpContext, 130);
        }
    }

    // At every marking of row 1 the highlighted node is the call that row 1 shows; the
    // counters follow every marking.
    void highlightIsTheCallOfRowOne_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("calls");
        QTest::newRow("Günstige Daten") << 0 << 15;
        QTest::newRow("Ungünstige Daten") << 1 << 29;
        QTest::newRow("Schlechtester Fall") << 2 << 29;
    }
    void highlightIsTheCallOfRowOne() {
        QFETCH(int, preset);
        QFETCH(int, calls);
        TestWindow w;
        frmVelmoraq& f = *w;
        Presets(f)[preset]->trigger();
        OpenCalls(f);
        int rowOne = 0;
        ObserveTrace(f, {.Marked = [&](int z) {
                         QCOMPARE(LabelText(f, "lblVergleiche"),
                                  u"Vergleiche: %1"_s.arg(f.run.stage.calls.Counts().comparisons));
                         if (z != 1)
                             return;
                         ++rowOne;
                         std::vector<calls::CallNode*> current;
                         for (calls::CallNode* node : Tree(f).Nodes())
                             if (node->State() == CallState::Current)
                                 current.push_back(node);
                         QCOMPARE(int(current.size()), 1);
                         const trace::Call& call = current[0]->Call();
                         QCOMPARE(f.txtErg1[1].Text(), u"min = %1"_s.arg(call.min + 1));
                         QCOMPARE(f.txtErg2[1].Text(), u"max = %1"_s.arg(call.max + 1));
                         QCOMPARE(current[0], Tree(f).Nodes().back());
                         QVERIFY(current[0]->isVisible());
                         QCOMPARE(current[0]->accessibleDescription(), u"aktueller Aufruf"_s);
                         QCOMPARE(LabelText(f, "lblTiefe"), u"Tiefe: %1"_s.arg(call.depth));
                     }});
        cmdSort_Click(f);
        QCOMPARE(rowOne, calls);
        for (calls::CallNode* node : Tree(f).Nodes())
            QCOMPARE(node->State(), CallState::Finished);
    }

    // A screen reader reads each call with its range, depth and pivot, in call order.
    void accessibleCalls() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.menBearbeitenGuenstigeDaten.action()->trigger();
        OpenCalls(f);
        f.chkStop[3].SetValue(1);
        cmdSort_Click(f);
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&Tree(f));
        QCOMPARE(tree->role(), QAccessible::List);
        QCOMPARE(tree->childCount(), 1);
        // Before row 4 the call has no pivot yet.
        QCOMPARE(tree->child(0)->text(QAccessible::Name), u"QuickSort(1, 15), Tiefe 1"_s);
        QCOMPARE(tree->child(0)->role(), QAccessible::ListItem);
        f.chkStop[3].SetValue(0);
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);

        QStringList names;
        for (int i = 0; i < tree->childCount(); ++i) {
            names << tree->child(i)->text(QAccessible::Name);
            QCOMPARE(tree->child(i)->text(QAccessible::Description), u"beendet"_s);
        }
        QCOMPARE(names, (QStringList{u"QuickSort(1, 15), Tiefe 1, Pivot 1008"_s,
                                     u"QuickSort(1, 7), Tiefe 2, Pivot 1004"_s,
                                     u"QuickSort(1, 3), Tiefe 3, Pivot 1002"_s,
                                     u"QuickSort(1, 1), Tiefe 4, ein Element"_s,
                                     u"QuickSort(3, 3), Tiefe 4, ein Element"_s,
                                     u"QuickSort(5, 7), Tiefe 3, Pivot 1006"_s,
                                     u"QuickSort(5, 5), Tiefe 4, ein Element"_s,
                                     u"QuickSort(7, 7), Tiefe 4, ein Element"_s,
                                     u"QuickSort(9, 15), Tiefe 2, Pivot 1012"_s,
                                     u"QuickSort(9, 11), Tiefe 3, Pivot 1010"_s,
                                     u"QuickSort(9, 9), Tiefe 4, ein Element"_s,
                                     u"QuickSort(11, 11), Tiefe 4, ein Element"_s,
                                     u"QuickSort(13, 15), Tiefe 3, Pivot 1014"_s,
                                     u"QuickSort(13, 13), Tiefe 4, ein Element"_s,
                                     u"QuickSort(15, 15), Tiefe 4, ein Element"_s}));
    }

    // An empty range reads "leer": the unfavourable run calls QuickSort(7, 6).
    void emptyRange() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.menBearbeitenUnGuenstigeDaten.action()->trigger();
        OpenCalls(f);
        cmdSort_Click(f);
        QStringList empty;
        for (calls::CallNode* node : Tree(f).Nodes())
            if (AccessibleName(node).endsWith(u"leer"_s))
                empty << AccessibleName(node);
        QCOMPARE(empty, QStringList{u"QuickSort(7, 6), Tiefe 6, leer"_s});
    }

    // Counters and summary at the end of a run, as a screen reader reads them.
    void countersAndSummary_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("counters");
        QTest::addColumn<QString>("summary");
        QTest::newRow("Günstige Daten")
            << 0
            << QStringList{"Vergleiche: 48", "Tausche: 7", "Aufrufe: 15", "Tiefe: 0",
                           "größte Tiefe: 4"}
            << u"15 Zahlen: 48 Vergleiche, 7 Tausche, 15 Aufrufe, Tiefe 4"_s;
        QTest::newRow("Ungünstige Daten")
            << 1
            << QStringList{"Vergleiche: 82", "Tausche: 13", "Aufrufe: 29", "Tiefe: 0",
                           "größte Tiefe: 7"}
            << u"15 Zahlen: 82 Vergleiche, 13 Tausche, 29 Aufrufe, Tiefe 7"_s;
        QTest::newRow("Schlechtester Fall")
            << 2
            << QStringList{"Vergleiche: 144", "Tausche: 13", "Aufrufe: 29", "Tiefe: 0",
                           "größte Tiefe: 15"}
            << u"15 Zahlen: 144 Vergleiche, 13 Tausche, 29 Aufrufe, Tiefe 15"_s;
    }
    void countersAndSummary() {
        QFETCH(int, preset);
        QFETCH(QStringList, counters);
        QFETCH(QString, summary);
        TestWindow w;
        frmVelmoraq& f = *w;
        OpenCalls(f);
        QCOMPARE(LabelText(f, "lblZusammenfassung"), u"Noch kein Lauf beendet."_s);
        Presets(f)[preset]->trigger();
        f.chkStop[1].SetValue(1);
        cmdSort_Click(f);
        QCOMPARE(LabelText(f, "lblZusammenfassung"), u"Der Lauf ist noch nicht beendet."_s);
        QCOMPARE(Counters(f), (QStringList{"Vergleiche: 0", "Tausche: 0", "Aufrufe: 1", "Tiefe: 1",
                                           "größte Tiefe: 1"}));
        f.chkStop[1].SetValue(0);
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);
        QCOMPARE(Counters(f), counters);
        QCOMPARE(LabelText(f, "lblZusammenfassung"), summary);
    }

    // The table keeps every run since the start with where its numbers came from, also
    // while the window is closed.
    void tableOfRuns() {
        TestWindow w;
        frmVelmoraq& f = *w;
        cmdSort_Click(f);
        const trace::RunCounts shuffled = f.run.stage.calls.Counts();
        for (QAction* preset : Presets(f)) {
            preset->trigger();
            cmdSort_Click(f);
        }
        // Sorting the result again through the menu.
        f.menBearbeitenSortieren.action()->trigger();
        // Typed numbers: the sorted row with its ends replaced, 9999 first and 1 last.
        f.chkFreigabe.SetValue(1);
        f.txtElement[0].SetText(u"9999"_s);
        f.txtElement[14].SetText(u"1"_s);
        f.chkFreigabe.SetValue(0);
        cmdSort_Click(f);
        // Entry switched on and off without typing leaves the source as it was.
        f.menBearbeitenGuenstigeDaten.action()->trigger();
        f.chkFreigabe.SetValue(1);
        f.chkFreigabe.SetValue(0);
        cmdSort_Click(f);

        OpenCalls(f);
        QCOMPARE(
            Runs(f),
            (QStringList{u"gemischt | %1 %2 %3 %4"_s.arg(shuffled.comparisons)
                             .arg(shuffled.swaps)
                             .arg(shuffled.calls)
                             .arg(shuffled.deepest),
                         u"Günstige Daten | 48 7 15 4"_s, u"Ungünstige Daten | 82 13 29 7"_s,
                         u"Schlechtester Fall | 144 13 29 15"_s, u"bereits sortiert | 48 0 15 4"_s,
                         u"eigene Zahlen | 48 1 15 4"_s, u"Günstige Daten | 48 7 15 4"_s}));
    }

    void placement_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<int>("keepFreeBottom");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        const QSize size(660, 680);
        QTest::newRow("room on the right")
            << QRect(100, 175, 1000, 730) << 320 << QRect(0, 0, 1920, 1080)
            << QRect(QPoint(1108, 175), size);
        QTest::newRow("room on the left only")
            << QRect(900, 100, 1000, 730) << 250 << QRect(0, 0, 1920, 1080)
            << QRect(QPoint(232, 100), size);
        QTest::newRow("right, pushed up to stay on the screen")
            << QRect(0, 600, 1000, 730) << 750 << QRect(0, 0, 1920, 1200)
            << QRect(QPoint(1008, 520), size);
        QTest::newRow("1280 x 1024: right edge, below the element row")
            << QRect(138, 145, 1003, 733) << 290 << QRect(0, 0, 1280, 1024)
            << QRect(QPoint(620, 344), size);
        QTest::newRow("1024 x 768: below the element row, shortened")
            << QRect(10, 19, 1003, 730) << 160 << QRect(0, 0, 1024, 768)
            << QRect(364, 169, 660, 599);
        QTest::newRow("second screen")
            << QRect(1400, 145, 1003, 733) << 290 << QRect(1280, 0, 1280, 1024)
            << QRect(QPoint(1900, 344), size);
    }
    void placement() {
        QFETCH(QRect, main);
        QFETCH(int, keepFreeBottom);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QCOMPARE(calls::PlaceBeside(QSize(660, 680), main, keepFreeBottom, screen), expected);
    }

    // On the test screen of 1280 x 1024 the window fits without covering the element row, and
    // the deepest tree (fifteen levels) shows every node whole, with its text, side by side.
    void worstCaseFitsTheScreen() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.menBearbeitenSchlechtesterFall.action()->trigger();
        OpenCalls(f);
        cmdSort_Click(f);

        const QRect screen = f.screen()->availableGeometry();
        const QRect window = f.frmAufrufe->frameGeometry();
        QVERIFY(screen.contains(window));
        const QRect main = f.frameGeometry();
        const int elementRowBottom =
            f.lblMerk.widget()->mapToGlobal(QPoint(0, f.lblMerk.widget()->height())).y();
        QVERIFY(window.left() > main.right() || window.right() < main.left() ||
                window.top() > elementRowBottom);

        calls::CallTreeView& tree = Tree(f);
        QVERIFY(tree.width() >= tree.minimumSizeHint().width());
        QVERIFY(tree.height() >= tree.minimumSizeHint().height());
        const auto& nodes = tree.Nodes();
        QCOMPARE(int(nodes.size()), 29);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const QRect place = nodes[i]->geometry();
            QVERIFY(tree.rect().contains(place));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!place.intersects(nodes[j]->geometry()));
            // Every node shows what its range holds, in full words.
            const auto [first, second] = nodes[i]->Lines();
            const QString shown = first + u' ' + second;
            QVERIFY2(shown.contains(calls::CallDetail(nodes[i]->Call())), qPrintable(shown));
        }
    }
};

QTEST_MAIN(CallsWindowTest)
#include "test_calls_window.moc"
