// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "ui/App.h"
#include "ui/Settings.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QStyleFactory>

TestWindow::TestWindow(const Prepare& prepare) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::Screen::Init();
    ui::SetMsgBoxHook([this](const QString& text, ui::MsgIcon icon, const QString& title) {
        messages.push_back({text, icon, title});
        if (onMessage)
            onMessage(messages.back());
    });
    ui::SetAskHook([this](const QString& text, const QString& title) {
        messages.push_back({text, ui::MsgIcon::Information, title});
        if (onMessage)
            onMessage(messages.back());
        return answerYes;
    });
    ui::App::SetEndHook([this] { ++ends; });
    ui::SetSettingsFolder(SettingsFolder());
    if (prepare)
        prepare(folder.path());
    window = std::make_unique<frmVelmoraq>(WindowSettings{folder.path(), &pacer});
    window->Form_Load();
    // Offscreen, the window gets the keyboard only when told so.
    QApplication::setActiveWindow(window.get());
}

TestWindow::~TestWindow() {
    window.reset();
    ui::SetMsgBoxHook({});
    ui::SetAskHook({});
    ui::App::SetEndHook({});
}
