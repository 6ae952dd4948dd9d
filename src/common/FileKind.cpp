// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/FileKind.h"

#include <QFile>
#include <sys/stat.h>

namespace {

FileKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISLNK(mode))
        return FileKind::Link;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Device;
}

} // namespace

FileKind KindAt(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return FileKind::Missing;
    return KindOfMode(status.st_mode);
}

FileKind KindBehind(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileKind::Missing;
    return KindOfMode(status.st_mode);
}

QString KindWithArticle(FileKind kind) {
    switch (kind) {
    case FileKind::Missing:
        return QStringLiteral("nichts");
    case FileKind::Regular:
        return QStringLiteral("eine Datei");
    case FileKind::Folder:
        return QStringLiteral("ein Ordner");
    case FileKind::Link:
        return QStringLiteral("eine Verknüpfung (ein symbolischer Link)");
    case FileKind::Pipe:
        return QStringLiteral("eine Pipe (FIFO)");
    case FileKind::Device:
        return QStringLiteral("ein Gerät");
    case FileKind::Socket:
        return QStringLiteral("ein Socket");
    }
    return {};
}

QString NotRegularText(FileKind kind) {
    if (kind == FileKind::Link)
        return QStringLiteral("Unter diesem Namen steht eine Verknüpfung (ein symbolischer Link); "
                              "sie wird nicht überschrieben.");
    return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern %1.")
        .arg(KindWithArticle(kind));
}
