// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int TemporaryNameAttempts = 16;
// Eight base-36 digits at most: ".vq" and these make at most 11 bytes.
constexpr quint64 TemporaryNameRange = 2821109907456ULL; // 36^8

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

ReadProblem OpenProblem(int error) {
    return error == ENOENT ? ReadProblem::Missing : ReadProblem::Unreadable;
}

// A new, empty file beside `path` that no one else has opened: created here, never through
// a link. Its short name fits wherever the name of `path` fits. -1 when the folder takes no
// new file.
int CreateBeside(const QString& path, QByteArray& name) {
    const QByteArray folder = Native(QFileInfo(path).path());
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        const quint64 random = QRandomGenerator::system()->generate64() % TemporaryNameRange;
        name = folder + "/.vq" + QByteArray::number(random, 36);
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAndClose(int fd, const QByteArray& bytes) {
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return file.write(bytes) == bytes.size() && file.flush() && ::fsync(fd) == 0;
}

} // namespace

RegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes) {
    // Opened without O_NONBLOCK, a pipe would wait for a writer that may never come.
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {{}, OpenProblem(errno)};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {{}, ReadProblem::NotRegular};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, ReadProblem::Unreadable};
    }
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return {{}, ReadProblem::Unreadable};
    return {bytes, ReadProblem::None};
}

int ReplaceRegularFile(const QString& path, const QByteArray& bytes) {
    struct stat existing {};
    const bool exists = ::lstat(Native(path).constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    // Something other than a regular file has the name.
    if (exists && !S_ISREG(existing.st_mode))
        return EEXIST;
    if (exists && ::access(Native(path).constData(), W_OK) != 0)
        return errno;
    QByteArray temporary;
    const int fd = CreateBeside(path, temporary);
    if (fd < 0)
        return errno;
    // From here on errno tells only of the steps below.
    errno = 0;
    // A replaced file keeps its permissions; a new one gets those the user's umask allows.
    const bool permissionsKept = !exists || ::fchmod(fd, existing.st_mode & 0777) == 0;
    const bool written = WriteAndClose(fd, bytes);
    // rename() replaces the name itself: a link put there after the look above is replaced,
    // not followed.
    if (permissionsKept && written &&
        ::rename(temporary.constData(), Native(path).constData()) == 0)
        return 0;
    const int error = errno ? errno : EIO;
    ::unlink(temporary.constData());
    return error;
}
