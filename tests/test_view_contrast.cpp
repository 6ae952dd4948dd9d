// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "trace/Display.h"
#include "ui/Colour.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>

// "Hoher Kontrast": the marked row, the range colours, the pointers, the pivot marker, both
// swap tiles and the red captions of the check boxes in colours of at least 4.5 : 1 against
// their ground, by the formula of the Web Content Accessibility Guidelines, still telling the
// same things apart.
namespace {

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Channel(colour.red()) + 0.7152 * Channel(colour.green()) +
           0.0722 * Channel(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The colours painted: ground and writing.
struct Painted {
    QColor back;
    QColor fore;
};

Painted PaintedColours(const QWidget* widget) {
    const QPalette palette = widget->palette();
    return {palette.color(widget->backgroundRole()), palette.color(widget->foregroundRole())};
}

// The window waiting at a stop on row 9: the row is marked, the range is coloured.
std::unique_ptr<TestWindow> WaitingAtRowNine() {
    auto w = std::make_unique<TestWindow>();
    frmVelmoraq& f = **w;
    f.menBearbeitenUnGuenstigeDaten.action()->trigger();
    f.chkStop[9].SetValue(1);
    f.cmdSort.Press();
    return w;
}

} // namespace

class ViewContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        window = WaitingAtRowNine();
        QVERIFY((*window)->Halt);
    }
    void cleanupTestCase() { window.reset(); }
    void cleanup() { SetHighContrast(false); }

    void formula() {
        QCOMPARE(Contrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(Contrast(Qt::white, Qt::white), 1.0);
        // The designed marked row, red on yellow, falls short.
        QVERIFY(std::abs(Contrast(Qt::red, Qt::yellow) - 3.72) < 0.01);
    }

    void elements_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<std::int32_t>("back");
        QTest::addColumn<bool>("designedShortOf45");
        const std::int32_t keep = -1;
        QTest::newRow("marked row, code") << "txtCode_9" << keep << true;
        QTest::newRow("marked row, values 1") << "txtErg1_9" << keep << true;
        QTest::newRow("marked row, values 2") << "txtErg2_9" << keep << true;
        QTest::newRow("marked row, message") << "txtEbene_9" << keep << true;
        QTest::newRow("pointer unten") << "lblZeiger_0" << keep << true;
        QTest::newRow("pointer oben") << "lblZeiger_1" << keep << true;
        QTest::newRow("pivot marker") << "lblMerk" << keep << false;
        QTest::newRow("swap tile 0") << "lblTemp_0" << keep << true;
        QTest::newRow("swap tile 1") << "lblTemp_1" << keep << true;
        QTest::newRow("stop box caption") << "chkStop_9" << keep << true;
        QTest::newRow("Einzelschritt") << "chkEinzel" << keep << true;
        QTest::newRow("cell inside the range") << "lblElement_3" << ui::Yellow << false;
        QTest::newRow("cell outside the range") << "lblElement_4" << 0x00CFCFCF << false;
        QTest::newRow("cell with fresh data") << "lblElement_5" << ui::White << false;
        QTest::newRow("cell of a finished run") << "lblElement_6" << trace::Finished << false;
    }
    void elements() {
        QFETCH(QString, control);
        QFETCH(std::int32_t, back);
        QFETCH(bool, designedShortOf45);
        frmVelmoraq& f = **window;
        QWidget* widget = f.findChild<QWidget*>(control);
        QVERIFY(widget);
        if (back != -1)
            ElementNamed(control).SetBackColor(back);
        const Painted designed = PaintedColours(widget);
        QCOMPARE(Contrast(designed.back, designed.fore) < 4.5, designedShortOf45);

        SetHighContrast(true);
        const Painted high = PaintedColours(widget);
        QVERIFY2(Contrast(high.back, high.fore) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(high.fore.name(), high.back.name())
                                .arg(Contrast(high.back, high.fore))));
        // The logic still sees the colours it set.
        if (back != -1)
            QCOMPARE(ElementNamed(control).BackColor(), back);

        SetHighContrast(false);
        QCOMPARE(PaintedColours(widget).back, designed.back);
        QCOMPARE(PaintedColours(widget).fore, designed.fore);
    }

    // What differs by colour in the design differs in high contrast too, and what stands
    // side by side stands apart by at least 3 : 1.
    void sameThingsApart() {
        frmVelmoraq& f = **window;
        SetHighContrast(true);
        auto back = [&](const char* name) {
            return PaintedColours(f.findChild<QWidget*>(QLatin1String(name))).back;
        };
        QVERIFY(Contrast(back("txtCode_9"), back("txtCode_10")) >= 3);
        QVERIFY(back("lblTemp_0") != back("lblTemp_1"));
        QVERIFY(back("lblZeiger_0") != back("lblMerk"));
        const std::int32_t states[] = {ui::Yellow, f.FarbeAusserhalb, ui::White, trace::Finished};
        QList<QColor> shown;
        for (int i = 0; i < 4; ++i) {
            f.lblElement[i].SetBackColor(states[i]);
            shown.append(PaintedColours(f.lblElement[i].widget()).back);
        }
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                QVERIFY2(shown[i] != shown[j], qPrintable(shown[i].name()));
        // Inside and outside the range.
        QVERIFY(Contrast(shown[0], shown[1]) >= 3);
        // Swap tile 1 keeps the colour of the cells outside the range.
        QCOMPARE(back("lblTemp_1"), shown[1]);
    }

    // A marking in high contrast, with the run going on to its end.
    void aRunInHighContrast() {
        frmVelmoraq& f = **window;
        SetHighContrast(true);
        f.chkStop[9].SetValue(0);
        QCoreApplication::processEvents();
        QCOMPARE(f.lblZeiger[0].Caption(), QStringLiteral(" Ok "));
        for (int i = 1; i <= 30; ++i)
            QCOMPARE(PaintedColours(f.txtCode[i].widget()).back, QColor(Qt::white));
    }

private:
    void SetHighContrast(bool on) {
        frmVelmoraq& f = **window;
        if (f.menAnsichtHoherKontrast.Checked() != on)
            f.menAnsichtHoherKontrast.action()->trigger();
    }
    ui::Control& ElementNamed(const QString& name) {
        return (*window)->lblElement[name.section(u'_', 1).toInt()];
    }

    std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ViewContrastTest)
#include "test_view_contrast.moc"
