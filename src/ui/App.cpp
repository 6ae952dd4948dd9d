// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/App.h"

#include <cstdio>
#include <cstdlib>

namespace ui::App {

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

QString LegalCopyright() {
    return QStringLiteral("© 2026 Velmoraq-Projekt");
}

void SetEndHook(std::function<void()> hook) {
    Hook() = std::move(hook);
}

void End() {
    if (Hook()) {
        Hook()();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace ui::App
