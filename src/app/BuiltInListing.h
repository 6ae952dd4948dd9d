// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The built-in listing in its general form ("Allgemein"): rows 0 to 30.
QStringList BuiltInListing();
