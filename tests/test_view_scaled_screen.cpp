// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Screens.h"
#include "support/TestWindow.h"
#include "support/TextFit.h"

#include "ui/Twips.h"

#include <QScreen>
#include <QTest>

// A screen of 1920 x 1080 pixels at a system scaling of 200 %: 960 pixels are too few for
// the designed window, 1920 of the device are plenty. The window starts at a zoom of its
// own that fits, and says nothing.
class ViewScaledScreenTest : public QObject {
    Q_OBJECT

private slots:
    void startsAtAZoomThatFits() {
        TestWindow w;
        QScreen* screen = w->screen();
        QCOMPARE(screen->geometry().width(), 960);
        QCOMPARE(screen->devicePixelRatio(), 2.0);

        QVERIFY(w.messages.empty());
        QCOMPARE(w.ends, 0);
        QVERIFY(w->isVisible());
        // 125 % in the device's pixels: the largest step whose window fits 960 x 540.
        QCOMPARE(ui::Screen::Zoom, 0.625);
        QVERIFY(screen->availableGeometry().contains(w->frameGeometry()));
        QCOMPARE(w->frameGeometry().width(), 627);
        QCOMPARE(TextsThatDoNotFit(*w), QStringList());
        // The header row and the markers are laid out as after any start.
        QCOMPARE(w->txtCode[0].Text(), QStringLiteral("    Programmtext: Allgemein"));
        QCOMPARE(w->lblMerk.Left(), w->lblElement[7].Left());

        // No step of the menu fits this screen.
        for (ui::MenuItem* item :
             {&w->menAnsichtZoom100, &w->menAnsichtZoom125, &w->menAnsichtZoom150,
              &w->menAnsichtZoom175, &w->menAnsichtZoom200, &w->menAnsichtVergroessern,
              &w->menAnsichtVerkleinern, &w->menAnsichtNormalgroesse})
            QVERIFY2(!item->Enabled(), qPrintable(item->Caption()));
        QTest::keyClick(&*w, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(ui::Screen::Zoom, 0.625);
    }
};

int main(int argc, char* argv[]) {
    ViewScaledScreenTest test;
    return RunOnScreen(test, "screen_scaled.json", argc, argv);
}
#include "test_view_scaled_screen.moc"
