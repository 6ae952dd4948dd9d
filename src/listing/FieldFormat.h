// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The fields of a program-text file: separated by a comma or a line end (CR LF, LF or CR).
// A field that begins with a double quote runs to the next double quote on its line; an
// unquoted field runs to the next comma or line end, without the blanks around it.
// Lines that hold nothing but blanks hold no field. A line read must not hold control
// characters other than the tab: such a file is no text.

// The longest field text the reader takes, in characters.
constexpr int MaxFieldLength = 255;

struct Field {
    QString text;
    int line = 0; // 1-based line where the field stands
};

enum class FieldError {
    None,
    UnterminatedQuote, // a quoted field without its closing quote on the same line
    TextAfterQuote,    // something other than blanks between a closing quote and the separator
    FieldTooLong,      // a field longer than MaxFieldLength
    ControlCharacter,  // a control character other than the tab: no text
    TextCut,           // the fields asked for run past the end of a cut-off text
};

struct FieldsRead {
    std::vector<Field> fields;
    FieldError error = FieldError::None;
    int errorLine = 0;
};

// Reads up to `count` fields; fewer when the text ends first, and none after an error.
// `cut` says the text is the beginning of a longer file: its unfinished last line is not read.
FieldsRead ReadFields(const QString& text, int count, bool cut = false);

// One line of fields as the program writes them: each in double quotes, separated by commas,
// ended by CR LF. Every field is written so that the reader takes it back: a double quote
// becomes an apostrophe, a line break or other control character (but the tab) a blank, and
// a text longer than MaxFieldLength is cut there.
QString QuotedLine(const QStringList& fields);
