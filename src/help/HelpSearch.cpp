// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpSearch.h"

#include "help/HelpFile.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace {

constexpr int TitleWeight = 10;

} // namespace

void HelpSearch::Index(const HelpFile& file, const QUrl& skipped) {
    pages_.clear();
    for (const QUrl& url : file.Pages()) {
        if (url == skipped)
            continue;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.Data(url)));
        pages_.append(
            {url, document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()});
    }
}

QStringList HelpSearch::Words(const QString& query) {
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    return query.split(separators, Qt::SkipEmptyParts);
}

QList<HelpSearch::Hit> HelpSearch::Find(const QString& query) const {
    const QStringList words = Words(query);
    if (words.isEmpty())
        return {};
    struct Scored {
        int score;
        const Page* page;
    };
    QList<Scored> found;
    for (const Page& page : pages_) {
        int score = 0;
        bool all = true;
        for (const QString& word : words) {
            const int inText = static_cast<int>(page.text.count(word, Qt::CaseInsensitive));
            const int inTitle = static_cast<int>(page.title.count(word, Qt::CaseInsensitive));
            all = all && inText + inTitle > 0;
            score += inText + TitleWeight * inTitle;
        }
        if (all)
            found.append({score, &page});
    }
    std::stable_sort(found.begin(), found.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.page->title.localeAwareCompare(b.page->title) < 0;
    });
    QList<Hit> hits;
    for (const Scored& s : found)
        hits.append({s.page->url, s.page->title});
    return hits;
}
