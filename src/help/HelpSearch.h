// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class HelpFile;

// Full-text search over the pages of the help file. A page matches when every word of
// the query occurs in it, in any case; pages with more hits, and hits in the title, come
// first.
class HelpSearch {
public:
    struct Hit {
        QUrl url;
        QString title;
    };

    // Reads every page of `file` except `skipped` (the contents page, a mere list of links).
    void Index(const HelpFile& file, const QUrl& skipped);
    bool IsEmpty() const { return pages_.isEmpty(); }
    void Clear() { pages_.clear(); }

    QList<Hit> Find(const QString& query) const;
    // The words of a query, as the search and the highlighting use them.
    static QStringList Words(const QString& query);

private:
    struct Page {
        QUrl url;
        QString title;
        QString text;
    };
    QList<Page> pages_;
};
