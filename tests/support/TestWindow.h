// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/frmVelmoraq.h"
#include "ui/MessageBox.h"
#include "ui/Pacer.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

// The window as a test meets it: offscreen, in a temporary application folder, with the
// instant pacer; message boxes are answered at once and recorded, the end is recorded.
class TestWindow {
public:
    struct Message {
        QString text;
        ui::MsgIcon icon;
        QString title;
    };

    // Prepares files in the application folder (and the settings folder) before start-up.
    using Prepare = std::function<void(const QString& appPath)>;

    explicit TestWindow(const Prepare& prepare = {});
    ~TestWindow();

    frmVelmoraq& operator*() { return *window; }
    frmVelmoraq* operator->() { return window.get(); }

    QString AppPath() const { return folder.path(); }
    // The user's settings live here, in the temporary folder, never in the real ones.
    QString SettingsFolder() const { return folder.path() + QStringLiteral("/config"); }

    QTemporaryDir folder;
    ui::InstantPacer pacer;
    std::unique_ptr<frmVelmoraq> window;
    std::vector<Message> messages;
    int ends = 0;
    // Runs while a message box is "open", before it is answered.
    std::function<void(const Message&)> onMessage;
    // Questions asked (their texts are recorded with the messages, icon Information) and the
    // answer each gets.
    bool answerYes = false;
};
