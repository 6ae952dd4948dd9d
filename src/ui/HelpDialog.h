// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace ui {

// The window's help dialog: set the help file, command and context, then ShowHelp.
// The help subsystem sets Viewer to show the request.
struct HelpDialog {
    static constexpr int HelpTopic = 1;     // command: show the topic of a context number
    static constexpr int HelpContents = 15; // command: show the table of contents

    QString HelpFile;
    int HelpCommand = 0;
    int HelpContext = 0;

    std::function<void(const HelpDialog&)> Viewer;
    void ShowHelp() const {
        if (Viewer)
            Viewer(*this);
    }
};

} // namespace ui
