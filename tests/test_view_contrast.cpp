// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "calls/CallTreeView.h"
#include "calls/CallsWindow.h"
#include "trace/Display.h"
#include "ui/Colour.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <set>

using namespace Qt::Literals::StringLiterals;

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

// A text colour on its ground, with what it is.
struct TextPair {
    QString what;
    QColor back;
    QColor fore;
};

#define VERIFY_CONTRAST(pair)                                                                      \
    QVERIFY2(Contrast((pair).back, (pair).fore) >= 4.5,                                            \
             qPrintable(QStringLiteral("%1: %2 on %3, %4")                                         \
                            .arg((pair).what, (pair).fore.name(), (pair).back.name())              \
                            .arg(Contrast((pair).back, (pair).fore))))

void PressWeiter(frmVelmoraq& f) {
    QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The pairs "Aufrufe" paints: each node in its state, the tree's axis and hint, the labels,
// the table of runs, its header and its selection.
std::vector<TextPair> CallsWindowPairs(calls::CallsWindow& window) {
    auto& tree = *window.findChild<calls::CallTreeView*>();
    const calls::CallsLook& look = tree.Look();
    std::vector<TextPair> pairs{{u"depth numbers"_s, look.ground, look.axisText},
                                {u"depth numbers on the band"_s, look.band, look.axisText},
                                {u"hint"_s, look.ground, look.hintText}};
    for (const calls::CallNode* node : tree.Nodes())
        pairs.push_back({node->accessibleName() + u", "_s + node->accessibleDescription(),
                         node->Look().fill, node->Look().ink});
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const Painted painted = PaintedColours(label);
        pairs.push_back({label->objectName(), painted.back, painted.fore});
    }
    auto& table = *window.findChild<QTableWidget*>();
    const QPalette cells = table.palette();
    pairs.push_back({u"runs"_s, cells.color(QPalette::Base), cells.color(QPalette::Text)});
    pairs.push_back({u"selected run"_s, cells.color(QPalette::Highlight),
                     cells.color(QPalette::HighlightedText)});
    const QPalette header = table.horizontalHeader()->palette();
    pairs.push_back(
        {u"header"_s, header.color(QPalette::Button), header.color(QPalette::ButtonText)});
    return pairs;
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

    // "Aufrufe" in both colour settings, with waiting, current and finished calls.
    void callsWindow_data() {
        QTest::addColumn<bool>("high");
        QTest::newRow("designed colours") << false;
        QTest::newRow("Hoher Kontrast") << true;
    }
    void callsWindow() {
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
        QCOMPARE(&tree.Look(), &calls::LookOf(high));
        std::set<calls::CallState> states;
        for (const calls::CallNode* node : tree.Nodes())
            states.insert(node->State());
        QCOMPARE(int(states.size()), 3);
        const std::vector<TextPair> pairs = CallsWindowPairs(*f.frmAufrufe);
        QVERIFY(pairs.size() > 15);
        for (const TextPair& pair : pairs)
            VERIFY_CONTRAST(pair);
        // High contrast shows the current call as the listing shows its marked row.
        if (high)
            QCOMPARE(tree.Nodes().back()->Look().fill, PaintedColours(f.txtCode[9].widget()).back);
    }

    // "Alte Werte abblenden": the greyed texts of the past on the ground of their column, with
    // and without "Hoher Kontrast".
    void pastTexts() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QVERIFY(f.menAblaufAbblenden.Checked());
        f.menBearbeitenUnGuenstigeDaten.action()->trigger();
        f.chkStop[14].SetValue(1);
        f.cmdSort.Press();
        std::vector<ui::TextBox*> past;
        while (past.empty() && f.run.Running) {
            PressWeiter(f);
            for (int z = 1; z <= 30; ++z)
                for (ui::TextBox* box : {&f.txtErg1[z], &f.txtErg2[z], &f.txtEbene[z]})
                    if (box->ForeColor() == trace::PastGrey && !box->Text().trimmed().isEmpty())
                        past.push_back(box);
        }
        QVERIFY(past.size() >= 6);
        for (bool high : {false, true}) {
            SetHighContrast(f, high);
            for (ui::TextBox* box : past) {
                const Painted painted = PaintedColours(box->widget());
                QCOMPARE(painted.fore, QColor(0x6E, 0x6E, 0x6E));
                VERIFY_CONTRAST(
                    (TextPair{box->widget()->objectName(), painted.back, painted.fore}));
            }
        }
    }

private:
    static void SetHighContrast(frmVelmoraq& f, bool on) {
        if (f.menAnsichtHoherKontrast.Checked() != on)
            f.menAnsichtHoherKontrast.action()->trigger();
    }
    void SetHighContrast(bool on) {
        frmVelmoraq& f = **window;
        SetHighContrast(f, on);
    }
    ui::Control& ElementNamed(const QString& name) {
        return (*window)->lblElement[name.section(u'_', 1).toInt()];
    }

    std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ViewContrastTest)
#include "test_view_contrast.moc"
