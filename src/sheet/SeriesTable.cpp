// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/SeriesTable.h"

#include "sheet/Csv.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

// The median of whole numbers is whole or lies halfway between two.
QString MedianText(double median) {
    return DecimalComma(median, median == std::floor(median) ? 0 : 1);
}

QStringList SpreadTexts(const experiment::Spread& spread) {
    return {QString::number(spread.min), MedianText(spread.median), DecimalComma(spread.mean, 2),
            QString::number(spread.max)};
}

} // namespace

QStringList SeriesHeader() {
    QStringList header = {u"Pivot"_s, u"Art"_s, u"n"_s, u"Zeilen"_s};
    for (const QString& count : {u"Vergleiche"_s, u"Tausche"_s, u"Aufrufe"_s, u"Tiefe"_s})
        for (const QString& measure : {u"min"_s, u"Median"_s, u"Mittel"_s, u"max"_s})
            header.append(count + u' ' + measure);
    return header;
}

QByteArray SeriesCsv(const std::vector<experiment::SeriesLine>& lines) {
    QString text = CsvStart() + CsvLine(SeriesHeader());
    for (const experiment::SeriesLine& line : lines) {
        QStringList fields = {trace::NamesOf(line.rule).key, experiment::NamesOf(line.kind).key,
                              QString::number(line.n), QString::number(line.rows)};
        for (const experiment::Spread* spread :
             {&line.comparisons, &line.swaps, &line.calls, &line.depth})
            fields.append(SpreadTexts(*spread));
        text += CsvLine(fields);
    }
    return text.toUtf8();
}

} // namespace sheet
