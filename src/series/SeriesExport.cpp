// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesExport.h"

#include "series/SeriesTableModel.h"
#include "sheet/SaveLocation.h"
#include "sheet/SeriesTable.h"
#include "sheet/WriteFile.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// The titles of the two save dialogs, used again for the message box when writing fails.
const QString TableTitle = u"Tabelle der Versuchsreihe speichern"_s;
const QString ChartTitle = u"Diagramm der Versuchsreihe speichern"_s;
// A PNG has twice as many pixels each way as the chart on the screen, for print and projector.
constexpr int PngScale = 2;

// Lower-cased, so names ending in .CSV or .Png select the same format as lower-case ones; a name
// without a dot gives an empty suffix, which neither writer accepts.
QString Suffix(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

// Builds one escaped cell. For example, tag td, text "a<b" and number true give <td
// class="zahl">a&lt;b</td>, and the page's style right-aligns that class.
QString HtmlCell(const QString& tag, const QString& text, bool number) {
    return u"<%1%2>%3</%1>"_s.arg(tag, number ? u" class=\"zahl\""_s : QString(),
                                  text.toHtmlEscaped());
}

// The fixed start of the page up to its heading; SeriesHtml appends the plan paragraph and the
// table, then closes body and html.
const QString HtmlHead = uR"(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<title>Velmoraq – Versuchsreihe</title>
<style>
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 10pt; }
table { border-collapse: collapse; }
th, td { border: 1px solid #888; padding: 2px 5px; }
th { background: #eee; }
td.zahl { text-align: right; }
</style>
</head>
<body>
<h1>Versuchsreihe</h1>
)"_s;

// Scales the view's whole viewport into a rectangle of the given size at the device's origin: an
// 800 × 500 viewport drawn into 1600 × 1000 fills a PNG at PngScale.
void PaintChart(QGraphicsView& chart, QPaintDevice& device, QSize size) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    chart.render(&painter, QRectF(QPointF(0, 0), size), chart.viewport()->rect());
}

} // namespace

QByteArray SeriesHtml(const std::vector<experiment::SeriesLine>& lines, const QString& plan) {
    QString text = HtmlHead + u"<p>"_s + plan.toHtmlEscaped() + u"</p>\n<table>\n<tr>"_s;
    for (const QString& title : SeriesTableModel::Titles())
        text += HtmlCell(u"th"_s, title, false);
    text += u"</tr>\n"_s;
    for (const experiment::SeriesLine& line : lines) {
        text += u"<tr>"_s;
        const QStringList texts = SeriesTableModel::Texts(line);
        for (int column = 0; column < texts.size(); ++column)
            text += HtmlCell(u"td"_s, texts[column], column >= 2);
        text += u"</tr>\n"_s;
    }
    text += u"</table>\n</body>\n</html>\n"_s;
    return text.toUtf8();
}

QString WriteTable(const QString& path, const std::vector<experiment::SeriesLine>& lines,
                   const QString& plan) {
    const QString suffix = Suffix(path);
    QByteArray bytes;
    // Any suffix other than csv, html or htm returns the message at once and writes no file.
    if (suffix == u"csv"_s)
        bytes = sheet::SeriesCsv(lines);
    else if (suffix == u"html"_s || suffix == u"htm"_s)
        bytes = SeriesHtml(lines, plan);
    else
        return u"Die Tabelle wird als CSV-Datei (Endung .csv) oder als HTML-Seite (Endung .html "
               u"oder .htm) gespeichert. Bitte einen Namen mit einer dieser Endungen wählen."_s;
    return sheet::WriteRegularFile(path, [&bytes](QIODevice& file) { file.write(bytes); });
}

QString WriteChart(const QString& path, QGraphicsView& chart) {
    const QString suffix = Suffix(path);
    const QSize size = chart.viewport()->size();
    if (suffix == u"png"_s) {
        // A new QImage's pixels are not initialised, so it is filled white before the chart is
        // painted over it.
        QImage image(size * PngScale, QImage::Format_ARGB32);
        image.fill(Qt::white);
        PaintChart(chart, image, image.size());
        return sheet::WriteRegularFile(path,
                                       [&image](QIODevice& file) { image.save(&file, "PNG"); });
    }
    if (suffix == u"svg"_s)
        return sheet::WriteRegularFile(path, [&chart, size](QIODevice& file) {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(size);
            // A view box equal to the size keeps one SVG unit per viewport pixel.
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle(u"Versuchsreihe"_s);
            PaintChart(chart, svg, size);
        });
    return u"Das Diagramm wird als PNG-Bild (Endung .png) oder als SVG-Grafik (Endung .svg) "
           u"gespeichert. Bitte einen Namen mit einer dieser Endungen wählen."_s;
}

void SaveTable(const std::vector<experiment::SeriesLine>& lines, const QString& plan) {
    const QString path = ui::SaveFileName(
        TableTitle, sheet::SuggestedSavePath(u"Versuchsreihe.csv"_s),
        {u"CSV-Datei für Tabellenkalkulationen (*.csv)"_s, u"HTML-Seite (*.html *.htm)"_s});
    // An empty path means the dialog was closed without a name; nothing is written or shown.
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a name is chosen, even if the write that follows fails.
    sheet::RememberSaveFolder(path);
    if (const QString problem = WriteTable(path, lines, plan); !problem.isEmpty())
        ui::MsgBox(sheet::CannotWriteMessage(path, problem), ui::MsgIcon::Stop, TableTitle);
}

void SaveChart(QGraphicsView& chart) {
    const QString path =
        ui::SaveFileName(ChartTitle, sheet::SuggestedSavePath(u"Versuchsreihe.png"_s),
                         {u"PNG-Bild (*.png)"_s, u"SVG-Grafik (*.svg)"_s});
    if (path.isEmpty())
        return;
    sheet::RememberSaveFolder(path);
    if (const QString problem = WriteChart(path, chart); !problem.isEmpty())
        ui::MsgBox(sheet::CannotWriteMessage(path, problem), ui::MsgIcon::Stop, ChartTitle);
}

} // namespace series
