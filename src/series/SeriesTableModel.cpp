// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesTableModel.h"

#include "series/Captions.h"
#include "sheet/SeriesTable.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// Rule and kind are words; the columns after them numbers.
constexpr int FirstNumberColumn = 2;

// The median of whole numbers is whole or lies halfway between two.
QStringList SpreadTexts(const experiment::Spread& spread) {
    // Decides whether the median needs a decimal. A median of 4.0 prints with 0 decimals, and 3.5
    // prints with 1. Min and max are whole counts, and the mean always gets 2 decimals.
    const bool whole = spread.median == std::floor(spread.median);
    return {GermanNumber(double(spread.min)), GermanNumber(spread.median, whole ? 0 : 1),
            GermanNumber(spread.mean, 2), GermanNumber(double(spread.max))};
}

} // namespace

// The model keeps the lines itself; the view only reads them through the overrides below.
SeriesTableModel::SeriesTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// A full reset is used because every row goes at once. Views drop their rows and selection between
// begin and end.
void SeriesTableModel::Clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

// Each line is appended as the last row, which keeps row order equal to arrival order. The
// begin/end pair lets an attached view add one row without reloading the rest.
void SeriesTableModel::Add(const experiment::SeriesLine& line) {
    const int row = static_cast<int>(lines_.size());
    beginInsertRows({}, row, row);
    lines_.push_back(line);
    endInsertRows();
}

// Builds 4 word or count texts plus 4 spreads of 4 texts each, 20 texts in all. That count must
// match the column titles, because data() picks a text by column index.
QStringList SeriesTableModel::Texts(const experiment::SeriesLine& line) {
    QStringList texts = {RuleCaption(line.rule), KindCaption(line.kind), GermanNumber(line.n),
                         GermanNumber(line.rows)};
    for (const experiment::Spread* spread :
         {&line.comparisons, &line.swaps, &line.calls, &line.depth})
        texts.append(SpreadTexts(*spread));
    return texts;
}

// The header comes from the sheet code that also writes the CSV, so the table and the file share
// their columns.
QStringList SeriesTableModel::Titles() {
    return sheet::SeriesHeader();
}

// The model is a flat table: any valid parent has no children.
int SeriesTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int SeriesTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Titles().size());
}

// A row at or past the end gives an empty QVariant. A column beyond the texts gives an empty
// string through value().
QVariant SeriesTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return Texts(lines_[std::size_t(index.row())]).value(index.column());
    // Columns 0 and 1 (rule, kind) are left-aligned, and every column from FirstNumberColumn on is
    // right-aligned so digits line up.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() >= FirstNumberColumn
                                       ? Qt::AlignRight | Qt::AlignVCenter
                                       : Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// Vertical headers count rows from 1, so row 0 shows "1".
QVariant SeriesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return Titles().value(section);
}

} // namespace series
