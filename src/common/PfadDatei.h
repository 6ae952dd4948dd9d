// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A folder, one separator if the folder does not already end with one, and a file name.
QString PfadDatei(const QString& ordner, const QString& datei);
