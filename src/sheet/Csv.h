// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace sheet {

// The CSV form of the program's tables for spreadsheets: UTF-8 with a byte order mark,
// semicolons between fields, CR LF line ends, decimal commas.

// The byte order mark a table begins with, so a spreadsheet reads it as UTF-8.
QString CsvStart();

// A spreadsheet would take a text beginning like a formula for one ("==>Temp = 5"); a leading
// apostrophe keeps it text.
QString DefusedText(const QString& text);

// One line of fields, quoted where needed, with its line end.
QString CsvLine(const QStringList& fields);

// A number with a decimal comma and `decimals` places: 74,53.
QString DecimalComma(double value, int decimals);

} // namespace sheet
