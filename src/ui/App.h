// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Identity.h"

#include <QString>
#include <functional>

// What the program knows about itself: version, copyright, and how it ends.
namespace ui::App {

constexpr int Major = Identity::VersionMajor;
constexpr int Minor = Identity::VersionMinor;
QString LegalCopyright();
// The application's help file, which What's-This help and F1 open.
inline QString HelpFile;

// Ends the program at once with exit code 0; no further code of the program runs.
// Under a test's hook the caller returns right after it instead.
void End();
// Tests replace the end of the program with a hook that records it.
void SetEndHook(std::function<void()> hook);

} // namespace ui::App
