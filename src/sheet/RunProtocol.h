// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace sheet {

// One marking of a run: the listing row as it was highlighted, and the numbers at that moment.
struct ProtocolLine {
    int row = 0;
    QString code;
    QString value1;
    QString value2;
    QString message;
    std::vector<std::int32_t> numbers;
};

// Every marking of the current or last run, in order, and the numbers the run started with.
struct RunProtocol {
    std::vector<std::int32_t> numbersAtStart;
    std::vector<ProtocolLine> lines;
    // The pivot rule when it is not "Mitte", in a line above the table; else empty.
    QString rule;
    // The learner's scores, each with its lines by kind: "Vorhersagen: 23 von 27 richtig"
    // when "Vorhersagen" was on, "Selbst sortiert: 41 Schritte, 3 Fehler" for the learner's
    // own run; else empty.
    QStringList predictions;
};

enum class ProtocolFormat { Csv, Html };

// The format a file name asks for by its extension (.csv, .htm, .html in any case), if any.
std::optional<ProtocolFormat> ProtocolFormatOf(const QString& path);

// A table for spreadsheets: UTF-8 with a byte order mark, semicolons, CR LF line ends, one
// header line and one line per marking, with a column for each of the run's numbers.
QByteArray ProtocolCsv(const RunProtocol& protocol);
// The same table as a web page, UTF-8.
QByteArray ProtocolHtml(const RunProtocol& protocol);

} // namespace sheet
