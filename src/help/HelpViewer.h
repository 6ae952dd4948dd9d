// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "help/HelpFile.h"

#include <QObject>
#include <memory>

class HelpWindow;
namespace ui {
struct HelpDialog;
}

// Shows what the help dialog asks for in the one help window, opened on the first
// request and reused. A help file that is missing or broken, or lacks the topic, is
// reported in a message; the program goes on.
class HelpViewer : public QObject {
    Q_OBJECT

public:
    explicit HelpViewer(QObject* parent);
    ~HelpViewer() override;

    void Show(const ui::HelpDialog& request);

private:
    HelpFile file_;
    std::unique_ptr<HelpWindow> window_;
};
