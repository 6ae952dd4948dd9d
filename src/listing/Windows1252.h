// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of program-text files. Bytes 0xA0 to 0xFF are Latin-1;
// 0x80 to 0x9F hold typographic characters, five of them unassigned.

// Every byte decodes to one character; the unassigned bytes become the control
// characters of the same number.
QString FromWindows1252(const QByteArray& bytes);

// A character outside the code page is written as '?', one per character.
QByteArray ToWindows1252(const QString& text);
