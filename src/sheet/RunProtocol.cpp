// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/RunProtocol.h"

#include "sheet/Csv.h"

#include <QFileInfo>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

QStringList HeaderTexts(const RunProtocol& protocol) {
    QStringList header = {u"Schritt"_s, u"Zeile"_s,  u"Programmtext"_s,
                          u"Wert 1"_s,  u"Wert 2"_s, u"Meldung"_s};
    for (int i = 1; i <= static_cast<int>(protocol.numbersAtStart.size()); ++i)
        header.append(u"Zahl "_s + QString::number(i));
    return header;
}

QStringList NumberTexts(const std::vector<std::int32_t>& numbers) {
    QStringList texts;
    for (std::int32_t n : numbers)
        texts.append(QString::number(n));
    return texts;
}

QString HtmlCell(const QString& tag, const QString& text, const QString& cssClass = {}) {
    const QString attribute = cssClass.isEmpty() ? QString() : u" class=\""_s + cssClass + u'"';
    return u'<' + tag + attribute + u'>' + text.toHtmlEscaped() + u"</"_s + tag + u'>';
}

const QString HtmlHead = uR"(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<title>Velmoraq – Protokoll des Laufs</title>
<style>
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 10pt; }
table { border-collapse: collapse; }
th, td { border: 1px solid #888; padding: 2px 5px; }
th { background: #eee; }
td.code { font-family: "Liberation Mono", monospace; white-space: pre; }
td.zahl { text-align: right; }
</style>
</head>
<body>
<h1>Protokoll des Laufs</h1>
)"_s;

} // namespace

std::optional<ProtocolFormat> ProtocolFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"csv"_s)
        return ProtocolFormat::Csv;
    if (suffix == u"html"_s || suffix == u"htm"_s)
        return ProtocolFormat::Html;
    return std::nullopt;
}

QByteArray ProtocolCsv(const RunProtocol& protocol) {
    QString text = CsvStart();
    if (!protocol.rule.isEmpty())
        text += CsvLine({DefusedText(protocol.rule)});
    for (const QString& line : protocol.predictions)
        text += CsvLine({DefusedText(line)});
    text += CsvLine(HeaderTexts(protocol));
    int step = 0;
    for (const ProtocolLine& line : protocol.lines) {
        QStringList fields = {QString::number(++step),  QString::number(line.row),
                              DefusedText(line.code),   DefusedText(line.value1),
                              DefusedText(line.value2), DefusedText(line.message)};
        fields.append(NumberTexts(line.numbers));
        text += CsvLine(fields);
    }
    return text.toUtf8();
}

QByteArray ProtocolHtml(const RunProtocol& protocol) {
    QString text = HtmlHead;
    text +=
        u"<p>Zahlen zu Beginn: "_s + NumberTexts(protocol.numbersAtStart).join(u' ') + u"</p>\n"_s;
    if (!protocol.rule.isEmpty())
        text += u"<p>"_s + protocol.rule.toHtmlEscaped() + u"</p>\n"_s;
    if (!protocol.predictions.isEmpty()) {
        QStringList lines;
        for (const QString& line : protocol.predictions)
            lines.append(line.toHtmlEscaped());
        text += u"<p>"_s + lines.join(u"<br>\n"_s) + u"</p>\n"_s;
    }
    text += u"<table>\n<tr>"_s;
    for (const QString& title : HeaderTexts(protocol))
        text += HtmlCell(u"th"_s, title);
    text += u"</tr>\n"_s;
    int step = 0;
    for (const ProtocolLine& line : protocol.lines) {
        text += u"<tr>"_s + HtmlCell(u"td"_s, QString::number(++step), u"zahl"_s) +
                HtmlCell(u"td"_s, QString::number(line.row), u"zahl"_s) +
                HtmlCell(u"td"_s, line.code, u"code"_s) + HtmlCell(u"td"_s, line.value1) +
                HtmlCell(u"td"_s, line.value2) + HtmlCell(u"td"_s, line.message);
        for (const QString& number : NumberTexts(line.numbers))
            text += HtmlCell(u"td"_s, number, u"zahl"_s);
        text += u"</tr>\n"_s;
    }
    text += u"</table>\n</body>\n</html>\n"_s;
    return text.toUtf8();
}

} // namespace sheet
