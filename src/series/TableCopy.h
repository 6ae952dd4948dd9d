// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTableView;

namespace series {

// The selected cells of the table as text for a spreadsheet: the titles of their columns,
// then a line per selected row, tabs between the cells.
QString SelectedText(const QTableView& table);

// Ctrl+C and the context menu copy the selected cells to the clipboard.
void OfferCopy(QTableView& table);

} // namespace series
