// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet/Worksheet.h"

#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace sheet {

// Paints the worksheet on the device's pages: the task from page 1, then the solution on
// pages of its own. The device's page layout decides the size; WorksheetPageLayout() is A4.
void PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet);

// Paints a class set: each sheet's task from a page of its own, then the solutions of the
// sheets that have one; without tasks only the solutions. Each task and each solution numbers
// its own pages.
void PaintClassSet(QPagedPaintDevice& device, const std::vector<Worksheet>& sheets,
                   bool withTasks = true);

// Write the worksheet, or the class set, as a PDF file, A4 portrait, all at once; empty on
// success, else why not.
QString WriteWorksheetPdf(const QString& path, const Worksheet& sheet);
QString WriteClassSetPdf(const QString& path, const std::vector<Worksheet>& sheets,
                         bool withTasks = true);

} // namespace sheet
