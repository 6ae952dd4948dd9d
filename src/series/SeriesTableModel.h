// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QAbstractTableModel>
#include <vector>

namespace series {

// The table of a series for a QTableView: a row per rule × kind × n with rule, kind, n, rows
// and minimum, median, mean and maximum of comparisons, swaps, calls and depth, the columns
// of the CSV file; numbers in German (points between thousands, a decimal comma).
class SeriesTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SeriesTableModel(QObject* parent);

    void Clear();
    void Add(const experiment::SeriesLine& line);
    const std::vector<experiment::SeriesLine>& Lines() const { return lines_; }

    // The texts of a line as the table shows them, rule and kind by their captions.
    static QStringList Texts(const experiment::SeriesLine& line);
    // The column titles.
    static QStringList Titles();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<experiment::SeriesLine> lines_;
};

} // namespace series
