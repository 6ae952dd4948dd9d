#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>

class QHelpEngineCore;

// A compressed help file, read through a help collection in the user's cache folder.
// Topics are found by their context number, the contents page by the id "Inhalt".
class HelpFile {
public:
    HelpFile();
    ~HelpFile();

    // Opens `path` unless it is open already and unchanged on disk. On failure returns
    // false and sets `error` to a German sentence for the user.
    bool Open(const QString& path, QString& error);
    bool IsOpen() const { return engine_ != nullptr; }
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
    void Close();

    std::unique_ptr<QHelpEngineCore> engine_;
    QString path_;
    QString namespace_;
    QDateTime modified_;
    int generation_ = 0;
};
