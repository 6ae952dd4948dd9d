// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpFile.h"
#include "help/HelpSearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <sys/stat.h>

// The help file read without any window: topics by context number, pages, errors, and
// that reading leaves the file and its folder untouched.
namespace {

const QString BuiltHelpFile = QStringLiteral(VELMORAQ_BUILD_DIR "/Velmoraq.HLP");

QString TitleOf(const HelpFile& file, const QUrl& page) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.Data(page)));
    return document.metaInformation(QTextDocument::DocumentTitle);
}

// A copy of the built help file in `folder`, or an empty path when it cannot be made.
QString CopyOfHelpFile(const QTemporaryDir& folder) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Velmoraq.HLP"));
    QFile::remove(path);
    return QFile::copy(BuiltHelpFile, path) ? path : QString();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class HelpFileTest : public QObject {
    Q_OBJECT

private slots:
    void topics_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("Testen") << 92 << "Testen";
        QTest::newRow("Warum") << 1000 << "Warum Quicksort?";
        QTest::newRow("Autor") << 50 << "Autor";
        QTest::newRow("Versuchsreihe") << 180 << "Versuchsreihe";
        QTest::newRow("unknown") << 4711 << "";
    }
    void topics() {
        QFETCH(int, id);
        QFETCH(QString, title);
        HelpFile file;
        QString error;
        QVERIFY2(file.Open(BuiltHelpFile, error), qPrintable(error));

        const QUrl page = file.Topic(id);

        QCOMPARE(page.isEmpty(), title.isEmpty());
        QCOMPARE(TitleOf(file, page), title);
    }

    void contentsAndPages() {
        HelpFile file;
        QString error;
        QVERIFY2(file.Open(BuiltHelpFile, error), qPrintable(error));

        QCOMPARE(TitleOf(file, file.Contents()), QStringLiteral("Inhaltsverzeichnis"));
        const QList<QUrl> pages = file.Pages();
        QCOMPARE(pages.size(), 31);
        QVERIFY(pages.contains(file.Contents()));
        for (const QUrl& page : pages)
            QVERIFY2(!TitleOf(file, page).isEmpty(), qPrintable(page.toString()));
        // Pages refer to the style sheet and pictures beside them.
        QVERIFY(!file.Data(file.Contents().resolved(QUrl(QStringLiteral("hilfe.css")))).isEmpty());
        QVERIFY(file.Data(file.Contents().resolved(QUrl(QStringLiteral("fehlt.html")))).isEmpty());
        QVERIFY(file.Data(QUrl(QStringLiteral("file:///etc/passwd"))).isEmpty());
    }

    void searchWithoutWindow() {
        HelpFile file;
        QString error;
        QVERIFY2(file.Open(BuiltHelpFile, error), qPrintable(error));
        HelpSearch search;

        search.Index(file, file.Contents());

        const QList<HelpSearch::Hit> hits = search.Find(QStringLiteral("hoare"));
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].title, QStringLiteral("Der Quicksort-Algorithmus"));
        QCOMPARE(hits[0].url, file.Topic(1010));
    }

    void errors_data() {
        QTest::addColumn<QByteArray>("content"); // written to the file; "-" nothing, "|" a pipe
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray("-") << "Velmoraq.HLP"
                                 << "wurde nicht gefunden";
        QTest::newRow("a folder") << QByteArray("-") << "."
                                  << "ist keine gewöhnliche Datei, sondern ein Ordner.";
        QTest::newRow("a pipe") << QByteArray("|") << "Velmoraq.HLP"
                                << "ist keine gewöhnliche Datei, sondern eine Pipe (FIFO).";
        QTest::newRow("empty") << QByteArray() << "Velmoraq.HLP"
                               << "ist beschädigt oder keine Hilfedatei";
        QTest::newRow("text") << QByteArray("Keine Hilfe.\r\n") << "Velmoraq.HLP"
                              << "ist beschädigt oder keine Hilfedatei";
        QTest::newRow("cut off") << Contents(BuiltHelpFile).left(3000) << "Velmoraq.HLP"
                                 << "ist beschädigt oder keine Hilfedatei";
    }
    void errors() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(name);
        if (content == "|") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (content != "-") {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(content);
        }
        HelpFile file;
        QString error;

        QVERIFY(!file.Open(path, error));

        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(error.contains(QDir::toNativeSeparators(path)));
        QVERIFY(!file.IsOpen());
        QVERIFY(file.Topic(92).isEmpty());
        QCOMPARE(QFileInfo::exists(path), content != "-" || name == QLatin1String("."));
    }

    // Reading writes nothing: not into the file, not beside it, not in a read-only folder.
    void readsOnly() {
        QTemporaryDir folder;
        const QString path = CopyOfHelpFile(folder);
        QVERIFY(!path.isEmpty());
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QVERIFY(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QDateTime modified = QFileInfo(path).lastModified();
        {
            HelpFile file;
            QString error;
            QVERIFY2(file.Open(path, error), qPrintable(error));
            for (const QUrl& page : file.Pages())
                QVERIFY(!file.Data(page).isEmpty());
        }
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Velmoraq.HLP"});
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QCOMPARE(Contents(path), Contents(BuiltHelpFile));
    }

    // Nothing beside the file changes what is read, and nothing is created beside it: not by
    // a stray journal, not for a file left in write-ahead-log mode.
    void besideTheFile_data() {
        QTest::addColumn<QByteArray>("journal"); // beside the file unless empty
        QTest::addColumn<bool>("writeAheadLog");
        QTest::newRow("a garbage journal")
            << QByteArray("Müll\0\x01\x02 kein Journal", 20) << false;
        QTest::newRow("a journal cut from the file") << Contents(BuiltHelpFile).left(4096) << false;
        QTest::newRow("write-ahead-log mode") << QByteArray() << true;
    }
    void besideTheFile() {
        QFETCH(QByteArray, journal);
        QFETCH(bool, writeAheadLog);
        QTemporaryDir folder;
        const QString path = CopyOfHelpFile(folder);
        QVERIFY(!path.isEmpty());
        if (!journal.isEmpty()) {
            QFile stray(path + QStringLiteral("-journal"));
            QVERIFY(stray.open(QIODevice::WriteOnly));
            stray.write(journal);
        }
        if (writeAheadLog) {
            // Bytes 18 and 19 of the header, the versions to write and to read, are 2 in
            // write-ahead-log mode.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(18));
            file.write("\x02\x02", 2);
        }
        const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        const QByteArray bytes = Contents(path);
        {
            HelpFile file;
            QString error;
            QVERIFY2(file.Open(path, error), qPrintable(error));
            QCOMPARE(TitleOf(file, file.Topic(92)), QStringLiteral("Testen"));
            QCOMPARE(file.Pages().size(), 31);
            HelpSearch search;
            search.Index(file, file.Contents());
            QCOMPARE(search.Find(QStringLiteral("hoare")).size(), 1);
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(Contents(path), bytes);
    }

    // The file is opened by a URI: signs that mean something in one are taken literally.
    void folderNameWithUriSigns() {
        QTemporaryDir folder;
        const QString odd = QDir(folder.path()).filePath(QStringLiteral("Hilfe #1? 100% ä"));
        QVERIFY(QDir().mkpath(odd));
        const QString path = QDir(odd).filePath(QStringLiteral("Velmoraq.HLP"));
        QVERIFY(QFile::copy(BuiltHelpFile, path));
        HelpFile file;
        QString error;
        QVERIFY2(file.Open(path, error), qPrintable(error));
        QCOMPARE(TitleOf(file, file.Topic(92)), QStringLiteral("Testen"));
    }

    // An unchanged file is kept open; a replaced one is read afresh.
    void reopens() {
        QTemporaryDir folder;
        const QString path = CopyOfHelpFile(folder);
        QVERIFY(!path.isEmpty());
        HelpFile file;
        QString error;
        QVERIFY(file.Open(path, error));
        QVERIFY(file.Open(path, error));
        QCOMPARE(file.Generation(), 1);

        QCOMPARE(CopyOfHelpFile(folder), path);
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
        touched.close();

        QVERIFY(file.Open(path, error));
        QCOMPARE(file.Generation(), 2);
        QCOMPARE(TitleOf(file, file.Topic(92)), QStringLiteral("Testen"));
        QVERIFY(QFile::remove(path));
        QVERIFY(!file.Open(path, error));
        QVERIFY(!file.IsOpen());
    }

    // Two readers at once, each on its own file.
    void twoFiles() {
        QTemporaryDir folder;
        const QString copy = CopyOfHelpFile(folder);
        QVERIFY(!copy.isEmpty());
        HelpFile first;
        HelpFile second;
        QString error;
        QVERIFY(first.Open(BuiltHelpFile, error));
        QVERIFY(second.Open(copy, error));
        QVERIFY(QFile::remove(copy));
        QVERIFY(!second.Open(copy, error));

        QCOMPARE(TitleOf(first, first.Topic(92)), QStringLiteral("Testen"));
    }
};

QTEST_MAIN(HelpFileTest)
#include "test_help_file.moc"
