// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Aufrufe": opened from "Ab&lauf", it draws the run's calls as a tree, counts
// what the run costs, sums a finished run up and keeps a table of the runs since the start.
#include "support/TestWindow.h"

#include "app/RememberedSettings.h"
#include "calls/CallTreeView.h"
#include "calls/CallsWindow.h"
#include "calls/Placement.h"
#include "calls/ShowCalls.h"
#include "control/SortRun.h"
#include "support/TraceObserver.h"
#include "ui/Presentation.h"
#include "ui/Twips.h"
#include "view/Zoom.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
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
        for (int column = 1; column <= 4; ++column)
            counts << table->item(row, column)->text();
        rows << table->item(row, 0)->text() + u" | "_s + counts.join(u' ');
    }
    return rows;
}

QRect GlobalRect(const ui::Control& control) {
    const QWidget* widget = control.widget();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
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
                                   "&Üben", "&?"}));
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

    // On the screens of a school, at the zoom a class uses there, "Aufrufe" stays on the
    // screen and off the value and message columns, the buttons and "Einzelschritt", and gets
    // at least the room it is of use in; a docked panel keeps the grown main window on the
    // screen too.
    void placementOnScreens_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<calls::Fit>("fit");
        QTest::newRow("1024 x 768, 100 %") << QSize(1024, 768) << 100 << calls::Fit::OverCode;
        QTest::newRow("1280 x 1024, 100 %") << QSize(1280, 1024) << 100 << calls::Fit::PanelBelow;
        QTest::newRow("1920 x 1080, 100 %") << QSize(1920, 1080) << 100 << calls::Fit::Beside;
        QTest::newRow("1920 x 1200, 150 %") << QSize(1920, 1200) << 150 << calls::Fit::PanelRight;
        QTest::newRow("2560 x 1600, 100 %") << QSize(2560, 1600) << 100 << calls::Fit::Beside;
        QTest::newRow("2560 x 1600, 200 %") << QSize(2560, 1600) << 200 << calls::Fit::PanelRight;
    }
    void placementOnScreens() {
        QFETCH(QSize, screen);
        QFETCH(int, zoom);
        QFETCH(calls::Fit, fit);
        TestWindow w;
        frmVelmoraq& f = *w;
        ui::SetZoom(zoom / 100.0);
        const calls::MainAreas main = MainAreasOf(f);
        QVERIFY(std::abs(main.frame.width() - 1003 * zoom / 100) <= 1);
        QVERIFY(std::abs(main.frame.height() - 733 * zoom / 100) <= 1);
        const QRect area(QPoint(0, 0), screen);
        // The main window opens centred.
        const QPoint centred((screen.width() - main.frame.width()) / 2,
                             (screen.height() - main.frame.height()) / 2);
        const QSize least = f.frmAufrufe->LeastSize();
        const calls::CallsPlace place =
            calls::PlaceCalls(f.frmAufrufe->WantedSize(), least, centred, main, area);
        QCOMPARE(place.fit, fit);
        QVERIFY(area.contains(place.rect));
        QVERIFY(place.rect.width() >= least.width() && place.rect.height() >= least.height());
        QCOMPARE(int(main.keepClear.size()), 3);
        for (const QRect& kept : main.keepClear) {
            QVERIFY(!kept.isEmpty());
            QVERIFY2(!place.rect.intersects(kept.translated(place.mainAt)),
                     qPrintable(u"%1 x %2 at %3, %4"_s.arg(place.rect.width())
                                    .arg(place.rect.height())
                                    .arg(place.rect.x())
                                    .arg(place.rect.y())));
        }
        QSize grown = main.frame;
        if (fit == calls::Fit::PanelBelow)
            grown.rheight() += place.rect.height();
        if (fit == calls::Fit::PanelRight)
            grown.rwidth() += place.rect.width();
        QVERIFY(area.contains(QRect(place.mainAt, grown)));
        if (fit == calls::Fit::Beside || fit == calls::Fit::OverCode)
            QCOMPARE(place.mainAt, centred);
    }

    // On the pupils' screen of 1280 x 1024 "Aufrufe" docks below the listing: the main window
    // grows by the panel and moves up to stay on the screen, every designed control keeps its
    // place and none is covered; closed, the panel gives its room back.
    void docksBelowOnThePupilsScreen() {
        TestWindow w;
        frmVelmoraq& f = *w;
        const QRect designed = f.frameGeometry();
        std::vector<QRect> controls;
        for (QWidget* control : f.centralWidget()->findChildren<QWidget*>())
            if (control->isVisible())
                controls.push_back(control->geometry());
        OpenCalls(f);
        QVERIFY(f.frmAufrufe->IsPanel());
        QCOMPARE(f.frmAufrufe->parentWidget(), f.centralWidget());
        const QRect grown = f.frameGeometry();
        QVERIFY(f.screen()->availableGeometry().contains(grown));
        QCOMPARE(grown.width(), ui::PixelsX(f.Width()));
        QCOMPARE(grown.height(), ui::PixelsY(f.Height()) + f.frmAufrufe->height());
        QVERIFY(f.frmAufrufe->height() >= f.frmAufrufe->LeastSize().height());
        const QRect panel = f.frmAufrufe->geometry();
        std::size_t i = 0;
        for (QWidget* control : f.centralWidget()->findChildren<QWidget*>())
            if (control->isVisible() && control != f.frmAufrufe &&
                !f.frmAufrufe->isAncestorOf(control)) {
                QCOMPARE(control->geometry(), controls[i++]);
                QVERIFY2(!panel.intersects(control->geometry()), qPrintable(control->objectName()));
            }
        QCOMPARE(i, controls.size());

        f.menAblaufAufrufe.action()->trigger();
        QVERIFY(!f.frmAufrufe->isVisible());
        QCOMPARE(f.frameGeometry().size(), designed.size());
        QCOMPARE(f.pos(), designed.topLeft());
        // Opened again, it docks again, though the screen now has room below the window.
        OpenCalls(f);
        QVERIFY(f.frmAufrufe->IsPanel());
        QCOMPARE(f.frameGeometry(), grown);
    }

    // A zoom that leaves no room for the panel any more turns it into a window over the code
    // column, still off every value, message and button, with the main window on the screen.
    void zoomWhileDocked() {
        TestWindow w;
        frmVelmoraq& f = *w;
        OpenCalls(f);
        QVERIFY(f.frmAufrufe->IsPanel());
        f.menAnsichtZoom125.action()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!f.frmAufrufe->IsPanel());
        QVERIFY(f.frmAufrufe->isVisible());
        QCOMPARE(f.PanelRoom(), QSize(0, 0));
        const QRect screen = f.screen()->availableGeometry();
        QVERIFY(screen.contains(f.frameGeometry()));
        const QRect window = f.frmAufrufe->frameGeometry();
        QVERIFY(screen.contains(window));
        for (int z = 0; z <= f.LetzteZeile; ++z)
            for (const ui::TextBox* box : {&f.txtErg1[z], &f.txtErg2[z], &f.txtEbene[z]})
                QVERIFY2(!window.intersects(GlobalRect(*box)),
                         qPrintable(box->widget()->objectName()));
        for (const ui::Control* control : std::initializer_list<const ui::Control*>{
                 &f.cmdWeiter, &f.chkFreigabe, &f.cmdNeu, &f.cmdSort, &f.cmdTest, &f.cmdEnde,
                 &f.chkEinzel})
            QVERIFY2(!window.intersects(GlobalRect(*control)),
                     qPrintable(control->widget()->objectName()));
    }

    // The deepest tree (fifteen levels) shows every node whole, with its text, side by side;
    // where the panel is smaller than the tree, the current call stays in sight.
    void deepestTreeInThePanel() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.menBearbeitenSchlechtesterFall.action()->trigger();
        OpenCalls(f);
        const QWidget* viewport = f.frmAufrufe->findChild<QScrollArea*>()->viewport();
        f.chkStop[1].SetValue(1);
        cmdSort_Click(f);
        int deepest = 0;
        while (f.run.Running) {
            const calls::CallNode* current = Tree(f).Nodes()[f.run.stage.calls.Current()];
            deepest = std::max(deepest, current->Call().depth);
            const QRect seen = current->visibleRegion().boundingRect();
            QCOMPARE(seen.height(), current->height());
            // A call wider than the view shows its left end, where its range begins.
            QCOMPARE(seen.left(), 0);
            QVERIFY(seen.width() >= std::min(current->width(), viewport->width() / 2));
            QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        QCOMPARE(deepest, 15);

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

    // Every text of the window is at least as high as the listing's, at every zoom step.
    void textAsLargeAsTheListing_data() {
        QTest::addColumn<int>("zoom");
        for (int percent : ZoomPercents())
            QTest::addRow("%d %%", percent) << percent;
    }
    void textAsLargeAsTheListing() {
        QFETCH(int, zoom);
        TestWindow w;
        frmVelmoraq& f = *w;
        f.menBearbeitenGuenstigeDaten.action()->trigger();
        OpenCalls(f);
        f.chkStop[9].SetValue(1);
        cmdSort_Click(f);
        ui::SetZoom(zoom / 100.0);
        const int listing = QFontMetrics(f.txtCode[9].widget()->font()).height();
        QVERIFY(listing >= 13 * zoom / 100);
        std::vector<std::pair<QString, QFont>> texts;
        for (QWidget* widget : f.frmAufrufe->findChildren<QWidget*>())
            texts.emplace_back(QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                   widget->objectName(),
                               widget->font());
        for (const calls::CallNode* node : Tree(f).Nodes())
            texts.emplace_back(calls::CallName(node->Call()), node->TextFont());
        QVERIFY(texts.size() > 10);
        for (const auto& [name, font] : texts)
            QVERIFY2(QFontMetrics(font).height() >= listing,
                     qPrintable(u"%1: %2 px, the listing %3 px"_s.arg(name)
                                    .arg(QFontMetrics(font).height())
                                    .arg(listing)));
        auto* table = f.frmAufrufe->findChild<QTableWidget*>(u"tblLaeufe"_s);
        QVERIFY(table->verticalHeader()->defaultSectionSize() > listing);
    }

    // The current call differs from the others by its bold text and thick border, a finished
    // call from a waiting one by its tick: without colour, in both colour settings.
    void statesApartWithoutColour_data() {
        QTest::addColumn<bool>("high");
        QTest::newRow("designed colours") << false;
        QTest::newRow("Hoher Kontrast") << true;
    }
    void statesApartWithoutColour() {
        QFETCH(bool, high);
        TestWindow w;
        frmVelmoraq& f = *w;
        if (high)
            f.menAnsichtHoherKontrast.action()->trigger();
        QCOMPARE(f.frmAufrufe->HighContrast(), high);
        f.menBearbeitenGuenstigeDaten.action()->trigger();
        OpenCalls(f);
        f.chkStop[9].SetValue(1);
        cmdSort_Click(f);
        while (Tree(f).Nodes().size() < 4) {
            QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        // QuickSort(1, 15) waits, QuickSort(1, 1) has finished, QuickSort(3, 3) or a later
        // one runs.
        const auto& nodes = Tree(f).Nodes();
        calls::CallNode* waiting = nodes[0];
        calls::CallNode* finished = nodes[3];
        calls::CallNode* current = nodes.back();
        QCOMPARE(waiting->State(), CallState::Waiting);
        QCOMPARE(finished->State(), CallState::Finished);
        QCOMPARE(current->State(), CallState::Current);
        QVERIFY(current->TextFont().bold());
        QVERIFY(!waiting->TextFont().bold() && !finished->TextFont().bold());
        QVERIFY(current->Look().border > waiting->Look().border);
        QCOMPARE(finished->Look().border, waiting->Look().border);
        // The tick: ink in the corner left of the text, where a waiting node has none.
        const auto inkInCorner = [](calls::CallNode* node) {
            const QImage image = node->grab().toImage();
            const int corner = node->fontMetrics().height() / 3 + node->Look().border + 3;
            int ink = 0;
            for (int y = node->Look().border + 1; y < corner; ++y)
                for (int x = node->Look().border + 1; x < corner; ++x)
                    ink += image.pixelColor(x, y) != node->Look().fill;
            return ink;
        };
        QVERIFY(inkInCorner(finished) > 3);
        QCOMPARE(inkInCorner(waiting), 0);
    }

    // A place the user left the window in is kept for the next start, when it is on the
    // screen and clear of the value and message columns and the buttons; else the window
    // finds its place anew.
    void rememberedPlace_data() {
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<bool>("kept");
        QTest::newRow("over the element row") << QRect(20, 10, 500, 250) << true;
        QTest::newRow("at the left edge, over the code column") << QRect(0, 330, 420, 450) << true;
        QTest::newRow("over the value columns") << QRect(700, 300, 400, 300) << false;
        QTest::newRow("over the buttons") << QRect(100, 780, 500, 150) << false;
        QTest::newRow("partly off the screen") << QRect(1000, 10, 400, 300) << false;
        QTest::newRow("on no screen") << QRect(3000, 10, 400, 300) << false;
    }
    void rememberedPlace() {
        QFETCH(QRect, remembered);
        QFETCH(bool, kept);
        TestWindow w;
        frmVelmoraq& f = *w;
        remembered::CallsLeft.Save(remembered.x());
        remembered::CallsTop.Save(remembered.y());
        remembered::CallsWidth.Save(remembered.width());
        remembered::CallsHeight.Save(remembered.height());
        OpenCalls(f);
        QCOMPARE(f.frmAufrufe->isWindow(), kept);
        if (kept)
            QCOMPARE(QRect(f.frmAufrufe->pos(), f.frmAufrufe->size()), remembered);
    }

    // Where the user moves the window of its own, it opens again, also after a new start.
    void placeIsRemembered() {
        TestWindow w;
        frmVelmoraq& f = *w;
        remembered::CallsLeft.Save(20);
        remembered::CallsTop.Save(10);
        remembered::CallsWidth.Save(500);
        remembered::CallsHeight.Save(250);
        OpenCalls(f);
        f.frmAufrufe->move(30, 0);
        f.frmAufrufe->resize(560, 270);
        QCoreApplication::processEvents();
        f.menAblaufAufrufe.action()->trigger();
        QCOMPARE(remembered::CallsLeft.Load(), 30);
        QCOMPARE(remembered::CallsTop.Load(), 0);
        QCOMPARE(remembered::CallsWidth.Load(), 560);
        QCOMPARE(remembered::CallsHeight.Load(), 270);
        OpenCalls(f);
        QCOMPARE(QRect(f.frmAufrufe->pos(), f.frmAufrufe->size()), QRect(30, 0, 560, 270));
    }

    void cleanup() { ui::SetZoom(1.0); }
};

QTEST_MAIN(CallsWindowTest)
#include "test_calls_window.moc"
