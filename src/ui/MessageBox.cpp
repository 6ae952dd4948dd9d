// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
MsgBoxHook& Hook() {
    static MsgBoxHook hook;
    return hook;
}
AskHook& TheAskHook() {
    static AskHook hook;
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

void SetAskHook(AskHook hook) {
    TheAskHook() = std::move(hook);
}

bool Ask(const QString& text, const QString& title, const QString& yes, const QString& no) {
    if (TheAskHook())
        return TheAskHook()(text, title);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

} // namespace ui
