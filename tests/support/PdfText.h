// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The text of a PDF file as poppler's pdftotext reads it, laid out as on the page (-layout).
// Pages 1-based; 0 for all. Fails the running test when pdftotext cannot read the file.
QString PdfText(const QString& path, int firstPage = 0, int lastPage = 0);
// Number of pages, as pdfinfo reports it; 0 when it cannot read the file.
int PdfPages(const QString& path);
// The lines of `text` that consist of one whole number, in order: the blank rows of a table.
QList<int> LoneNumbers(const QString& text);
