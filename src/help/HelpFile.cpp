// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpFile.h"

#include "common/FileKind.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace {

QString Sentence(const QString& text, const QString& path) {
    return text.arg(QDir::toNativeSeparators(path));
}

// Runs `sql` with the values bound in order; the query stands on its first row, if any.
QSqlQuery Query(const QString& connection, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        query.next();
    return query;
}

// The file as an SQLite URI that opens it immutable: SQLite then reads the file alone, as it
// is, and never looks at a journal or write-ahead log beside it nor creates one.
QString ImmutableUri(const QString& path) {
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    uri.setQuery(QStringLiteral("immutable=1"));
    return uri.toString(QUrl::FullyEncoded);
}

// Opens the file for reading only; the file is never changed, nor created when missing.
bool Connect(const QString& connection, const QString& path) {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    database.setDatabaseName(ImmutableUri(path));
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    if (database.open())
        return true;
    database = {};
    QSqlDatabase::removeDatabase(connection);
    return false;
}

// The namespace and the virtual folder that hold the pages.
struct Folder {
    QString namespaceName;
    int id = 0;
    QString name;
};

// Nothing when the file is no help file: not a database, or without the tables.
std::optional<Folder> ReadFolder(const QString& connection) {
    const QSqlQuery folder = Query(connection, QStringLiteral("SELECT n.Name, f.Id, f.Name "
                                                              "FROM NamespaceTable n JOIN "
                                                              "FolderTable f ON f.NamespaceId = "
                                                              "n.Id ORDER BY f.Id"));
    if (!folder.isValid() || folder.value(0).toString().isEmpty())
        return std::nullopt;
    return Folder{folder.value(0).toString(), folder.value(1).toInt(), folder.value(2).toString()};
}

} // namespace

HelpFile::HelpFile() = default;

HelpFile::~HelpFile() {
    Close();
}

bool HelpFile::Open(const QString& path, QString& error) {
    const QFileInfo info(path);
    if (const FileKind kind = KindBehind(path); kind != FileKind::Regular) {
        Close();
        error =
            kind == FileKind::Missing
                ? Sentence(QStringLiteral("Die Hilfedatei\r\n%1\r\nwurde nicht gefunden."), path)
                : QStringLiteral("Die Hilfedatei\r\n%1\r\nist keine gewöhnliche Datei, "
                                 "sondern %2.")
                      .arg(QDir::toNativeSeparators(path), KindWithArticle(kind));
        return false;
    }
    if (IsOpen() && path == path_ && info.lastModified() == modified_)
        return true;
    Close();

    // One connection for each help file object.
    const QString connection =
        QStringLiteral("Velmoraq.HLP %1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    if (!Connect(connection, path)) {
        error =
            Sentence(QStringLiteral("Die Hilfedatei\r\n%1\r\nkann nicht geöffnet werden."), path);
        return false;
    }
    const std::optional<Folder> folder = ReadFolder(connection);
    if (!folder) {
        QSqlDatabase::removeDatabase(connection);
        error = Sentence(QStringLiteral("Die Hilfedatei\r\n%1\r\nist beschädigt oder keine "
                                        "Hilfedatei."),
                         path);
        return false;
    }
    connection_ = connection;
    path_ = path;
    namespace_ = folder->namespaceName;
    folderId_ = folder->id;
    folder_ = folder->name;
    modified_ = info.lastModified();
    ++generation_;
    return true;
}

void HelpFile::Close() {
    if (connection_.isEmpty())
        return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
    connection_.clear();
    path_.clear();
    namespace_.clear();
    folder_.clear();
    modified_ = {};
}

QUrl HelpFile::UrlOf(const QString& name, const QString& anchor) const {
    QUrl url;
    url.setScheme(QStringLiteral("qthelp"));
    url.setAuthority(namespace_);
    url.setPath(u'/' + folder_ + u'/' + name);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

QUrl HelpFile::PageOf(const QString& id) const {
    if (!IsOpen())
        return {};
    const QSqlQuery page = Query(connection_,
                                 QStringLiteral("SELECT f.Name, i.Anchor FROM IndexTable i "
                                                "JOIN FileNameTable f ON f.FileId = i.FileId "
                                                "WHERE i.Identifier = ? AND f.FolderId = ? "
                                                "ORDER BY i.Id, f.rowid"),
                                 {id, folderId_});
    return page.isValid() ? UrlOf(page.value(0).toString(), page.value(1).toString()) : QUrl();
}

QUrl HelpFile::Topic(int contextId) const {
    return PageOf(QString::number(contextId));
}

QUrl HelpFile::Contents() const {
    return PageOf(QStringLiteral("Inhalt"));
}

QByteArray HelpFile::Data(const QUrl& url) const {
    const QString prefix = u'/' + folder_ + u'/';
    if (!IsOpen() || url.scheme() != QLatin1String("qthelp") ||
        url.host().compare(namespace_, Qt::CaseInsensitive) != 0 || !url.path().startsWith(prefix))
        return {};
    const QString name = url.path().mid(prefix.size());
    const QSqlQuery data = Query(connection_,
                                 QStringLiteral("SELECT d.Data FROM FileDataTable d "
                                                "JOIN FileNameTable f ON f.FileId = d.Id "
                                                "WHERE f.FolderId = ? AND f.Name IN (?, ?)"),
                                 {folderId_, name, QStringLiteral("./") + name});
    // Pages are stored compressed.
    return data.isValid() ? qUncompress(data.value(0).toByteArray()) : QByteArray();
}

QList<QUrl> HelpFile::Pages() const {
    if (!IsOpen())
        return {};
    QSqlQuery names =
        Query(connection_,
              QStringLiteral("SELECT Name FROM FileNameTable WHERE FolderId = ? ORDER BY rowid"),
              {folderId_});
    QList<QUrl> pages;
    for (; names.isValid(); names.next()) {
        const QString name = names.value(0).toString();
        if (name.endsWith(QLatin1String(".html")))
            pages.append(UrlOf(name));
    }
    return pages;
}
