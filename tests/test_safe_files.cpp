// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/FileKind.h"
#include "common/RegularFile.h"
#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// The safe file layer without any window: German reasons for the system's errors, names of
// what stands in place of a file, and a replace that works for every name the folder takes.
class SafeFilesTest : public QObject {
    Q_OBJECT

private slots:
    void germanErrorTexts_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("german");
        QTest::newRow("name too long") << ENAMETOOLONG << "Name ist zu lang";
        QTest::newRow("read-only file system") << EROFS << "Dateisystem ist schreibgeschützt";
        QTest::newRow("quota") << EDQUOT << "Speicherkontingent";
        QTest::newRow("disk full") << ENOSPC << "nicht genug Platz";
        QTest::newRow("input/output error") << EIO << "Ein-/Ausgabefehler";
        QTest::newRow("not a regular file") << EEXIST << "keine gewöhnliche Datei";
        QTest::newRow("a pipe without reader") << ENXIO << "keine gewöhnliche Datei";
        QTest::newRow("a folder") << EISDIR << "ein Ordner";
        QTest::newRow("no access") << EACCES << "Zugriff ist nicht erlaubt";
        QTest::newRow("missing") << ENOENT << "nicht vorhanden";
        QTest::newRow("too large") << EFBIG << "zu groß";
        QTest::newRow("anything else") << EXDEV << "Fehler Nummer 18";
    }
    void germanErrorTexts() {
        QFETCH(int, error);
        QFETCH(QString, german);
        const QString text = SystemErrorText(error);
        QVERIFY2(text.contains(german), qPrintable(text));
        QVERIFY(text.endsWith(u'.'));
        QVERIFY2(!text.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(text));
    }

    void kinds() {
        QTemporaryDir folder;
        const QDir dir(folder.path());
        QFile file(dir.filePath("datei"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(dir.mkdir("ordner"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("rohr")).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath("datei"), dir.filePath("link")));
        QVERIFY(QFile::link(dir.filePath("fehlt"), dir.filePath("ins-leere")));

        QCOMPARE(KindAt(dir.filePath("datei")), FileKind::Regular);
        QCOMPARE(KindAt(dir.filePath("ordner")), FileKind::Folder);
        QCOMPARE(KindAt(dir.filePath("rohr")), FileKind::Pipe);
        QCOMPARE(KindAt("/dev/null"), FileKind::Device);
        QCOMPARE(KindAt(dir.filePath("link")), FileKind::Link);
        QCOMPARE(KindBehind(dir.filePath("link")), FileKind::Regular);
        QCOMPARE(KindAt(dir.filePath("ins-leere")), FileKind::Link);
        QCOMPARE(KindBehind(dir.filePath("ins-leere")), FileKind::Missing);
        QCOMPARE(KindAt(dir.filePath("fehlt")), FileKind::Missing);
        QCOMPARE(KindWithArticle(FileKind::Pipe), QStringLiteral("eine Pipe (FIFO)"));
    }

    // The temporary file beside the target has a short name of its own, so every name the file
    // system takes can be written, and nothing is left beside it.
    void longNames_data() {
        QTest::addColumn<int>("bytes");
        QTest::newRow("240 bytes") << 240;
        QTest::newRow("250 bytes") << 250;
        QTest::newRow("255 bytes, the limit") << 255;
        QTest::newRow("250 bytes in umlauts") << -250;
    }
    void longNames() {
        QFETCH(int, bytes);
        QTemporaryDir folder;
        // An umlaut takes two bytes in UTF-8.
        const QString name = bytes > 0 ? QString(bytes - 4, u'a') + ".pdf"
                                       : QString((-bytes - 4) / 2, u'ä') + ".pdf";
        QCOMPARE(QFile::encodeName(name).size(), qAbs(bytes));
        const QString path = QDir(folder.path()).filePath(name);

        QCOMPARE(ReplaceRegularFile(path, "neu"), 0);
        QCOMPARE(ReplaceRegularFile(path, "noch neuer"), 0);

        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("noch neuer"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void nameBeyondTheLimit() {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QString(252, u'a') + ".pdf");
        const int error = ReplaceRegularFile(path, "neu");
        QCOMPARE(error, ENAMETOOLONG);
        QVERIFY(SystemErrorText(error).contains("zu lang"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(SafeFilesTest)
#include "test_safe_files.moc"
