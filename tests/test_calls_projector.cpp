// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// "Aufrufe" at the projector: a screen of 2560 x 1600 pixels, the window at 200 % in high
// contrast. The window of its own that fits beside the main window at 100 % docks to the
// right of it once the zoom leaves no room, and covers nothing of the main window.
#include "support/Screens.h"
#include "support/TestWindow.h"

#include "calls/CallTreeView.h"
#include "calls/CallsWindow.h"
#include "control/SortRun.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

class CallsProjectorTest : public QObject {
    Q_OBJECT

private slots:
    void docksRightAt200Percent() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.menAnsichtHoherKontrast.action()->trigger();
        f.menBearbeitenSchlechtesterFall.action()->trigger();
        f.menAblaufAufrufe.action()->trigger();
        QVERIFY(f.frmAufrufe->isVisible());
        QVERIFY(!f.frmAufrufe->IsPanel());
        QVERIFY(!f.frmAufrufe->frameGeometry().intersects(f.frameGeometry()));

        std::vector<std::pair<QWidget*, QRect>> controls;
        f.menAnsichtZoom200.action()->trigger();
        QCoreApplication::processEvents();
        for (QWidget* control : f.centralWidget()->findChildren<QWidget*>())
            if (control->isVisible() && control != f.frmAufrufe &&
                !f.frmAufrufe->isAncestorOf(control))
                controls.emplace_back(control, control->geometry());
        QVERIFY(f.frmAufrufe->IsPanel());
        QVERIFY(f.screen()->availableGeometry().contains(f.frameGeometry()));
        const QRect panel = f.frmAufrufe->geometry();
        QVERIFY(panel.left() >= 2 * 1003 - 20);
        QVERIFY(panel.width() >= f.frmAufrufe->LeastSize().width());
        for (const auto& [control, place] : controls)
            QVERIFY2(!panel.intersects(place), qPrintable(control->objectName()));

        cmdSort_Click(f);
        QVERIFY(!f.run.Running);
        // At the run's end too, whatever moved in the run, the panel covers nothing.
        for (const auto& [control, place] : controls)
            QVERIFY2(!panel.intersects(control->geometry()), qPrintable(control->objectName()));
        const int listing = QFontMetrics(f.txtCode[1].widget()->font()).height();
        QVERIFY(listing >= 26);
        auto& tree = *f.frmAufrufe->findChild<calls::CallTreeView*>();
        QCOMPARE(&tree.Look(), &calls::LookOf(true));
        QCOMPARE(int(tree.Nodes().size()), 29);
        for (const calls::CallNode* node : tree.Nodes())
            QVERIFY(QFontMetrics(node->TextFont()).height() >= listing);
        for (const QLabel* label : f.frmAufrufe->findChildren<QLabel*>())
            QVERIFY2(QFontMetrics(label->font()).height() >= listing,
                     qPrintable(label->objectName()));
    }
};

int main(int argc, char* argv[]) {
    CallsProjectorTest test;
    return RunOnScreen(test, "screen_2560.json", argc, argv);
}
#include "test_calls_projector.moc"
