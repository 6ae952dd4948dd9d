// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet/Worksheet.h"

#include <QString>

class QPagedPaintDevice;

namespace sheet {

// Paints the worksheet on the device's pages: the task from page 1, then the solution on
// pages of its own. The device's page layout decides the size; WorksheetPageLayout() is A4.
void PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet);

// Writes the worksheet as a PDF file, A4 portrait, all at once; empty on success, else why not.
QString WriteWorksheetPdf(const QString& path, const Worksheet& sheet);

} // namespace sheet
