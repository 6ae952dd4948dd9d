// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours as the window paints them, read from a grabbed image of the window: the back
// colour of a control is what shows, and the window face is a grey on which both the white
// and the black copy of the copyright text stand out.
#include "support/TestWindow.h"

#include "ui/Colour.h"

#include <QImage>
#include <QTest>

namespace {

enum class Spot { Left, Middle, Right };

// The pixel of the grabbed window at a spot of the control, halfway down, clear of its
// border and of its caption.
QColor PaintedAt(frmVelmoraq& f, const QWidget* widget, Spot spot) {
    const int x = spot == Spot::Left     ? 3
                  : spot == Spot::Middle ? widget->width() / 2
                                         : widget->width() - 4;
    const QPoint at = widget->mapTo(&f, QPoint(x, widget->height() / 2));
    return f.grab().toImage().pixelColor(at);
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void paintedBackColours_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("spot");
        QTest::addColumn<std::int32_t>("colour");
        const auto right = int(Spot::Right), left = int(Spot::Left), middle = int(Spot::Middle);
        QTest::newRow("Einzelschritt") << "chkEinzel" << right << ui::White;
        QTest::newRow("stop box") << "chkStop_5" << left << ui::ActiveBorder;
        QTest::newRow("code text") << "txtCode_5" << right << ui::White;
        QTest::newRow("value column 2") << "txtErg2_5" << middle << ui::White;
        QTest::newRow("message column") << "txtEbene_5" << middle << ui::White;
        QTest::newRow("cell") << "lblElement_3" << left << ui::White;
        QTest::newRow("pointer") << "lblZeiger_0" << left << ui::Red;
        QTest::newRow("test result") << "lblTest" << middle << ui::ButtonFace;
    }

    void paintedBackColours() {
        QFETCH(QString, control);
        QFETCH(int, spot);
        QFETCH(std::int32_t, colour);
        TestWindow w;
        frmVelmoraq& f = *w;
        const auto* widget = f.findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(PaintedAt(f, widget, Spot(spot)).name(), ui::ToQColor(colour).name());
    }

    // The window face (&H8000000A): a grey darker than the button face, on which the white
    // copy of the copyright text shows as clearly as the black one.
    void windowFaceCarriesTheRaisedCopyright() {
        TestWindow w;
        frmVelmoraq& f = *w;
        const QColor face = ui::ToQColor(ui::ActiveBorder);
        QCOMPARE(f.grab().toImage().pixelColor(f.centralWidget()->mapTo(&f, QPoint(4, 4))).name(),
                 face.name());
        QVERIFY2(Contrast(face, Qt::white) >= 1.7, qPrintable(face.name()));
        QVERIFY2(Contrast(face, Qt::black) >= 7, qPrintable(face.name()));

        const QImage image = f.grab().toImage();
        const QRect label(
            f.lblId[1].widget()->mapTo(&f, QPoint(0, 0)),
            f.lblId[0].widget()->mapTo(&f, f.lblId[0].widget()->rect().bottomRight()));
        int white = 0, black = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                white += grey > 240;
                black += grey < 40;
            }
        QVERIFY2(white > 100 && black > 50,
                 qPrintable(QStringLiteral("%1 white, %2 black pixels").arg(white).arg(black)));
    }

    // The system colours keep their order from light to dark, as on the desktop they come
    // from: window, button face, active border, button shadow, 3D dark shadow.
    void systemColoursFromLightToDark() {
        TestWindow w;
        const std::int32_t lightToDark[] = {ui::WindowBackground, ui::ButtonFace, ui::ActiveBorder,
                                            ui::SystemColour(0x10), ui::SystemColour(0x15)};
        for (std::size_t i = 1; i < std::size(lightToDark); ++i) {
            const QColor lighter = ui::ToQColor(lightToDark[i - 1]);
            const QColor darker = ui::ToQColor(lightToDark[i]);
            QVERIFY2(Luminance(lighter) > Luminance(darker),
                     qPrintable(lighter.name() + " > " + darker.name()));
        }
    }
};

QTEST_MAIN(ColoursTest)
#include "test_colours.moc"
