// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Settings.h"

#include "common/FileKind.h"
#include "common/RegularFile.h"
#include "common/SystemError.h"
#include "ui/SettingsFile.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <utility>

namespace ui {

namespace {

// A settings file is a few hundred bytes; anything beyond this is not one.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

// The settings as last read or stored, and where they live. The file is read and written
// through the safe file layer: a pipe or device in its place is never waited on, a link is
// never written through, and no lock file is taken or waited for.
struct Store {
    QString folder; // empty: the user's configuration place
    bool loaded = false;
    SettingsFile file;
    bool noted = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// velmoraq/velmoraq.ini under ~/.config (or $XDG_CONFIG_HOME) on Linux.
QString SettingsFolder() {
    const QString base =
        TheStore().folder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            : TheStore().folder;
    return base + QStringLiteral("/velmoraq");
}

QString SettingsPath() {
    return SettingsFolder() + QStringLiteral("/velmoraq.ini");
}

// One line on standard error, once a run: the window goes on with what it has.
void Note(const QString& text) {
    if (std::exchange(TheStore().noted, true))
        return;
    const QString line = QStringLiteral("velmoraq: %1\n").arg(text);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

QString Quoted(const QString& path) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

// Why the file at `path` cannot be read.
QString ReadReason(const QString& path, ReadProblem problem) {
    if (problem == ReadProblem::NotRegular)
        return NotRegularText(KindBehind(path));
    return QStringLiteral("Die Datei darf nicht gelesen werden oder ist nicht lesbar.");
}

// Why nothing could be written at `path`, with `error` from the write.
QString WriteReason(const QString& path, int error) {
    if (const FileKind kind = KindAt(path); kind != FileKind::Missing && kind != FileKind::Regular)
        return NotRegularText(kind);
    return SystemErrorText(error);
}

// The file as it is now; nothing when it cannot be read, which is noted.
std::optional<SettingsFile> ReadFile() {
    const QString path = SettingsPath();
    const RegularFileRead read = ReadRegularFile(path, MaxSettingsBytes);
    if (read.problem == ReadProblem::None)
        return SettingsFile::Parse(read.bytes);
    if (read.problem == ReadProblem::Missing)
        return SettingsFile();
    Note(QStringLiteral("Die Einstellungen in %1 werden nicht gelesen, es gelten die "
                        "Voreinstellungen: %2")
             .arg(Quoted(path), ReadReason(path, read.problem)));
    return std::nullopt;
}

const SettingsFile& Loaded() {
    Store& store = TheStore();
    if (!store.loaded) {
        store.file = ReadFile().value_or(SettingsFile());
        store.loaded = true;
    }
    return store.file;
}

} // namespace

QVariant StoredSetting(const char* key) {
    const std::optional<QString> value = Loaded().Value(QLatin1String(key));
    return value ? QVariant(*value) : QVariant();
}

void StoreSetting(const char* key, const QVariant& value) {
    // Read afresh, so what another copy of the program stored meanwhile is kept.
    Store& store = TheStore();
    if (std::optional<SettingsFile> now = ReadFile())
        store.file = *now;
    store.loaded = true;
    store.file.SetValue(QLatin1String(key), value.toString());
    const QString path = SettingsPath();
    QDir().mkpath(SettingsFolder());
    if (const int error = ReplaceRegularFile(path, store.file.Text()); error != 0)
        Note(QStringLiteral("Die Einstellungen können nicht in %1 gespeichert werden: %2")
                 .arg(Quoted(path), WriteReason(path, error)));
}

void SetSettingsFolder(const QString& folder) {
    TheStore() = Store();
    TheStore().folder = folder;
}

} // namespace ui
