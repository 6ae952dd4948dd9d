// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SizeText.h"

#include "experiment/Series.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace series {

// The pattern accepts plain digits, or groups of three digits after a first group of 1 to 3. The
// \1 back-reference forces every separator to match the first. So "1 000 000" and "10.000" pass,
// but "1.000 000" and "1000.000" fail.
std::optional<int> SizeOfText(const QString& text) {
    // Groups after the first one have three digits and all share one separator.
    static const QRegularExpression form(
        u"^\\d+$|^\\d{1,3}([ .\\x{00A0}\\x{202F}])\\d{3}(?:\\1\\d{3})*$"_s);
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch())
        return std::nullopt;
    // The separators are dropped, so "10.000" becomes "10000".
    QString digits;
    for (const QChar c : trimmed)
        if (c.isDigit())
            digits.append(c);
    // A digit run too long for a 64-bit integer fails to convert and yields nothing, as do 0 and
    // anything above LargestSize.
    bool ok = false;
    const qlonglong size = digits.toLongLong(&ok);
    if (!ok || size < 1 || size > experiment::LargestSize)
        return std::nullopt;
    return static_cast<int>(size);
}

// Commas and semicolons both split the text. Blank items are skipped, so "100, ;1 000" gives {100,
// 1000}. An empty or blank text gives an empty list, not nothing. The first bad item stops parsing
// and is stored trimmed in wrong.
std::optional<std::vector<int>> SizesOfText(const QString& text, QString& wrong) {
    std::vector<int> sizes;
    static const QRegularExpression separator(u"[,;]"_s);
    for (const QString& item : text.split(separator)) {
        if (item.trimmed().isEmpty())
            continue;
        const auto size = SizeOfText(item);
        if (!size) {
            wrong = item.trimmed();
            return std::nullopt;
        }
        sizes.push_back(*size);
    }
    return sizes;
}

} // namespace series
