// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace sheet {

// Writes a file all at once: what `write` puts into the device reaches `path` only when all of
// it was written, and only as a regular file, never through a symbolic link. A name that is
// all extension (".pdf") is refused. Returns an empty text on success, else the reason in
// German.
QString WriteRegularFile(const QString& path, const std::function<void(QIODevice&)>& write);

// What stands in the way of writing `path`, looked at before anything is written; empty when
// nothing does.
QString WriteProblem(const QString& path);

// The message for a file that could not be written, naming the file and the reason.
QString CannotWriteMessage(const QString& path, const QString& reason);

} // namespace sheet
