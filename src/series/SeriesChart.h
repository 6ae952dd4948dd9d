// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QtCharts/QChartView>
#include <vector>

class QAbstractAxis;

namespace series {

// The chart of a series: the mean comparisons over n of one kind of rows, a line per rule,
// with the reference curves n·log₂n, 1,39·n·log₂n, n(n−1)/2 and log₂(n!); axes linear or
// logarithmic, labels in German. On linear axes the height follows the measured lines, and
// a reference curve that grows beyond them leaves the plot at its top.
class SeriesChart : public QChartView {
    Q_OBJECT

public:
    explicit SeriesChart(QWidget* parent);

    // The lines of the series so far, of which the chart shows those of `kind`.
    void Show(const std::vector<experiment::SeriesLine>& lines, experiment::RowKind kind);
    void SetLogarithmic(bool logarithmic);
    bool Logarithmic() const { return logarithmic_; }
    void SetHighContrast(bool high);
    // The face of titles, labels and legend, at the window's zoom.
    void SetTextFont(const QFont& font);

    // The sizes n where the reference curves are drawn: the series' own sizes and steps
    // between them.
    static std::vector<double> CurveSizes(const std::vector<int>& sizes, bool logarithmic);

private:
    void Rebuild();
    void AddRuleLines();
    void AddReferenceCurves();
    void SetAxes();
    QAbstractAxis* MakeAxis(const QString& title, double low, double high) const;
    std::vector<int> Sizes() const;

    std::vector<experiment::SeriesLine> lines_;
    experiment::RowKind kind_ = experiment::RowKind::Random;
    bool logarithmic_ = false;
    bool high_ = false;
    QFont font_;
    // The largest measured mean, which a linear axis reaches to.
    double highestMean_ = 0;
};

} // namespace series
