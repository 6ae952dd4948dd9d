// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesChart.h"

#include "series/Captions.h"
#include "series/ReferenceCurves.h"
#include "series/SeriesLook.h"

#include <QLocale>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// Steps of a reference curve between the smallest and the largest n.
constexpr int CurveSteps = 60;
// Room above the highest measured mean on linear axes.
constexpr double Headroom = 1.15;

// A flat cap ends each line and dash exactly at its points instead of reaching past them.
QPen LinePen(QColor colour, Qt::PenStyle dashes, double width) {
    QPen pen(colour, width, dashes);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A logarithmic axis shows only what is above 0.
bool Shown(double n, double value, bool logarithmic) {
    // On linear axes every point is shown; on logarithmic axes both coordinates must be positive.
    return !logarithmic || (n > 0 && value > 0);
}

} // namespace

// The view takes the new QChart. Rebuild at the end draws the empty state, with no lines and axes
// from the default n range of 1 to 10.
SeriesChart::SeriesChart(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName(u"chtVersuchsreihe"_s);
    setAccessibleName(u"Diagramm der Vergleiche über n"_s);
    setRenderHint(QPainter::Antialiasing);
    chart()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart()->setLocalizeNumbers(true);
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart()->setBackgroundRoundness(0);
    Rebuild();
}

// Each setter stores its value and rebuilds the whole chart; nothing is updated in place.
void SeriesChart::Show(const std::vector<experiment::SeriesLine>& lines, experiment::RowKind kind) {
    lines_ = lines;
    kind_ = kind;
    Rebuild();
}

void SeriesChart::SetLogarithmic(bool logarithmic) {
    logarithmic_ = logarithmic;
    Rebuild();
}

void SeriesChart::SetHighContrast(bool high) {
    high_ = high;
    Rebuild();
}

void SeriesChart::SetTextFont(const QFont& font) {
    font_ = font;
    Rebuild();
}

// Only lines of the shown kind count, sorted and without duplicates: n of 100, 1000, 100 gives
// {100, 1000}.
std::vector<int> SeriesChart::Sizes() const {
    std::vector<int> sizes;
    for (const experiment::SeriesLine& line : lines_)
        if (line.kind == kind_)
            sizes.push_back(line.n);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

// Adds CurveSteps − 1 points between the smallest and largest size, spaced evenly by ratio on log
// axes: from 100 to 10000, step 30 gives 100·100^0.5 = 1000. With fewer than two sizes only the
// sizes stay. The result is sorted so curve points run left to right.
std::vector<double> SeriesChart::CurveSizes(const std::vector<int>& sizes, bool logarithmic) {
    std::vector<double> at(sizes.begin(), sizes.end());
    if (sizes.size() >= 2) {
        const double low = sizes.front();
        const double high = sizes.back();
        for (int step = 1; step < CurveSteps; ++step) {
            const double part = double(step) / CurveSteps;
            at.push_back(logarithmic ? low * std::pow(high / low, part)
                                     : low + (high - low) * part);
        }
    }
    std::sort(at.begin(), at.end());
    return at;
}

// removeAxis only detaches an axis and hands it back, so each old axis is deleted here before new
// ones are made. highestMean_ is reset before AddRuleLines raises it, and SetAxes reads it
// afterwards, so this order must hold.
void SeriesChart::Rebuild() {
    QChart& plot = *chart();
    plot.removeAllSeries();
    for (QAbstractAxis* axis : plot.axes()) {
        plot.removeAxis(axis);
        delete axis;
    }
    plot.setTitle(u"Vergleiche im Mittel, Zeilen: %1"_s.arg(KindCaption(kind_)));
    QFont title = font_;
    title.setBold(true);
    plot.setTitleFont(title);
    plot.setTitleBrush(Qt::black);
    plot.setBackgroundBrush(Qt::white);
    plot.legend()->setFont(font_);
    plot.legend()->setLabelColor(Qt::black);
    highestMean_ = 0;
    AddRuleLines();
    AddReferenceCurves();
    SetAxes();
}

// A line per rule with its dashes, and its marks as a scatter series without a legend entry
// of its own.
void SeriesChart::AddRuleLines() {
    // The std::map keeps the rules in the map's key order, which also orders the legend; points
    // are limited to the shown kind and, on log axes, to positive values.
    std::map<trace::PivotRule, std::vector<QPointF>> points;
    for (const experiment::SeriesLine& line : lines_)
        if (line.kind == kind_ && Shown(line.n, line.comparisons.mean, logarithmic_))
            points[line.rule].emplace_back(line.n, line.comparisons.mean);
    const double width = high_ ? 3 : 2;
    for (auto& [rule, at] : points) {
        // Points are sorted by n, since lines_ may list sizes in any order.
        std::sort(at.begin(), at.end(),
                  [](QPointF one, QPointF other) { return one.x() < other.x(); });
        const LineLook& look = RuleLook(rule);
        auto* line = new QLineSeries;
        line->setName(RuleCaption(rule));
        line->setPen(LinePen(look.colour, look.dashes, width));
        line->append(QList<QPointF>(at.begin(), at.end()));
        auto* marks = new QScatterSeries;
        marks->setName(RuleCaption(rule));
        marks->setMarkerShape(look.mark);
        marks->setMarkerSize(high_ ? 11 : 9);
        marks->setColor(look.colour);
        marks->setBorderColor(look.colour);
        marks->append(QList<QPointF>(at.begin(), at.end()));
        chart()->addSeries(line);
        chart()->addSeries(marks);
        // The marks series hides its own legend marker so each rule appears once in the legend,
        // through its line. The marker exists because the series was just added.
        chart()->legend()->markers(marks).constFirst()->setVisible(false);
        // Only points that are drawn raise highestMean_, so values hidden on log axes do not
        // stretch the linear range.
        for (const QPointF point : at)
            highestMean_ = std::max(highestMean_, point.y());
    }
}

// With no sizes for the shown kind no curves are drawn; index gives each curve its own dashes in
// legend order.
void SeriesChart::AddReferenceCurves() {
    const std::vector<double> at = CurveSizes(Sizes(), logarithmic_);
    if (at.empty())
        return;
    int index = 0;
    for (const ReferenceCurve& curve : ReferenceCurves()) {
        auto* line = new QLineSeries;
        line->setName(curve.name);
        line->setPen(LinePen(ReferenceColour(high_), ReferenceDashes(index++), high_ ? 2 : 1.5));
        // On log axes zero values are dropped: NLog2N(1) and EveryPair(1) are both 0.
        for (const double n : at)
            if (Shown(n, curve.at(n), logarithmic_))
                line->append(n, curve.at(n));
        chart()->addSeries(line);
    }
}

// A logarithmic range is widened to whole powers of ten, so 120 to 9000 becomes 100 to 10000. A
// linear range is rounded by applyNiceNumbers, with one decimal when the span is under 10.
QAbstractAxis* SeriesChart::MakeAxis(const QString& title, double low, double high) const {
    QAbstractAxis* axis = nullptr;
    if (logarithmic_) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(u"%.0f"_s);
        log->setMinorTickCount(8);
        log->setRange(std::pow(10.0, std::floor(std::log10(low))),
                      std::pow(10.0, std::ceil(std::log10(high))));
        axis = log;
    } else {
        auto* linear = new QValueAxis;
        linear->setRange(low, high);
        linear->applyNiceNumbers();
        linear->setLabelFormat(high - low < 10 ? u"%.1f"_s : u"%.0f"_s);
        axis = linear;
    }
    axis->setTitleText(title);
    axis->setTitleFont(font_);
    axis->setLabelsFont(font_);
    axis->setLabelsColor(Qt::black);
    axis->setTitleBrush(Qt::black);
    axis->setGridLineColor(high_ ? QColor(0x76, 0x76, 0x76) : QColor(0xCC, 0xCC, 0xCC));
    axis->setLinePenColor(Qt::black);
    return axis;
}

// lowN is at least 1 and highN at least lowN + 1, so the range is never empty: a single size of 50
// gives 50 to 51, and no sizes give 1 to 10.
void SeriesChart::SetAxes() {
    const std::vector<int> sizes = Sizes();
    const double lowN = sizes.empty() ? 1 : std::max(1, sizes.front());
    const double highN = sizes.empty() ? 10 : std::max(sizes.back(), sizes.front() + 1);
    // A logarithmic y starts at log₂ of lowN!, with lowN at least 2, so the lowest possible start
    // is log₂ 2! = 1; any smaller positive measured mean lowers it. A linear y starts at 0.
    double lowY = logarithmic_ ? Log2Factorial(std::max(2.0, lowN)) : 0;
    // The top is 15 % above the highest mean, or above 1. On log axes it is also raised to every
    // curve's value at highN, so EveryPair at 1000 lifts it to 499500.
    double highY = std::max(highestMean_, 1.0) * Headroom;
    if (logarithmic_) {
        for (const ReferenceCurve& curve : ReferenceCurves())
            highY = std::max(highY, curve.at(highN));
        for (const experiment::SeriesLine& line : lines_)
            if (line.kind == kind_ && line.comparisons.mean > 0)
                lowY = std::min(lowY, line.comparisons.mean);
    }
    // A linear x axis starts at 0; a logarithmic one cannot, so it starts at lowN.
    QAbstractAxis* x = MakeAxis(u"Anzahl der Zahlen n"_s, logarithmic_ ? lowN : 0, highN);
    QAbstractAxis* y = MakeAxis(u"Vergleiche im Mittel"_s, lowY, highY);
    chart()->addAxis(x, Qt::AlignBottom);
    chart()->addAxis(y, Qt::AlignLeft);
    // Every series, including the marks and the reference curves, is attached to both new axes,
    // since the old ones were deleted.
    for (QAbstractSeries* series : chart()->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

} // namespace series
