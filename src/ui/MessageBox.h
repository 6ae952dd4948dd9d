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

// A modal question with the buttons `yes` and `no`, `no` the default and Esc; true when `yes`
// was chosen.
bool Ask(const QString& text, const QString& title, const QString& yes, const QString& no);

// Tests answer questions through this hook: it returns whether `yes` was chosen.
using AskHook = std::function<bool(const QString& text, const QString& title)>;
void SetAskHook(AskHook hook);

} // namespace ui
