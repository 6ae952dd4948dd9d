// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Screens.h"
#include "support/TestWindow.h"
#include "support/TextFit.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

// The zoom of the view menu on a screen large enough for every step: the whole window,
// every place, size and font, the design's times the factor; texts fit and the menus work.
namespace {

// The pixel rectangle of a control, relative to the central widget, and its font size in points.
// The defaulted equality lets `keys()` compare two whole snapshots with one QCOMPARE.
struct Shown {
    QRect geometry;
    double points;
    bool operator==(const Shown&) const = default;
};

// Every control of the window as the user sees it.
QMap<QString, Shown> Snapshot(frmVelmoraq& f) {
    // Keyed by object name, so controls that share a name keep only the last one inserted. Only
    // direct children of the central widget are taken, not the widgets inside them.
    QMap<QString, Shown> shown;
    for (QWidget* control : f.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        shown.insert(control->objectName(), {control->geometry(), control->font().pointSizeF()});
    return shown;
}

// Allows one pixel for rounding. For example, a designed x of 13 at 125 % gives 16.25, so 16 or 17
// pass and 15 fails.
bool Near(int actual, double expected) {
    return std::abs(actual - expected) <= 1.0;
}

// The controls whose place, size or font is not the design's times `factor`.
QStringList NotScaled(const QMap<QString, Shown>& design, const QMap<QString, Shown>& shown,
                      double factor) {
    QStringList wrong;
    for (auto it = design.begin(); it != design.end(); ++it) {
        const QRect d = it->geometry;
        // A control missing from `shown` reads as an empty rectangle at zero points, so it is
        // reported unless its design was zero as well.
        const Shown s = shown.value(it.key());
        // Positions get the one-pixel slack, but the font size must match the factor up to
        // floating-point error, because point sizes are set, not rounded to pixels.
        if (!Near(s.geometry.x(), d.x() * factor) || !Near(s.geometry.y(), d.y() * factor) ||
            !Near(s.geometry.width(), d.width() * factor) ||
            !Near(s.geometry.height(), d.height() * factor) ||
            !qFuzzyCompare(s.points, it->points * factor))
            wrong.append(QStringLiteral("%1: (%2,%3 %4x%5 %6 pt), designed (%7,%8 %9x%10 %11 pt)")
                             .arg(it.key())
                             .arg(s.geometry.x())
                             .arg(s.geometry.y())
                             .arg(s.geometry.width())
                             .arg(s.geometry.height())
                             .arg(s.points)
                             .arg(d.x())
                             .arg(d.y())
                             .arg(d.width())
                             .arg(d.height())
                             .arg(it->points));
    }
    return wrong;
}

// What keeps the menus from being used: a title outside the menu bar, a bar lower than its
// font, a menu larger than the screen.
QStringList MenuProblems(frmVelmoraq& f, double factor) {
    QStringList problems;
    QMenuBar* bar = f.menuBar();
    const QFontMetrics metrics(bar->font());
    // A bar lower than one line of its own font would cut its titles.
    if (bar->height() < metrics.height())
        problems.append(QStringLiteral("menu bar %1 px for a font of %2 px")
                            .arg(bar->height())
                            .arg(metrics.height()));
    // The expected size is the toolkit's default font for the menu bar's class, times the factor.
    // A bar that kept the default font would fail here at every step but 100 %.
    const double designed = QApplication::font(bar).pointSizeF() * factor;
    if (!qFuzzyCompare(bar->font().pointSizeF(), designed))
        problems.append(QStringLiteral("menu bar font %1 pt").arg(bar->font().pointSizeF()));
    for (QAction* title : bar->actions()) {
        if (!bar->rect().contains(bar->actionGeometry(title)))
            problems.append(title->text() + QStringLiteral(" outside the menu bar"));
        // The ampersands are mnemonic markers and are not drawn. `text()` returns a copy, so the
        // action's own text is left as it is.
        if (QFontMetrics(bar->font()).horizontalAdvance(title->text().remove(u'&')) >
            bar->actionGeometry(title).width())
            problems.append(title->text() + QStringLiteral(" wider than its place"));
    }
    const QRect screen = f.screen()->availableGeometry();
    // Walks the menu tree breadth first. Submenus are appended while the loop runs by index, and
    // `size()` is read again each turn, so nested menus at any depth are reached.
    QList<QMenu*> menus;
    for (QAction* title : bar->actions())
        menus.append(title->menu());
    for (int i = 0; i < menus.size(); ++i)
        for (QAction* item : menus[i]->actions())
            if (item->menu())
                menus.append(item->menu());
    for (QMenu* menu : menus) {
        if (!qFuzzyCompare(menu->font().pointSizeF(),
                           QApplication::font(menu).pointSizeF() * factor))
            problems.append(menu->title() + QStringLiteral(" keeps its font"));
        // The size hint is what the menu asks for when it opens, so this checks the size it would
        // open at, not whether it is open now.
        if (menu->sizeHint().width() > screen.width() ||
            menu->sizeHint().height() > screen.height())
            problems.append(menu->title() + QStringLiteral(" larger than the screen"));
    }
    return problems;
}

} // namespace

class ViewZoomTest : public QObject {
    Q_OBJECT

private slots:
    // One window serves every slot, and slots run in declaration order. The snapshot is taken
    // before any zoom, so it holds the 100 % design that every step is measured against.
    void initTestCase() {
        window = std::make_unique<TestWindow>();
        QCOMPARE((*window)->screen()->availableGeometry().size(), QSize(2560, 1600));
        design = Snapshot(**window);
        // 1003 x 733 is the designed frame at 100 %. `steps` scales this pair by the factor.
        QCOMPARE((*window)->frameGeometry().size(), QSize(1003, 733));
    }
    void cleanupTestCase() { window.reset(); }

    // On a 2560 x 1600 screen even 200 % fits, so every step is enabled. Only "Verkleinern" is
    // disabled, because 100 % is the lowest step.
    void everyStepFitsThisScreen() {
        frmVelmoraq& f = **window;
        for (ui::MenuItem* step : {&f.menAnsichtZoom100, &f.menAnsichtZoom125, &f.menAnsichtZoom150,
                                   &f.menAnsichtZoom175, &f.menAnsichtZoom200})
            QVERIFY2(step->Enabled(), qPrintable(step->Caption()));
        QVERIFY(f.menAnsichtZoom100.Checked());
        QVERIFY(f.menAnsichtVergroessern.Enabled());
        QVERIFY(!f.menAnsichtVerkleinern.Enabled());
    }

    void steps_data() {
        QTest::addColumn<int>("percent");
        // 100 % comes last, so the shared window is back at its design size when `keys()` starts.
        for (int percent : {125, 150, 175, 200, 100})
            QTest::addRow("%d %%", percent) << percent;
    }
    void steps() {
        QFETCH(int, percent);
        frmVelmoraq& f = **window;
        const double factor = percent / 100.0;
        ui::MenuItem* items[] = {&f.menAnsichtZoom100, &f.menAnsichtZoom125, &f.menAnsichtZoom150,
                                 &f.menAnsichtZoom175, &f.menAnsichtZoom200};
        // The steps are 25 % apart. For example, 150 gives (150 - 100) / 25 = 2, which picks the
        // 150 % item.
        ui::MenuItem& item = *items[(percent - 100) / 25];
        item.action()->trigger();

        QCOMPARE(ui::Screen::Zoom, factor);
        for (ui::MenuItem* step : items)
            QCOMPARE(step->Checked(), step == &item);
        QVERIFY(Near(f.frameGeometry().width(), 1003 * factor));
        QVERIFY(Near(f.frameGeometry().height(), 733 * factor));
        QCOMPARE(NotScaled(design, Snapshot(f), factor), QStringList());
        QCOMPARE(TextsThatDoNotFit(f), QStringList());
        const QStringList menuProblems = MenuProblems(f, factor);
        QVERIFY2(menuProblems.isEmpty(), qPrintable(menuProblems.join(u'\n')));
        // The twips stay as designed; only their pixels change.
        QCOMPARE(f.txtCode[30].Top(), 1740.0 + 255 * 30);
        QCOMPARE(f.lblElement[14].Left(), 14010.0);
        QCOMPARE(f.Width(), 15045.0);
    }

    // Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0 step through the zoom; Ctrl+0 brings back
    // exactly the designed window.
    void keys() {
        frmVelmoraq& f = **window;
        // Trace: from 1.0, two presses give 1.5, Ctrl+= gives 1.75 and Ctrl+- gives 1.5 again.
        // Three more presses reach 1.75 and then 2.0, and the third press stays at 2.0, the top
        // step.
        QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ui::Screen::Zoom, 1.5);
        QTest::keyClick(&f, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(ui::Screen::Zoom, 1.75);
        QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(ui::Screen::Zoom, 1.5);
        QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ui::Screen::Zoom, 2.0);
        QVERIFY(!f.menAnsichtVergroessern.Enabled());
        QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(ui::Screen::Zoom, 1.0);
        // A full return to the design: each control's rectangle and font, and the menu bar's font,
        // equal the values captured at start.
        QCOMPARE(Snapshot(f), design);
        QCOMPARE(f.frameGeometry().size(), QSize(1003, 733));
        QCOMPARE(f.menuBar()->font(), QApplication::font(f.menuBar()));
    }

    // The window stays on the screen as it grows.
    void windowStaysOnTheScreen() {
        frmVelmoraq& f = **window;
        // Near the bottom right of a 2560 x 1600 screen, a frame of about 2006 x 1466 at 200 %
        // could only fit after being moved.
        f.move(2000, 1200);
        f.menAnsichtZoom200.action()->trigger();
        QVERIFY(f.screen()->availableGeometry().contains(f.frameGeometry()));
        // Sets the zoom back for the next slot.
        f.menAnsichtZoom100.action()->trigger();
    }

    // A run laid out in twips goes on at another zoom: the cells come back to their places
    // and the pointers stand under their cells.
    void zoomDuringARun() {
        // A window of its own, so the halted run does not reach the shared window. The snapshot is
        // taken before the run, at whatever zoom is current.
        TestWindow w;
        frmVelmoraq& f = *w;
        const QMap<QString, Shown> before = Snapshot(f);
        f.chkStop[15].SetValue(1);
        f.cmdSort.Press();
        // The stop on row 15 halts the sort, so the zoom changes while a run is under way.
        QVERIFY(f.Halt);
        f.menAnsichtZoom175.action()->trigger();
        f.chkStop[15].SetValue(0);
        QCoreApplication::processEvents();
        // Cells 0 to 14 must stand at their pre-run pixels times 1.75, which shows the run placed
        // them in twips rather than in pixels.
        for (int i = 0; i <= 14; ++i) {
            const QRect cell = f.lblElement[i].widget()->geometry();
            const QRect designed = before.value(QStringLiteral("lblElement_%1").arg(i)).geometry;
            QVERIFY(Near(cell.x(), designed.x() * 1.75));
            QVERIFY(Near(cell.y(), designed.y() * 1.75));
        }
        QCOMPARE(f.lblZeiger[0].Caption(), QStringLiteral(" Ok "));
        QVERIFY(Near(f.lblZeiger[0].widget()->x(), f.lblElement[0].widget()->x()));
        // `ui::Screen::Zoom` is a single static value, so it is set back to 1.0 before the shared
        // window is reset.
        f.menAnsichtNormalgroesse.action()->trigger();
    }

private:
    std::unique_ptr<TestWindow> window;
    // Filled once in `initTestCase` and never changed afterwards.
    QMap<QString, Shown> design;
};

int main(int argc, char* argv[]) {
    ViewZoomTest test;
    // Runs every slot on the 2560-pixel screen description, on which every zoom step fits.
    return RunOnScreen(test, "screen_2560.json", argc, argv);
}
#include "test_view_zoom.moc"
