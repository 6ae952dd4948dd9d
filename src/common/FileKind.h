// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What stands under a name in the file system, told apart so messages can name it.
enum class FileKind {
    Missing,
    Regular,
    Folder,
    Link,
    Pipe,
    Device,
    Socket,
};

// What `path` itself is; a link is a link, whatever it points to.
FileKind KindAt(const QString& path);

// What `path` leads to with links followed; a link to nothing is Missing.
FileKind KindBehind(const QString& path);

// The kind with its German article, as in "…, sondern ein Ordner": "ein Ordner", "eine Pipe".
QString KindWithArticle(FileKind kind);

// Why nothing is written under a name where `kind` stands instead of a regular file, in German.
QString NotRegularText(FileKind kind);
