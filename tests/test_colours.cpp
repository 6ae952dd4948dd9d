// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours as the window paints them, read from a grabbed image of the window: the back
// colour of a control is what shows, and the window face is a grey on which both the white
// and the black copy of the copyright text stand out.
#include "support/TestWindow.h"

#include "calls/CallTreeView.h"
#include "calls/CallsWindow.h"
#include "trace/Display.h"
#include "ui/Colour.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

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

void PressWeiter(frmVelmoraq& f) {
    QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

QColor Darkest(const QImage& image) {
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Luminance(image.pixelColor(x, y)) < Luminance(darkest))
                darkest = image.pixelColor(x, y);
    return darkest;
}

QColor MostFrequent(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                      return a.second < b.second;
                  })->first);
}

// The pixel that stands out most from `ground`.
QColor FarthestFrom(const QImage& image, const QColor& ground) {
    QColor farthest = ground;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Contrast(image.pixelColor(x, y), ground) > Contrast(farthest, ground))
                farthest = image.pixelColor(x, y);
    return farthest;
}

// Smoothed text may leave even a stem's strongest pixel a shade off its ink; a shade, not
// another grey (#808080 against #6E6E6E is 1.27 : 1).
bool Near(const QColor& painted, const QColor& ink) {
    return Contrast(painted, ink) < 1.1;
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

    // "Alte Werte abblenden": the greyed texts as painted, their darkest pixels in the grey
    // of the past on the white of their box, at 4.5 : 1 or more.
    void pastTextsPainted() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.menBearbeitenUnGuenstigeDaten.action()->trigger();
        f.chkStop[14].SetValue(1);
        f.cmdSort.Press();
        std::vector<QWidget*> past;
        while (past.empty() && f.run.Running) {
            PressWeiter(f);
            for (int z = 1; z <= 30; ++z)
                for (ui::TextBox* box : {&f.txtErg1[z], &f.txtErg2[z], &f.txtEbene[z]})
                    if (box->ForeColor() == trace::PastGrey && !box->Text().trimmed().isEmpty())
                        past.push_back(box->widget());
        }
        QVERIFY(!past.empty());
        const QImage window = f.grab().toImage();
        for (const QWidget* box : past) {
            const QImage shown = window.copy(QRect(box->mapTo(&f, QPoint(0, 0)), box->size()));
            const QColor ground = shown.pixelColor(shown.width() - 2, 1);
            const QColor text = Darkest(shown);
            QCOMPARE(ground.name(), u"#ffffff"_s);
            QVERIFY2(Near(text, ui::ToQColor(trace::PastGrey)), qPrintable(text.name()));
            QVERIFY2(Contrast(text, ground) >= 4.5, qPrintable(box->objectName()));
        }
    }

    // "Aufrufe" as painted: each node's ground in the colour it stands for, its text and
    // border at 4.5 : 1 or more against it, in both colour settings.
    void callNodesPainted_data() {
        QTest::addColumn<bool>("high");
        QTest::newRow("designed colours") << false;
        QTest::newRow("Hoher Kontrast") << true;
    }
    void callNodesPainted() {
        QFETCH(bool, high);
        TestWindow w;
        frmVelmoraq& f = *w;
        if (high)
            f.menAnsichtHoherKontrast.action()->trigger();
        f.menBearbeitenGuenstigeDaten.action()->trigger();
        f.menAblaufAufrufe.action()->trigger();
        f.chkStop[9].SetValue(1);
        f.cmdSort.Press();
        auto& tree = *f.frmAufrufe->findChild<calls::CallTreeView*>();
        while (tree.Nodes().size() < 4)
            PressWeiter(f);
        for (calls::CallNode* node : tree.Nodes()) {
            // Inside the rounded corners, where the tree's own ground shows through.
            const int corner = 6;
            const QImage shown = node->grab().toImage().copy(
                node->rect().adjusted(corner, corner, -corner, -corner));
            const QColor ground = MostFrequent(shown);
            const QColor ink = FarthestFrom(shown, ground);
            const QString name = node->accessibleName();
            QCOMPARE(ground.name(), node->Look().fill.name());
            QVERIFY2(Near(ink, node->Look().ink), qPrintable(ink.name()));
            QVERIFY2(Contrast(ground, ink) >= 4.5, qPrintable(name));
        }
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
