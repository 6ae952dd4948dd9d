// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing/ProgramTextFile.h"

#include "common/RegularFile.h"
#include "listing/FieldFormat.h"
#include "listing/Windows1252.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

const QString Marker = QStringLiteral(".PLC");
// Begins the field before a pivot row: "Pivot:erstes".
const QString PivotKeyPrefix = QStringLiteral("Pivot:");
// A language file is read to its end, for the pivot rows after the listing.
constexpr int AllFields = std::numeric_limits<int>::max();
// Reading stops here; the fields of a listing stand far before it.
constexpr qint64 MaxProgramTextBytes = 64 * 1024;
// Longer language names are shortened for the menu and the header row.
constexpr int MaxLanguageNameLength = 40;
constexpr int TabWidth = 4;

struct FileRead {
    ReadProblem problem = ReadProblem::None;
    FieldsRead read;
};

FileRead ReadFirstFields(const QString& path, int count) {
    RegularFileRead file = ReadRegularFile(path, MaxProgramTextBytes + 1);
    if (file.problem != ReadProblem::None)
        return {file.problem, {}};
    const bool cut = file.bytes.size() > MaxProgramTextBytes;
    file.bytes.truncate(MaxProgramTextBytes);
    return {ReadProblem::None, ReadFields(FromWindows1252(file.bytes), count, cut)};
}

QString DescribeReadProblem(ReadProblem problem) {
    switch (problem) {
    case ReadProblem::Missing:
        return QStringLiteral("Die Datei ist nicht mehr vorhanden.");
    case ReadProblem::NotRegular:
        return QStringLiteral("Sie ist keine gewöhnliche Datei.");
    case ReadProblem::Unreadable:
        return QStringLiteral("Die Datei lässt sich nicht lesen.");
    case ReadProblem::None:
        break;
    }
    return {};
}

// A name fit for a menu item: blanks and tabs run together, of sensible length; a file
// without a name is named after itself.
QString LanguageName(QString name, const QString& path) {
    name = name.simplified();
    if (name.isEmpty())
        name = QFileInfo(path).completeBaseName();
    if (name.size() > MaxLanguageNameLength)
        name = name.left(MaxLanguageNameLength - 1).trimmed() + u'…';
    return name;
}

QString ExpandTabs(const QString& row) {
    QString expanded;
    for (QChar c : row) {
        if (c != u'\t') {
            expanded.append(c);
            continue;
        }
        do
            expanded.append(u' ');
        while (expanded.size() % TabWidth != 0);
    }
    return expanded;
}

QString DescribeFieldError(const FieldsRead& read) {
    switch (read.error) {
    case FieldError::UnterminatedQuote:
        return QStringLiteral("In Zeile %1 der Datei fehlt das schließende Anführungszeichen.")
            .arg(read.errorLine);
    case FieldError::TextAfterQuote:
        return QStringLiteral("In Zeile %1 der Datei folgt Text auf ein schließendes "
                              "Anführungszeichen. Ein Programmtext darf selbst keine "
                              "Anführungszeichen enthalten.")
            .arg(read.errorLine);
    case FieldError::FieldTooLong:
        return QStringLiteral("In Zeile %1 der Datei steht ein Text mit mehr als %2 Zeichen.")
            .arg(read.errorLine)
            .arg(MaxFieldLength);
    case FieldError::ControlCharacter:
        return QStringLiteral("In Zeile %1 der Datei stehen Steuerzeichen; sie ist wohl keine "
                              "Textdatei.")
            .arg(read.errorLine);
    case FieldError::TextCut:
        return QStringLiteral("Die Datei ist zu groß: In ihren ersten %1 KB stehen nicht alle "
                              "Programmzeilen.")
            .arg(MaxProgramTextBytes / 1024);
    case FieldError::None:
        break;
    }
    return {};
}

QString DescribeMissingFields(const FieldsRead& read, int rowCount) {
    if (read.fields.empty())
        return QStringLiteral("Die Datei ist leer.");
    const int rowsRead = std::max(0, static_cast<int>(read.fields.size()) - 2);
    return QStringLiteral("Die Datei endet vorzeitig: Sie enthält nur %1 der %2 Programmzeilen.")
        .arg(rowsRead)
        .arg(rowCount);
}

// What is wrong with the fields up to the last row, or nothing. A fault after them is no
// fault of the listing: readers that know only the rows never see it.
QString DescribeProblem(const FieldsRead& read, int rowCount) {
    if (static_cast<int>(read.fields.size()) >= rowCount + 2)
        return {};
    if (read.error != FieldError::None)
        return DescribeFieldError(read);
    return DescribeMissingFields(read, rowCount);
}

// The rule of a field "Pivot:<key>"; nothing for any other text.
std::optional<trace::PivotRule> RuleOfPivotKey(const QString& text) {
    if (!text.startsWith(PivotKeyPrefix))
        return std::nullopt;
    return trace::PivotRuleOfKey(text.sliced(PivotKeyPrefix.size()));
}

// The pivot rows among the fields from `first` on. Row 4 itself is the middle element's.
PivotRows ReadPivotRows(const std::vector<Field>& fields, std::size_t first) {
    PivotRows rows;
    for (std::size_t i = first; i + 1 < fields.size(); ++i) {
        const std::optional<trace::PivotRule> rule = RuleOfPivotKey(fields[i].text);
        if (!rule)
            continue;
        const QString row = ExpandTabs(fields[++i].text);
        if (*rule != trace::PivotRule::Middle && !row.trimmed().isEmpty())
            rows.emplace(*rule, row);
    }
    return rows;
}

} // namespace

bool WriteProgramTextFile(const QString& path, const QString& name, const QStringList& rows) {
    QString text = QuotedLine({Marker, name});
    for (const QString& row : rows)
        text += QuotedLine({row});
    return ReplaceRegularFile(path, ToWindows1252(text)) == 0;
}

std::optional<QString> ReadLanguageName(const QString& path) {
    const FileRead file = ReadFirstFields(path, 2);
    if (file.problem != ReadProblem::None || file.read.fields.size() < 2 ||
        file.read.fields[0].text != Marker)
        return std::nullopt;
    return LanguageName(file.read.fields[1].text, path);
}

LanguageListing ReadLanguageListing(const QString& path, int rowCount) {
    const FileRead file = ReadFirstFields(path, AllFields);
    LanguageListing listing;
    if (file.problem != ReadProblem::None) {
        listing.problem = DescribeReadProblem(file.problem);
        return listing;
    }
    listing.problem = DescribeProblem(file.read, rowCount);
    if (!listing.problem.isEmpty())
        return listing;
    const auto end = static_cast<std::size_t>(rowCount + 2);
    listing.name = LanguageName(file.read.fields[1].text, path);
    for (std::size_t i = 2; i < end; ++i)
        listing.rows.append(ExpandTabs(file.read.fields[i].text));
    listing.pivotRows = ReadPivotRows(file.read.fields, end);
    return listing;
}
