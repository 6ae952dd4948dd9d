// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace ui {

// The toolkit's print preview, modal, in the toolkit's German: pages can be looked at, set up
// and printed. `paint` draws every page on the device it is given. A button "Als PDF
// speichern …" in the tool bar, also Ctrl+S, calls `savePdf`; it is the one way to a file, as
// the print dialog offers no printing into a file. `makeOptions`, if given, makes a row of
// options shown below the tool bar; it gets the call that paints the pages anew.
void PrintPreview(
    QWidget* parent, const QString& title, const QPageLayout& layout,
    const std::function<void(QPagedPaintDevice&)>& paint, const std::function<void()>& savePdf,
    const std::function<QWidget*(const std::function<void()>& repaint)>& makeOptions = {});

} // namespace ui
