// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Files in a folder that others may write to as well, such as a copy of the program on a
// class share: a read never waits on a pipe or device put in place of a file, and a write
// never follows a link into a file elsewhere.

enum class ReadProblem {
    None,
    Missing,    // nothing there, or a link to nothing
    NotRegular, // links followed, a folder, pipe, device or socket
    Unreadable,
};

struct RegularFileRead {
    QByteArray bytes;
    ReadProblem problem = ReadProblem::None;
};

// Up to `maxBytes` bytes from the start of `path`, where `path` is, links followed, a regular
// file. The file is opened without waiting and checked as opened, so a pipe swapped in after
// any earlier look is still refused.
RegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes);

// Replaces `path` at once with a new file holding `bytes`, where `path` names a regular file
// that may be written, or nothing. Anything else there (a link of any kind, a folder, a pipe,
// a device) is left alone; so is a hard link's other name, which keeps the old bytes.
// 0 when written; else nothing was written, and the result is the system's error number.
int ReplaceRegularFile(const QString& path, const QByteArray& bytes);
