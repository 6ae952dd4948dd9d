// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing/FieldFormat.h"

#include <algorithm>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

qsizetype SkipBlanks(QStringView line, qsizetype pos) {
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    return pos;
}

QStringView TrimTrailingBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

bool IsControlCharacter(QChar c) {
    return c.category() == QChar::Other_Control && c != u'\t';
}

bool HasControlCharacters(QStringView line) {
    return std::any_of(line.begin(), line.end(), IsControlCharacter);
}

QString WritableText(QString text) {
    for (QChar& c : text) {
        if (c == u'"')
            c = u'\'';
        else if (IsControlCharacter(c))
            c = u' ';
    }
    text.truncate(MaxFieldLength);
    return text;
}

// Reads the fields of one line into `read` until it holds `count`; false after an error.
bool ReadLine(QStringView line, int lineNumber, int count, FieldsRead& read) {
    const auto fail = [&](FieldError error) {
        read.error = error;
        read.errorLine = lineNumber;
        return false;
    };
    if (HasControlCharacters(line))
        return fail(FieldError::ControlCharacter);
    if (SkipBlanks(line, 0) == line.size())
        return true;
    qsizetype pos = 0;
    for (;;) {
        pos = SkipBlanks(line, pos);
        QStringView text;
        if (pos < line.size() && line[pos] == u'"') {
            const qsizetype close = line.indexOf(u'"', pos + 1);
            if (close < 0)
                return fail(FieldError::UnterminatedQuote);
            text = line.sliced(pos + 1, close - pos - 1);
            pos = SkipBlanks(line, close + 1);
            if (pos < line.size() && line[pos] != u',')
                return fail(FieldError::TextAfterQuote);
        } else {
            qsizetype end = line.indexOf(u',', pos);
            if (end < 0)
                end = line.size();
            text = TrimTrailingBlanks(line.sliced(pos, end - pos));
            pos = end;
        }
        if (text.size() > MaxFieldLength)
            return fail(FieldError::FieldTooLong);
        read.fields.push_back({text.toString(), lineNumber});
        if (static_cast<int>(read.fields.size()) == count || pos >= line.size())
            return true;
        ++pos; // past the comma
    }
}

} // namespace

FieldsRead ReadFields(const QString& text, int count, bool cut) {
    FieldsRead read;
    QStringView rest(text);
    if (cut) {
        const qsizetype lastLineEnd = std::max(text.lastIndexOf(u'\n'), text.lastIndexOf(u'\r'));
        rest = rest.first(lastLineEnd + 1);
    }
    int lineNumber = 0;
    while (static_cast<int>(read.fields.size()) < count && !rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && !IsLineEnd(rest[end]))
            ++end;
        const QStringView line = rest.first(end);
        if (end < rest.size() && rest[end] == u'\r' && end + 1 < rest.size() &&
            rest[end + 1] == u'\n')
            ++end;
        rest = rest.sliced(std::min(end + 1, rest.size()));
        if (!ReadLine(line, ++lineNumber, count, read))
            return read;
    }
    if (cut && static_cast<int>(read.fields.size()) < count) {
        read.error = FieldError::TextCut;
        read.errorLine = lineNumber + 1;
    }
    return read;
}

QString QuotedLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& text : fields)
        quoted.append(u'"' + WritableText(text) + u'"');
    return quoted.join(u',') + QStringLiteral("\r\n");
}
