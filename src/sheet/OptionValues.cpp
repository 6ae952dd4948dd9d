// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/OptionValues.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

QString Quoted(const QString& text) {
    return u"„"_s + text + u"“"_s;
}

std::optional<int> WholeNumberFromTo(const QString& text, int low, int high) {
    // The pattern allows at most nine digits and no sign, so toInt cannot overflow. "0007" gives
    // 7, while "-3" or "1e3" give nothing.
    static const QRegularExpression digits(u"^[0-9]{1,9}$"_s);
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int number = text.toInt();
    // Both bounds are allowed.
    if (number < low || number > high)
        return std::nullopt;
    return number;
}

} // namespace sheet
