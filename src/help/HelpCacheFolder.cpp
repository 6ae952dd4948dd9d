#include "help/HelpCacheFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString UsersCacheFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
        return {};
    return folder;
}

// A folder, not a link to one, of this user, which no one else may enter: no one else can
// put a file or link into it.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// The user's own folder in `base` (a shared one such as /tmp), made at the first start.
QString NamedPrivateFolder(const QString& base) {
    const QString folder = QDir(base).filePath(QStringLiteral("velmoraq-%1").arg(::geteuid()));
    const QByteArray native = QFile::encodeName(folder);
    ::mkdir(native.constData(), 0700);
    return IsPrivateFolder(native) ? folder : QString();
}

// Someone else took the user's name in the temporary folder; a fresh folder serves this run,
// made anew should it vanish.
QString FreshPrivateFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !IsPrivateFolder(QFile::encodeName(folder->path())))
        folder = std::make_unique<QTemporaryDir>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("velmoraq-XXXXXX")));
    return folder->isValid() ? folder->path() : QString();
}

} // namespace

QString HelpCacheFolder() {
    if (const QString cache = UsersCacheFolder(); !cache.isEmpty())
        return cache;
    for (const QString& base : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath()}) {
        if (!QDir::isAbsolutePath(base))
            continue;
        if (const QString folder = NamedPrivateFolder(base); !folder.isEmpty())
            return folder;
    }
    return FreshPrivateFolder();
}
