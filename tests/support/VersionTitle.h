// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Identity.h"

#include <QString>

// The main window's title for the version this build makes: its major and minor number, as
// project() in CMakeLists.txt sets them.
inline QString VersionTitle() {
    return QStringLiteral("Velmoraq Version %1.%2")
        .arg(Identity::VersionMajor)
        .arg(Identity::VersionMinor);
}
