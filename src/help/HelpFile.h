// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

// A compressed help file as qhelpgenerator writes it: an SQLite database of pages, filed
// under a namespace and a virtual folder, and of keywords whose ids name pages. Topics are
// found by their context number, the contents page by the id "Inhalt"; pages are addressed
// as qthelp://namespace/folder/page.
class HelpFile {
public:
    HelpFile();
    ~HelpFile();
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

    // Opens `path` unless it is open already and unchanged on disk. On failure returns
    // false and sets `error` to a German sentence for the user.
    bool Open(const QString& path, QString& error);
    bool IsOpen() const { return !connection_.isEmpty(); }
    // Counts the openings, so a reader knows when the pages may have changed.
    int Generation() const { return generation_; }

    // The page of a context number, or an empty URL when the file has none.
    QUrl Topic(int contextId) const;
    QUrl Contents() const;
    QByteArray Data(const QUrl& url) const;
    // Every HTML page of the file.
    QList<QUrl> Pages() const;

private:
    QUrl PageOf(const QString& id) const;
    QUrl UrlOf(const QString& name, const QString& anchor = {}) const;
    void Close();

    // The name of the file's database connection while it is open.
    QString connection_;
    QString path_;
    QString namespace_;
    QString folder_;
    int folderId_ = 0;
    QDateTime modified_;
    int generation_ = 0;
};
