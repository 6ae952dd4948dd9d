#include "help/HelpFile.h"

#include "help/HelpCacheFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>

namespace {

// One collection for the program; it always names the help file last opened.
QString CollectionPath() {
    const QString folder = HelpCacheFolder();
    return folder.isEmpty() ? QString()
                            : QDir(folder).filePath(QStringLiteral("Velmoraq-Hilfe.qhc"));
}

QString Sentence(const QString& text, const QString& path) {
    return text.arg(QDir::toNativeSeparators(path));
}

} // namespace

HelpFile::HelpFile() = default;
HelpFile::~HelpFile() = default;

bool HelpFile::Open(const QString& path, QString& error) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        Close();
        error = Sentence(QStringLiteral("Die Hilfedatei\r\n%1\r\nwurde nicht gefunden."), path);
        return false;
    }
    if (engine_ && path == path_ && info.lastModified() == modified_)
        return true;
    Close();

    const QString name = QHelpEngineCore::namespaceName(path);
    if (name.isEmpty()) {
        error = Sentence(QStringLiteral("Die Hilfedatei\r\n%1\r\nist beschädigt oder keine "
                                        "Hilfedatei."),
                         path);
        return false;
    }
    const QString collection = CollectionPath();
    auto engine = std::make_unique<QHelpEngineCore>(collection);
    engine->setReadOnly(false);
    bool ready = !collection.isEmpty() && engine->setupData();
    // The collection names this file alone, registered afresh: an older copy of it, a file
    // of another folder or another namespace would answer in its place.
    for (const QString& registered : engine->registeredDocumentations())
        ready = ready && engine->unregisterDocumentation(registered);
    ready = ready && engine->registerDocumentation(path);
    if (!ready) {
        error =
            Sentence(QStringLiteral("Die Hilfedatei\r\n%1\r\nkann nicht geöffnet werden."), path);
        return false;
    }
    engine_ = std::move(engine);
    path_ = path;
    namespace_ = name;
    modified_ = info.lastModified();
    ++generation_;
    return true;
}

void HelpFile::Close() {
    engine_.reset();
    path_.clear();
    namespace_.clear();
    modified_ = {};
}

QUrl HelpFile::PageOf(const QString& id) const {
    if (!engine_)
        return {};
    const QList<QHelpLink> links = engine_->documentsForIdentifier(id);
    return links.isEmpty() ? QUrl() : links.first().url;
}

QUrl HelpFile::Topic(int contextId) const {
    return PageOf(QString::number(contextId));
}

QUrl HelpFile::Contents() const {
    return PageOf(QStringLiteral("Inhalt"));
}

QByteArray HelpFile::Data(const QUrl& url) const {
    return engine_ ? engine_->fileData(url) : QByteArray();
}

QList<QUrl> HelpFile::Pages() const {
    return engine_ ? engine_->files(namespace_, QString(), QStringLiteral("html")) : QList<QUrl>();
}
