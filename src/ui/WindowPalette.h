// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

namespace ui {

// The palette of a side window ("Aufrufe", "Versuchsreihe"): black text on white fields and on
// `face`, the selection in `selection` with `selectedText`.
QPalette WindowPalette(QColor face, QColor selection, QColor selectedText = Qt::white);

} // namespace ui
