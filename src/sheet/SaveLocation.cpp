// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/SaveLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sheet {

namespace {
QString& LastFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString SuggestedSavePath(const QString& fileName) {
    QString folder = LastFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

void RememberSaveFolder(const QString& savedPath) {
    LastFolder() = QFileInfo(savedPath).absolutePath();
}

} // namespace sheet
