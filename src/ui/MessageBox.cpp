// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
MsgBoxHook& Hook() {
    static MsgBoxHook hook;
    return hook;
}
} // namespace

void SetMsgBoxHook(MsgBoxHook hook) {
    Hook() = std::move(hook);
}

void MsgBox(const QString& text, MsgIcon icon, const QString& title) {
    if (Hook()) {
        Hook()(text, icon, title);
        return;
    }
    QMessageBox box(icon == MsgIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, title,
                    text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace ui
