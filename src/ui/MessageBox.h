// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace ui {

enum class MsgIcon { Information, Stop };

// A modal message box with one OK button; returns when it is closed.
void MsgBox(const QString& text, MsgIcon icon, const QString& title);

// Tests answer message boxes through this hook instead of a real dialog.
using MsgBoxHook = std::function<void(const QString& text, MsgIcon icon, const QString& title)>;
void SetMsgBoxHook(MsgBoxHook hook);

} // namespace ui
