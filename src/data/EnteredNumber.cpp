// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/EnteredNumber.h"

#include <limits>

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<std::int32_t> EnteredNumber(const QString& text) {
    // trimmed removes white space at both ends, so " 42\t" is read as 42.
    const QString number = text.trimmed();
    qsizetype pos = 0;
    const bool negative = number.startsWith(QLatin1Char('-'));
    // At most one sign is skipped, so "+-5" fails at the digit check.
    if (negative || number.startsWith(QLatin1Char('+')))
        ++pos;
    // An empty text or a sign alone gives nothing.
    if (pos == number.size())
        return std::nullopt;

    // The magnitude of the smallest 32-bit number; stopping past it keeps the sum small.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; pos < number.size(); ++pos) {
        const QChar c = number.at(pos);
        if (!IsAsciiDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        // Leading zeros leave the magnitude at 0, so any number of them is accepted; eleven nines
        // stop at the tenth digit, once 9999999999 is past the limit.
        if (magnitude > limit)
            return std::nullopt;
    }
    // "-2147483648" reaches exactly the limit and is accepted. "2147483648" passes the loop with
    // the same magnitude and is refused here, because it is positive.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
