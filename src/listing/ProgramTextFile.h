// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/PivotRule.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// Program-text files: the exported built-in listing and the language files beside the
// program. Field 1 is the marker ".PLC", field 2 the language name, then one field per
// listing row; Windows-1252 text with CR LF line ends. After the rows a language file may
// give row 4 for other pivot rules: a field "Pivot:" and the rule's key ("Pivot:erstes"),
// then the row's text. Readers that know only the rows stop before these fields.

// Writes the marker, `name` and one line per row, replacing an earlier regular file at once;
// false when the file could not be written. A link, folder, pipe or device at `path` is left
// alone: a planted link must not make the program overwrite the file it points to.
bool WriteProgramTextFile(const QString& path, const QString& name, const QStringList& rows);

// Reading stops after the first 64 KB, far behind the fields of any listing. A language
// name is one line of at most 40 characters; an empty one becomes the file name without extension.

// The language a file offers by its fields 1 and 2; nothing when its field 1 is not the
// marker or its first fields cannot be read.
std::optional<QString> ReadLanguageName(const QString& path);

// Row 4 for the pivot rules a language file gives besides the middle element.
using PivotRows = std::map<trace::PivotRule, QString>;

struct LanguageListing {
    QString name;
    QStringList rows;
    PivotRows pivotRows;
    // Empty when name and rows were read; otherwise what is wrong with the file, in German.
    QString problem;
};

// The language name and `rowCount` row texts of a language file, all or nothing, and the
// pivot rows that follow them. The marker is not compared again. Tabs in the rows become
// blanks up to the next multiple of four. What follows the rows never makes the file unusable:
// the first pivot row of a rule counts; an empty one, an unknown key, other text and
// anything after a fault in the fields are passed over.
LanguageListing ReadLanguageListing(const QString& path, int rowCount);
