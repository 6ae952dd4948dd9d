// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// A modal dialog that asks where to save a file. `filters` are written as the toolkit wants
// them ("CSV-Datei (*.csv)"); a name typed without an extension gets the one of the chosen
// filter, and an existing file is only replaced after asking. Empty when cancelled.
QString SaveFileName(const QString& title, const QString& suggestedPath,
                     const QStringList& filters);

// Tests answer the dialog through this hook: it returns the chosen path or an empty text.
using SaveFileHook = std::function<QString(const QString& title, const QString& suggestedPath)>;
void SetSaveFileHook(SaveFileHook hook);

} // namespace ui
