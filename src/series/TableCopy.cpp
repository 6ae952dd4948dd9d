// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/TableCopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace series {

// Builds the grid spanned by all selected rows and columns, in ascending order because std::set
// sorts. Cells inside that grid that are not selected stay empty. For example, selecting (1,2) and
// (3,4) gives two rows and two columns, with two empty cells. An empty selection gives an empty
// string.
QString SelectedText(const QTableView& table) {
    std::set<int> rows;
    std::set<int> columns;
    for (const QModelIndex& index : table.selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    if (rows.empty())
        return {};
    const QAbstractItemModel& model = *table.model();
    QStringList titles;
    for (const int column : columns)
        titles.append(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    // The first line holds the column titles. Every line, the last included, ends in a newline.
    QStringList lines = {titles.join(u'\t')};
    for (const int row : rows) {
        QStringList cells;
        for (const int column : columns) {
            const QModelIndex index = model.index(row, column);
            cells.append(table.selectionModel()->isSelected(index) ? index.data().toString()
                                                                   : QString());
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n') + u'\n';
}

// The action is owned by the table. Because of the widget shortcut context, Ctrl+C copies only
// while the table has focus. ActionsContextMenu turns the table's actions into its right-click
// menu.
void OfferCopy(QTableView& table) {
    auto* copy = new QAction(u"&Kopieren"_s, &table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, &table, [&table] {
        // An empty selection leaves the clipboard unchanged.
        if (const QString text = SelectedText(table); !text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
    table.addAction(copy);
    table.setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace series
