// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Versuchsreihe": opened from "&Üben", it runs a series off the GUI thread and
// shows exactly the lines the engine's series gives, as a table and as a chart with the
// reference curves; it cancels keeping what is finished, asks before a long quadratic series,
// and saves the table, the chart and the pages through the safe writer.
#include "app/RememberedSettings.h"
#include "support/PdfText.h"
#include "support/TestWindow.h"

#include "control/SortRun.h"
#include "experiment/Series.h"
#include "series/SeriesChart.h"
#include "series/SeriesChoices.h"
#include "series/SeriesExport.h"
#include "series/SeriesLook.h"
#include "series/SeriesPages.h"
#include "series/SeriesPrinting.h"
#include "series/SeriesTableModel.h"
#include "series/SeriesWindow.h"
#include "series/SizeText.h"
#include "series/WireSeries.h"
#include "series/WorstPanel.h"
#include "sheet/SeriesTable.h"
#include "ui/FileDialog.h"
#include "ui/Presentation.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using experiment::RowKind;
using experiment::SeriesLine;
using experiment::SeriesPlan;
using trace::PivotRule;

namespace {

// Long enough for a small series on a busy machine; the tests wait for a state, not a time.
constexpr int SeriesTimeout = 60000;

// Triggering the menu action is what makes the window show; the window is then reached through the
// main form's pointer, which this function dereferences without a check.
series::SeriesWindow& Open(frmVelmoraq& f) {
    f.menUebenVersuchsreihe.action()->trigger();
    return *f.frmVersuchsreihe;
}

// A plan lists the rules, the row kinds, the sizes, the rows per size and the seed. This one gives
// 3 · 2 · 3 = 18 table lines, with 30 rows of each size from seed 7, as the saved page's text
// "Saat 7, 30 Zeilen je Größe" confirms.
const SeriesPlan SmallPlan{{PivotRule::Middle, PivotRule::First, PivotRule::MedianOfThree},
                           {RowKind::Random, RowKind::Ascending},
                           {5, 20, 100},
                           30,
                           7};

// The start click must set Running() at once, or the first check fails. A failing QVERIFY here
// returns only from this helper; QTest still records the failure for the running test function.
void RunToTheEnd(series::SeriesWindow& window, const SeriesPlan& plan) {
    window.Choices().Choose(plan);
    window.findChild<QPushButton*>(u"cmdStarten"_s)->click();
    QVERIFY(window.Running());
    QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), SeriesTimeout);
}

// Returns an empty array when the file cannot be opened, so a missing file never equals non-empty
// expected bytes.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps only the chart's line series and skips series of any other type, so the counts and name
// lookups below see only the curves.
std::vector<QLineSeries*> Lines(series::SeriesChart& chart) {
    std::vector<QLineSeries*> lines;
    for (QAbstractSeries* one : chart.chart()->series())
        if (one->type() == QAbstractSeries::SeriesTypeLine)
            lines.push_back(static_cast<QLineSeries*>(one));
    return lines;
}

// Returns the first line with exactly this legend name, or nullptr, which the callers check before
// they dereference.
QLineSeries* LineNamed(series::SeriesChart& chart, const QString& name) {
    for (QLineSeries* line : Lines(chart))
        if (line->name() == name)
            return line;
    return nullptr;
}

// The y of the point at x = n, NaN when there is none.
double ValueAt(const QLineSeries& line, double n) {
    // The exact comparison holds because the x values are whole sizes, and every int converts to
    // double without loss.
    for (const QPointF point : line.points())
        if (point.x() == n)
            return point.y();
    return std::nan("");
}

} // namespace

// Each test builds its own TestWindow, so no test depends on another's series, messages or saved
// files.
class SeriesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function; it clears the save hook so a later test never receives an
    // earlier test's path.
    void cleanup() { ui::SetSaveFileHook({}); }

    // The table holds exactly the lines the engine's series gives, in its order, with German
    // numbers: points between thousands, a decimal comma.
    void tableFillsWithTheSeriesLines() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        QVERIFY(window.isVisible());
        RunToTheEnd(window, SmallPlan);
        // The window's lines must equal a fresh run of the same plan in the global pool, so the
        // series has to be reproducible from its seed.
        const std::vector<SeriesLine> expected =
            experiment::RunSeries(SmallPlan, QThreadPool::globalInstance());
        QCOMPARE(window.Table().Lines(), expected);
        auto* table = window.findChild<QTableView*>(u"tblReihe"_s);
        // 3 rules × 2 kinds × 3 sizes = 18 rows.
        QCOMPARE(table->model()->rowCount(), 18);
        // Row 6: "Erstes Element" on random rows of 5, 30 rows.
        const auto cell = [table](int row, int column) {
            return table->model()->index(row, column).data().toString();
        };
        // The lines are ordered rule first, then kind, then size. The second rule's block
        // therefore starts at row 6 (6 = 2 kinds × 3 sizes), with the first kind and the first
        // size.
        QCOMPARE(cell(6, 0), u"Erstes Element"_s);
        QCOMPARE(cell(6, 1), u"zufällig"_s);
        QCOMPARE(cell(6, 2), u"5"_s);
        QCOMPARE(cell(6, 3), u"30"_s);
        // The expected text rounds to two decimals and swaps the point for a comma.
        // QString::number inserts no group points, so this expectation fits only a mean below 1
        // 000.
        QCOMPARE(cell(6, 6),
                 QString::number(expected[6].comparisons.mean, 'f', 2).replace(u'.', u','));
        // Checks only the start of the status text, so whatever follows "Fertig: 18" may change
        // freely.
        QVERIFY(window.findChild<QLabel*>(u"lblStand"_s)->text().startsWith(u"Fertig: 18"_s));
        QVERIFY(window.findChild<QPushButton*>(u"cmdTabelleSpeichern"_s)->isEnabled());
    }

    void germanNumbersInTheTable() {
        // 49 995 000 is n(n−1)/2 for n = 10 000, the quadratic count of this rule on ascending
        // rows. The three empty braces leave the remaining statistics default-built.
        const SeriesLine line{PivotRule::First,
                              RowKind::Ascending,
                              10000,
                              2,
                              {49995000, 49995000.5, 1234.5, 50000000},
                              {},
                              {},
                              {}};
        const QStringList texts = series::SeriesTableModel::Texts(line);
        // Only the first eight texts are pinned. Whole values show no decimals, while 49 995 000,5
        // keeps one decimal and 1 234,5 is padded to two, exactly as listed.
        QCOMPARE(texts.mid(0, 8),
                 (QStringList{u"Erstes Element"_s, u"aufsteigend"_s, u"10.000"_s, u"2"_s,
                              u"49.995.000"_s, u"49.995.000,5"_s, u"1.234,50"_s, u"50.000.000"_s}));
    }

    // Cancelling keeps the lines finished so far, each the engine's line; the line in progress
    // is dropped.
    void cancelKeepsTheFinishedLines() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        // The last size of 100 000 with 2 000 rows keeps the run busy long enough for the cancel
        // click to land before the end.
        const SeriesPlan plan{
            {PivotRule::Middle}, {RowKind::Random}, {5, 10, 15, 20, 50, 100000}, 2000, 11};
        window.Choices().Choose(plan);
        window.findChild<QPushButton*>(u"cmdStarten"_s)->click();
        // Waits for a state rather than a time: at least two finished lines mean the cancel surely
        // keeps something.
        QTRY_VERIFY_WITH_TIMEOUT(window.Table().Lines().size() >= 2, SeriesTimeout);
        QVERIFY(window.Running());
        window.findChild<QPushButton*>(u"cmdAbbrechen"_s)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), SeriesTimeout);
        const std::vector<SeriesLine>& kept = window.Table().Lines();
        // Fewer lines than sizes proves the cancel actually cut the series short; the message
        // prints the count kept.
        QVERIFY2(kept.size() < plan.sizes.size(), qPrintable(QString::number(kept.size())));
        // With one rule and one kind, line k belongs to size k. Each kept line must match a
        // standalone RunLine with the same rows and seed, so a cancel must never leave a
        // half-filled line.
        for (std::size_t k = 0; k < kept.size(); ++k)
            QCOMPARE(kept[k], experiment::RunLine(PivotRule::Middle, RowKind::Random, plan.sizes[k],
                                                  2000, 11, QThreadPool::globalInstance()));
        // The count in the status text must match the lines that were kept.
        QCOMPARE(window.findChild<QLabel*>(u"lblStand"_s)->text(),
                 u"Abgebrochen: %1 Zeilen der Tabelle fertig."_s.arg(kept.size()));
        QVERIFY(window.findChild<QPushButton*>(u"cmdStarten"_s)->isEnabled());
    }

    // One line per rule for the kind chosen above the chart, at the rule's means, and the four
    // reference curves at their values.
    void chartHasRulesAndReferenceCurves_data() {
        // For n = 5: log₂5 ≈ 2,3219, so n·log₂n ≈ 11,6096 and 1,39 times that ≈ 16,1374; 5·4/2 =
        // 10, and log₂(120) ≈ 6,9069. The check allows 1e-3.
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("references");
        // n·log₂n, 1,39·n·log₂n, n(n−1)/2, log₂(n!), worked out by hand.
        QTest::addRow("n = 5") << 5 << QList<double>{11.6096, 16.1374, 10, 6.9069};
        QTest::addRow("n = 20") << 20 << QList<double>{86.4386, 120.1496, 190, 61.0774};
        QTest::addRow("n = 100") << 100 << QList<double>{664.3856, 923.4960, 4950, 524.7649};
    }

    void chartHasRulesAndReferenceCurves() {
        QFETCH(int, n);
        QFETCH(QList<double>, references);
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        RunToTheEnd(window, SmallPlan);
        series::SeriesChart& chart = window.Chart();
        // One line for each of SmallPlan's three rules, plus the four reference curves.
        QCOMPARE(Lines(chart).size(), std::size_t(3 + 4));
        const QStringList curves = {u"n·log₂n"_s, u"1,39·n·log₂n"_s, u"n(n−1)/2"_s, u"log₂(n!)"_s};
        for (int k = 0; k < curves.size(); ++k) {
            QLineSeries* curve = LineNamed(chart, curves[k]);
            QVERIFY2(curve, qPrintable(curves[k]));
            // The curves must carry a point at every size that was run; a missing point makes
            // ValueAt return NaN, and the difference then fails the check.
            QVERIFY2(std::abs(ValueAt(*curve, n) - references[k]) < 1e-3,
                     qPrintable(u"%1: %2"_s.arg(curves[k]).arg(ValueAt(*curve, n))));
        }
        // The kind chosen above the chart: first random rows, then ascending ones.
        for (const RowKind kind : {RowKind::Random, RowKind::Ascending}) {
            auto* choice = window.findChild<QComboBox*>(u"cboArtDiagramm"_s);
            // Index 0 is taken to be random rows and index 1 ascending ones. The chart must redraw
            // its rule lines on this change before they are read below.
            choice->setCurrentIndex(kind == RowKind::Random ? 0 : 1);
            for (const SeriesLine& line : window.Table().Lines()) {
                if (line.kind != kind || line.n != n)
                    continue;
                // A rule's line is named by the rule's description text, so renaming a description
                // also changes the chart's legend.
                QLineSeries* measured = LineNamed(chart, trace::NamesOf(line.rule).description);
                QVERIFY(measured);
                // Compared exactly: the chart plots the table's stored mean, not a recomputed or
                // rounded one.
                QCOMPARE(ValueAt(*measured, n), line.comparisons.mean);
            }
        }
    }

    // The check box switches both axes between linear and logarithmic; the labels are German.
    void logarithmicAxes() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        RunToTheEnd(window, SmallPlan);
        QChart& chart = *window.Chart().chart();
        // localizeNumbers with a comma decimal point makes the axis labels German.
        QVERIFY(chart.localizeNumbers());
        QCOMPARE(chart.locale().decimalPoint(), u","_s);
        const auto axisTypes = [&chart] {
            QList<QAbstractAxis::AxisType> types;
            for (QAbstractAxis* axis : chart.axes())
                types.append(axis->type());
            return types;
        };
        // The chart has exactly two axes, so the list holds one horizontal and one vertical entry.
        QCOMPARE(axisTypes(), (QList{QAbstractAxis::AxisTypeValue, QAbstractAxis::AxisTypeValue}));
        auto* toggle = window.findChild<QCheckBox*>(u"chkLogarithmisch"_s);
        // One click swaps both axes at once, and the titles survive the swap; a second click
        // restores linear axes.
        toggle->click();
        QCOMPARE(axisTypes(),
                 (QList{QAbstractAxis::AxisTypeLogValue, QAbstractAxis::AxisTypeLogValue}));
        QCOMPARE(chart.axes(Qt::Horizontal).constFirst()->titleText(), u"Anzahl der Zahlen n"_s);
        QCOMPARE(chart.axes(Qt::Vertical).constFirst()->titleText(), u"Vergleiche im Mittel"_s);
        toggle->click();
        QCOMPARE(axisTypes(), (QList{QAbstractAxis::AxisTypeValue, QAbstractAxis::AxisTypeValue}));
    }

    // Every rule's line keeps 3:1 against the white plot, and no two rules share a dash
    // pattern or a mark.
    void linesDifferWithoutColour() {
        QSet<int> dashes;
        QSet<int> marks;
        // Runs over every pivot rule, not just the plan's three.
        for (const trace::PivotRuleNames& rule : trace::PivotRules()) {
            const series::LineLook& look = series::RuleLook(rule.rule);
            QVERIFY2(series::ContrastRatio(look.colour, Qt::white) >= 3.0, qPrintable(rule.key));
            dashes.insert(look.dashes);
            marks.insert(look.mark);
        }
        // Five distinct dash patterns and five distinct marks, so five rules stay apart in grey
        // print too. Adding a rule would need new patterns and a new count here.
        QCOMPARE(dashes.size(), 5);
        QCOMPARE(marks.size(), 5);
        // The reference curves must also reach 3:1 against white, for the look chosen by the false
        // argument.
        QVERIFY(series::ContrastRatio(series::ReferenceColour(false), Qt::white) >= 3.0);
    }

    // The CSV file has the command line's bytes; the HTML page the window's texts.
    void savesTheTable() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        RunToTheEnd(window, SmallPlan);
        const QString csv = w.folder.filePath(u"reihe.csv"_s);
        const QString html = w.folder.filePath(u"reihe.html"_s);
        for (const QString& path : {csv, html}) {
            // The hook ignores both of its arguments and returns the fixed path. The same button
            // then writes CSV and HTML, so the saved format follows from the file name.
            ui::SetSaveFileHook([path](const QString&, const QString&) { return path; });
            window.findChild<QPushButton*>(u"cmdTabelleSpeichern"_s)->click();
        }
        QVERIFY(w.messages.empty());
        // The CSV is compared byte for byte with the sheet writer's output for the same lines.
        QCOMPARE(Read(csv), sheet::SeriesCsv(window.Table().Lines()));
        const QString page = QString::fromUtf8(Read(html));
        QVERIFY(page.startsWith(u"<!DOCTYPE html>"_s));
        QVERIFY(page.contains(u"<p>Saat 7, 30 Zeilen je Größe</p>"_s));
        QVERIFY(page.contains(u"<th>Vergleiche Mittel</th>"_s));
        // One header row plus one row for each of the 18 lines.
        QCOMPARE(page.count(u"<tr>"_s), 1 + 18);
        QVERIFY(page.contains(
            u"<tr><td>Median aus drei</td><td>aufsteigend</td><td class=\"zahl\">100</td>"_s));
    }

    // The chart as PNG and SVG, the pages as PDF with the chart's title and the table.
    void savesTheChartAndPages() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        RunToTheEnd(window, SmallPlan);
        const QString png = w.folder.filePath(u"reihe.png"_s);
        const QString svg = w.folder.filePath(u"reihe.svg"_s);
        for (const QString& path : {png, svg}) {
            ui::SetSaveFileHook([path](const QString&, const QString&) { return path; });
            window.findChild<QPushButton*>(u"cmdDiagrammSpeichern"_s)->click();
        }
        QVERIFY(w.messages.empty());
        QVERIFY(Read(png).startsWith("\x89PNG"));
        QImage image(png);
        // The PNG is saved at twice the viewport's size on screen.
        QCOMPARE(image.size(), window.Chart().viewport()->size() * 2);
        const QByteArray drawing = Read(svg);
        QVERIFY(drawing.contains("<svg"));
        QVERIFY(drawing.contains("Vergleiche im Mittel"));

        const QString pdf = w.folder.filePath(u"reihe.pdf"_s);
        // An empty returned string means the PDF was written without an error.
        QCOMPARE(
            series::WriteSeriesPdf(pdf, {window.Table().Lines(), u"Saat 7, 30 Zeilen je Größe"_s,
                                         series::ChartPainter(window.Chart())}),
            QString());
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains(u"Versuchsreihe"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Vergleiche im Mittel, Zeilen: zufällig"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Median aus drei"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Seite 1 von"_s), qPrintable(text));
    }

    // A link or a pipe in the file's place is refused like every other file the program
    // writes: the link's target keeps its bytes, nothing waits on the pipe.
    void exportsRefuseLinksAndPipes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pipe");
        // 2 table files × 2 cases + 2 chart files × 2 cases = 8 rows; the button column routes
        // each file to its own save path.
        for (const QString& name : {u"reihe.csv"_s, u"reihe.html"_s})
            for (const bool pipe : {false, true})
                QTest::addRow("%s, %s", qPrintable(name), pipe ? "pipe" : "link")
                    << name << u"cmdTabelleSpeichern"_s << pipe;
        for (const QString& name : {u"reihe.png"_s, u"reihe.svg"_s})
            for (const bool pipe : {false, true})
                QTest::addRow("%s, %s", qPrintable(name), pipe ? "pipe" : "link")
                    << name << u"cmdDiagrammSpeichern"_s << pipe;
    }

    void exportsRefuseLinksAndPipes() {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(bool, pipe);
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        RunToTheEnd(window, {{PivotRule::Middle}, {RowKind::Random}, {5}, 3, 1});
        const QString path = w.folder.filePath(name);
        const QString outside = w.folder.filePath(u"fremd.txt"_s);
        if (pipe) {
            // The FIFO has no reader. Opening it for writing would block, so the test hangs unless
            // the save refuses the path first.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("fremd");
            file.close();
            // The link points at a file with known contents; afterwards those bytes must be
            // unchanged.
            QVERIFY(QFile::link(outside, path));
        }
        ui::SetSaveFileHook([path](const QString&, const QString&) { return path; });
        window.findChild<QPushButton*>(button)->click();
        // Exactly one message, with the Stop icon, for the refused path.
        QCOMPARE(w.messages.size(), std::size_t{1});
        QVERIFY2(w.messages[0].text.contains(u"kann nicht gespeichert werden"_s),
                 qPrintable(w.messages[0].text));
        QCOMPARE(w.messages[0].icon, ui::MsgIcon::Stop);
        // For the pipe, the path must still not be a regular file, so nothing replaced the FIFO.
        if (pipe)
            QVERIFY(QFileInfo(path).isFile() == false);
        else
            QCOMPARE(Read(outside), QByteArray("fremd"));
    }

    // "Erstes Element" on ascending rows of 10 000 would take far too long: the window asks,
    // and "Abbrechen" starts nothing. Above 10 000 it refuses, as the command line does.
    void asksBeforeALongQuadraticSeries() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        // First-element pivots on ascending rows of 10 000 trigger the question. The test window
        // answers it so that the series never starts, as the checks after it show.
        window.Choices().Choose({{PivotRule::First}, {RowKind::Ascending}, {10000}, 1000, 3});
        window.findChild<QPushButton*>(u"cmdStarten"_s)->click();
        // The estimated duration in the middle depends on the machine, so only the start and the
        // end of the question are compared.
        QCOMPARE(w.messages.size(), std::size_t{1});
        const QString question = w.messages[0].text;
        QVERIFY2(question.startsWith(u"Diese Reihe dauert auf diesem Rechner etwa "_s),
                 qPrintable(question));
        QVERIFY2(question.endsWith(u"Die Pivot-Regel „Erstes Element“ braucht auf Zeilen der "
                                   u"Art „aufsteigend“ etwa n²/2 Vergleiche. Trotzdem starten?"_s),
                 qPrintable(question));
        QVERIFY(!window.Running());
        QCOMPARE(window.Table().Lines().size(), std::size_t{0});

        // The size 15 alone would be allowed, but 20 000 > 10 000 for Last on descending rows
        // refuses the whole series. The message names that rule and kind, not Middle or Random.
        window.Choices().Choose({{PivotRule::Middle, PivotRule::Last},
                                 {RowKind::Random, RowKind::Descending},
                                 {15, 20000},
                                 10,
                                 3});
        window.findChild<QPushButton*>(u"cmdStarten"_s)->click();
        QCOMPARE(w.messages.size(), std::size_t{2});
        // The limit and the size are printed with German group points.
        QCOMPARE(w.messages[1].text,
                 u"Die Pivot-Regel „Letztes Element“ braucht auf Zeilen der Art „absteigend“ "
                 u"quadratisch viele Vergleiche; dafür ist n höchstens 10.000, nicht 20.000. "
                 u"Bitte kleinere Größen wählen."_s);
        QVERIFY(!window.Running());
    }

    // A short quadratic series starts without a question.
    void shortQuadraticSeriesStartsAtOnce() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        // Here the largest size is 100, so no question is asked and the series starts at once.
        RunToTheEnd(window, {{PivotRule::First}, {RowKind::Ascending}, {5, 100}, 10, 3});
        QVERIFY(w.messages.empty());
        // Σ(m+1) for m = 2 … 100 = Σ k for k = 3 … 101 = 5151 − 3 = 5148. All ten rows are the
        // same ascending row, so the mean is this exact count.
        QCOMPARE(window.Table().Lines().size(), std::size_t{2});
        // Every call on m ≥ 2 sorted numbers compares m + 1 times (the help's 133 for 15):
        // the sum for m = 2 … 100.
        QCOMPARE(window.Table().Lines()[1].comparisons.mean, 5148.0);
    }

    // Sizes as a person types them.
    void typedSizes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addRow("digits") << u"100000"_s << 100000;
        QTest::addRow("blank") << u"1 000"_s << 1000;
        QTest::addRow("no-break space") << u"10\u00A0000"_s << 10000;
        QTest::addRow("point") << u"50.000"_s << 50000;
        QTest::addRow("blanks round it") << u"  30 "_s << 30;
        // value_or(0) maps a rejected text to 0. Every rejection row, "0" included, therefore
        // expects 0; the largest size accepted is 100 000.
        QTest::addRow("above the largest") << u"100 001"_s << 0;
        QTest::addRow("zero") << u"0"_s << 0;
        // Group points need groups of exactly three digits, so "1.00" is refused rather than read
        // as 100.
        QTest::addRow("group of two") << u"1.00"_s << 0;
        QTest::addRow("mixed separators") << u"1.000 000"_s << 0;
        QTest::addRow("decimal comma") << u"2,5"_s << 0;
        QTest::addRow("word") << u"zehn"_s << 0;
        QTest::addRow("negative") << u"-5"_s << 0;
    }

    void typedSizes() {
        QFETCH(QString, text);
        QFETCH(int, size);
        // A rejection and a genuine zero both appear as 0 here; only accepted texts give a
        // positive value.
        QCOMPARE(series::SizeOfText(text).value_or(0), size);
    }

    // Typed sizes join the listed ones; a wrong one stops the start with a German message.
    void typedSizesInTheWindow() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        window.Choices().Choose(SmallPlan);
        auto* typed = window.findChild<QLineEdit*>(u"txtGroessen"_s);
        // Semicolons and commas both separate, and the trailing comma is tolerated. "2 000" reads
        // as 2000.
        typed->setText(u"2 000; 7,"_s);
        QString error;
        const auto plan = window.Choices().Plan(error);
        QVERIFY2(plan, qPrintable(error));
        // The typed sizes are merged with the listed 5, 20 and 100 and sorted ascending.
        QCOMPARE(plan->sizes, (std::vector<int>{5, 7, 20, 100, 2000}));
        // One bad word is enough to block the start, and the message quotes that word in German
        // quotation marks.
        typed->setText(u"7, sieben"_s);
        window.findChild<QPushButton*>(u"cmdStarten"_s)->click();
        QCOMPARE(w.messages.size(), std::size_t{1});
        QVERIFY2(w.messages[0].text.startsWith(u"„sieben“ ist keine Größe."_s),
                 qPrintable(w.messages[0].text));
        QVERIFY(!window.Running());
    }

    // The search finds, from the seed shown, the engine's worst row for the rule; the row and
    // its counts are shown, and it can be taken over into the main window, not while a run
    // goes on there.
    void searchesTheWorstRowAndTakesItOver() {
        TestWindow w;
        frmVelmoraq& f = *w;
        series::SeriesWindow& window = Open(f);
        // The plan supplies seed 21, which the search uses. The expected result below is computed
        // with n = 15.
        window.Choices().Choose({{PivotRule::Middle}, {RowKind::Random}, {15}, 10, 21});
        auto* rule = window.findChild<QComboBox*>(u"cboRegelSuche"_s);
        // The combo's index is assumed to follow the PivotRule order.
        rule->setCurrentIndex(int(PivotRule::First));
        window.findChild<QPushButton*>(u"cmdSuchen"_s)->click();
        QVERIFY(window.Worst().Searching());
        QTRY_VERIFY_WITH_TIMEOUT(!window.Worst().Searching(), SeriesTimeout);
        // The window's row must equal a direct SearchWorst call with the same rule, size and seed.
        const experiment::WorstRow expected = experiment::SearchWorst(PivotRule::First, 15, 21);
        QCOMPARE(window.Worst().Finding()->row.numbers, expected.numbers);
        // Depth 15 for n = 15: this worst row drives the recursion as deep as it can go.
        QCOMPARE(expected.counts.deepest, 15);
        QVERIFY(expected.counts.comparisons >= 140);
        const QString shown = window.findChild<QLabel*>(u"lblSchlechtesterFall"_s)->text();
        QVERIFY2(shown.startsWith(u"Erstes Element, n = 15: "_s), qPrintable(shown));
        QVERIFY2(shown.endsWith(u"%1 Vergleiche, %2 Tausche, %3 Aufrufe, Tiefe 15"_s
                                    .arg(expected.counts.comparisons)
                                    .arg(expected.counts.swaps)
                                    .arg(expected.counts.calls)),
                 qPrintable(shown));

        auto* takeOver = window.findChild<QPushButton*>(u"cmdUebernehmen"_s);
        // Ticking this stop box makes the main window's sort pause, so its run stays Running while
        // the take-over button is checked.
        QTest::mouseClick(f.chkStop[8].widget(), Qt::LeftButton);
        cmdSort_Click(f);
        QVERIFY(f.run.Running);
        QVERIFY(!takeOver->isEnabled());
        // Unticking the box and clicking "Weiter" lets the run finish. The take-over button is
        // enabled again once it has ended.
        QTest::mouseClick(f.chkStop[8].widget(), Qt::LeftButton);
        QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
        QTRY_VERIFY(!f.run.Running);
        QVERIFY(takeOver->isEnabled());
        // Taking over copies the numbers into the main window's data, sets the source text and
        // updates the first cell's caption.
        takeOver->click();
        QVERIFY(std::equal(expected.numbers.begin(), expected.numbers.end(), f.Daten.begin()));
        QCOMPARE(f.run.NumbersSource, u"Schlechtester Fall für Erstes Element"_s);
        QCOMPARE(f.lblElement[0].Caption(), QString::number(expected.numbers[0]));
    }

    // For "Zufällig" the window tells how the row's counts spread over the seeds' pivots.
    void randomRuleShowsTheSpreadOverSeeds() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        window.Choices().Choose({{PivotRule::Middle}, {RowKind::Random}, {15}, 10, 5});
        // "Zufällig" draws its pivots from a seed, so the window adds a spread of the counts over
        // many seeds.
        window.findChild<QComboBox*>(u"cboRegelSuche"_s)->setCurrentIndex(int(PivotRule::Random));
        // The spin box sets the search size to 9, independent of the plan's size of 15.
        window.findChild<QSpinBox*>(u"spnNSuche"_s)->setValue(9);
        window.findChild<QPushButton*>(u"cmdSuchen"_s)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window.Worst().Searching(), SeriesTimeout);
        const series::WorstFinding& finding = *window.Worst().Finding();
        QCOMPARE(finding.row.numbers.size(), std::size_t{9});
        // The spread covers 1 000 seeds starting from 1, matching the "Über 1.000 Saaten" text.
        QCOMPARE(*finding.overSeeds, experiment::SpreadOverSeeds(finding.row.numbers, 1000, 1));
        const QString shown = window.findChild<QLabel*>(u"lblSchlechtesterFall"_s)->text();
        QVERIFY2(shown.contains(u"Über 1.000 Saaten: Vergleiche %1 bis %2"_s
                                    .arg(finding.overSeeds->comparisons.min)
                                    .arg(finding.overSeeds->comparisons.max)),
                 qPrintable(shown));
        // The main window takes nine numbers and shows nine cells.
        window.findChild<QPushButton*>(u"cmdUebernehmen"_s)->click();
        QCOMPARE(w->NumberCount, 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(w->Daten[i], finding.row.numbers[std::size_t(i)]);
        // Cells 0 to 8 hold the nine numbers; cell 9 is hidden.
        QVERIFY(!w->lblElement[9].Visible());
    }

    // A search stopped early gives the best row found until then: n distinct numbers.
    void searchStopsEarly() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        // No plan is chosen, so the search runs with the window's default size and seed.
        window.findChild<QComboBox*>(u"cboRegelSuche"_s)
            ->setCurrentIndex(int(PivotRule::MedianOfThree));
        auto* search = window.findChild<QPushButton*>(u"cmdSuchen"_s);
        // The first click starts the search and relabels the button; the second click asks it to
        // stop early.
        search->click();
        QCOMPARE(search->text(), u"Suche &frühzeitig beenden"_s);
        search->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window.Worst().Searching(), SeriesTimeout);
        QCOMPARE(search->text(), u"Schlechtesten &Fall suchen"_s);
        // Sorting makes the check ignore the order. A row that is only partly searched must still
        // be 15 distinct numbers, 1001 to 1015.
        std::vector<std::int32_t> numbers = window.Worst().Finding()->row.numbers;
        std::sort(numbers.begin(), numbers.end());
        // std::iota fills 1001, 1002, … , 1015.
        std::vector<std::int32_t> distinct(15);
        std::iota(distinct.begin(), distinct.end(), 1001);
        QCOMPARE(numbers, distinct);
    }

    // The worst rows exist for n from 2 to 15 and the rules that draw no pivot.
    void worstRowsOnlyWhereTheyExist() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        // Refused because "Zufällig" is among the rules, even though Middle alone would be
        // allowed.
        window.Choices().Choose(
            {{PivotRule::Middle, PivotRule::Random}, {RowKind::Worst}, {15}, 1, 1});
        window.findChild<QPushButton*>(u"cmdStarten"_s)->click();
        // Refused because 20 lies above 15. Both refusals give the same message text.
        window.Choices().Choose({{PivotRule::Middle}, {RowKind::Worst}, {15, 20}, 1, 1});
        window.findChild<QPushButton*>(u"cmdStarten"_s)->click();
        QCOMPARE(w.messages.size(), std::size_t{2});
        for (const TestWindow::Message& message : w.messages)
            QCOMPARE(message.text, u"Den „schlechtesten Fall für die Regel“ gibt es nur für n "
                                   u"von 2 bis 15 und nicht für die Pivot-Regel „Zufällig“."_s);
        QVERIFY(!window.Running());
        // Three identical worst rows for Middle at n = 15 reach the recursion depth n, here 15.
        RunToTheEnd(window, {{PivotRule::Middle}, {RowKind::Worst}, {15}, 3, 1});
        QCOMPARE(window.Table().Lines()[0].comparisons.max, 144);
        QCOMPARE(window.Table().Lines()[0].depth.max, 15);
    }

    // Ctrl+C in the table copies the selected cells with their column titles, tab-separated.
    void copiesTheSelectedCells() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        RunToTheEnd(window, {{PivotRule::First}, {RowKind::Ascending}, {5, 1000}, 2, 1});
        // The table has to sit in the active window with focus, or the Ctrl+C key event reaches no
        // handler.
        QApplication::setActiveWindow(&window);
        auto* table = window.findChild<QTableView*>(u"tblReihe"_s);
        table->setFocus();
        // The selection covers rows 0 and 1, columns 1 and 2 ("Art" and "n"), so the copy is one
        // header line plus two rows.
        table->selectionModel()->select(
            QItemSelection(table->model()->index(0, 1), table->model()->index(1, 2)),
            QItemSelectionModel::Select);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        // Sizes are copied as the table shows them, so 1000 becomes "1.000"; every line ends with
        // a newline.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"Art\tn\naufsteigend\t5\naufsteigend\t1.000\n"_s);
    }

    // Where the window was left is remembered when it comes to rest and when it is closed.
    void remembersItsPlace() {
        TestWindow w;
        series::SeriesWindow& window = Open(*w);
        window.move(123, 77);
        window.resize(900, 700);
        // Closing is enough to store all four values; the test reads them back without reopening
        // the window.
        window.close();
        QCOMPARE(remembered::SeriesLeft.Load(), 123);
        QCOMPARE(remembered::SeriesTop.Load(), 77);
        QCOMPARE(remembered::SeriesWidth.Load(), 900);
        QCOMPARE(remembered::SeriesHeight.Load(), 700);
    }

    // F1 on any control of the window asks for the topic "Versuchsreihe".
    void f1OpensTheWindowsTopic() {
        TestWindow w;
        frmVelmoraq& f = *w;
        series::SeriesWindow& window = Open(f);
        QApplication::setActiveWindow(&window);
        for (const char* name : {"tblReihe", "chkLogarithmisch", "cmdSuchen"}) {
            // Reset before every key so that 180 can only come from this F1 press.
            f.cdlHelp.HelpContext = 0;
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
            control->setFocus();
            QTest::keyClick(control, Qt::Key_F1);
            QCOMPARE(f.cdlHelp.HelpContext, 180);
        }
    }

    // Esc closes the window and stops its series; "Hoher Kontrast" and the zoom reach it.
    void escapeContrastAndZoom() {
        TestWindow w;
        frmVelmoraq& f = *w;
        series::SeriesWindow& window = Open(f);
        // The normal palette is compared first, so the change to white after "Hoher Kontrast" is a
        // real change.
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0xEF, 0xEF, 0xEF));
        f.menAnsichtHoherKontrast.action()->trigger();
        QVERIFY(window.HighContrast());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
        const double before = window.font().pointSizeF();
        // The font scales by exactly the zoom factor; the zoom is reset to 1.0 so later checks
        // start from the normal size.
        ui::SetZoom(1.5);
        QCOMPARE(window.font().pointSizeF(), before * 1.5);
        ui::SetZoom(1.0);

        QApplication::setActiveWindow(&window);
        // The size of 100 000 with 3 000 rows keeps the series running when Esc arrives.
        window.Choices().Choose({{PivotRule::Middle}, {RowKind::Random}, {5, 100000}, 3000, 2});
        window.findChild<QPushButton*>(u"cmdStarten"_s)->click();
        QVERIFY(window.Running());
        // Esc hides the window at once, while the series stops later; the wait below covers that
        // delay.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), SeriesTimeout);
        // The counter w.ends must stay at 0 after the series is stopped this way.
        QVERIFY(w.ends == 0);
        // Opened again, it shows what was finished.
        Open(f);
        QVERIFY(window.isVisible());
    }
};

// QTEST_MAIN builds the application object and runs every private slot of the class as a test,
// each _data slot feeding its namesake.
QTEST_MAIN(SeriesWindowTest)
#include "test_series_window.moc"
