// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RunProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Binary = QStringLiteral(VELMORAQ_BUILD_DIR "/velmoraq");

} // namespace

QString BinaryForNobody() {
    static QTemporaryDir folder(QDir::tempPath() + u"/velmoraq-nobody-XXXXXX"_s);
    static const QString copy = [] {
        const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                              QFile::ExeOther;
        if (!folder.isValid() || !QFile::setPermissions(folder.path(), everyone))
            return QString();
        const QDir build(QStringLiteral(VELMORAQ_BUILD_DIR));
        for (const QString& name :
             build.entryList({u"velmoraq"_s, u"Velmoraq.HLP"_s, u"*.PLC"_s}, QDir::Files))
            if (!QFile::copy(build.filePath(name), folder.filePath(name)) ||
                !QFile::setPermissions(folder.filePath(name), everyone))
                return QString();
        return folder.filePath(u"velmoraq"_s);
    }();
    return copy;
}

Outcome Run(const QStringList& arguments, bool asOrdinaryUser, const QString& display) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    if (!display.isEmpty()) {
        environment.insert(u"DISPLAY"_s, display);
        // As in a script started from a desktop session that has since ended.
        environment.remove(u"XDG_RUNTIME_DIR"_s);
    }
    process.setProcessEnvironment(environment);
    QString binary = Binary;
    if (asOrdinaryUser && geteuid() == 0) {
        binary = BinaryForNobody();
        process.setWorkingDirectory(QFileInfo(binary).path());
        process.setChildProcessModifier([] {
            constexpr int Nobody = 65534;
            if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
                _exit(99);
        });
    }
    process.start(binary, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
