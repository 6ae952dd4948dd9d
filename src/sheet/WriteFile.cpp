// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/WriteFile.h"

#include "common/FileKind.h"
#include "common/RegularFile.h"
#include "common/SystemError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace sheet {

namespace {

QString Quoted(const QString& path) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

// A name such as ".pdf" is all extension: saved, it would be a hidden file without a name.
QString NameProblem(const QString& path) {
    const QFileInfo name(path);
    if (!name.fileName().isEmpty() && name.completeBaseName().isEmpty())
        return QStringLiteral("Der Name %1 besteht nur aus der Endung; vor dem Punkt fehlt der "
                              "Name der Datei.")
            .arg(Quoted(name.fileName()));
    return {};
}

// What stands in the way before anything is written, if anything. A save over a link would
// write to the file the link points to.
QString PlaceProblem(const QString& path) {
    const QFileInfo target(path);
    const FileKind kind = KindAt(path);
    if (kind != FileKind::Missing && kind != FileKind::Regular)
        return NotRegularText(kind);
    if (kind == FileKind::Regular && !target.isWritable())
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(Quoted(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("In den Ordner %1 darf nicht geschrieben werden.")
            .arg(Quoted(folder.filePath()));
    return {};
}

} // namespace

QString WriteProblem(const QString& path) {
    if (QString problem = NameProblem(path); !problem.isEmpty())
        return problem;
    return PlaceProblem(path);
}

QString WriteRegularFile(const QString& path, const std::function<void(QIODevice&)>& write) {
    if (QString problem = WriteProblem(path); !problem.isEmpty())
        return problem;
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    write(content);
    // Something put in place since the look above is never written through; its reason is
    // told as well as the look can tell it.
    if (const int error = ReplaceRegularFile(path, content.data()); error != 0) {
        const QString problem = PlaceProblem(path);
        return problem.isEmpty() ? SystemErrorText(error) : problem;
    }
    return {};
}

QString CannotWriteMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Die Datei\n%1\nkann nicht gespeichert werden.\n\n%2")
        .arg(Quoted(path), reason);
}

} // namespace sheet
