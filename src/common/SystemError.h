// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The German sentence for a system error number (errno) a user can meet when a file is read
// or written; the toolkit's own texts are English.
QString SystemErrorText(int error);
