// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpWindow.h"

#include "help/HelpFile.h"
#include "ui/Presentation.h"
#include "ui/Twips.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int UrlRole = Qt::UserRole;
// The pages' body text at the designed size; their style sheet sizes all else relative to it.
constexpr double BodyPoints = 10;

const QString UnreadablePage = QStringLiteral(
    "<html><head><title>Seite nicht lesbar</title></head><body><h1>Seite nicht lesbar</h1>"
    "<p>Diese Seite lässt sich nicht lesen: Die Hilfedatei ist beschädigt.</p></body></html>");

QUrl WithoutFragment(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment);
}

// Reads pages, style sheet and pictures from the help file.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(const HelpFile& file, QWidget* parent) : QTextBrowser(parent), file_(file) {}

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = document()->baseUrl().resolved(name);
        if (url.scheme() != QLatin1String("qthelp"))
            return QTextBrowser::loadResource(type, name);
        const QByteArray data = file_.Data(url);
        // A page of a damaged file says so instead of showing blank.
        if (data.isEmpty() && type == QTextDocument::HtmlResource)
            return UnreadablePage;
        return data;
    }

private:
    const HelpFile& file_;
};

} // namespace

HelpWindow::HelpWindow(const HelpFile& file) : file_(file) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/velmoraq.svg")));

    browser_ = new HelpBrowser(file_, this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(QStringLiteral("Hilfetext"));
    // Pages of the help file open here, anything else in the desktop's own program.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl target = browser_->source().resolved(link);
        if (target.scheme() == QLatin1String("qthelp"))
            browser_->setSource(target);
        else
            QDesktopServices::openUrl(target);
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::PageChanged);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(MakeTopicList(), QStringLiteral("&Inhalt"));
    tabs_->addTab(MakeSearch(), QStringLiteral("S&uche"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    MakeToolBar();

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // Opened at the main window's zoom, the window and its topic list grow with it.
    FollowZoom();
    splitter->setSizes({ui::Round(260 * zoom_), ui::Round(760 * zoom_)});
    const QSize available = screen()->availableGeometry().size();
    resize(QSize(ui::Round(1020 * zoom_), ui::Round(740 * zoom_)).boundedTo(available));
}

HelpWindow::~HelpWindow() = default;

QWidget* HelpWindow::MakeTopicList() {
    topics_ = new QTreeWidget(this);
    topics_->setObjectName(QStringLiteral("HelpTopics"));
    topics_->setAccessibleName(QStringLiteral("Themen"));
    topics_->setHeaderHidden(true);
    topics_->setRootIsDecorated(true);
    connect(topics_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(0, UrlRole).isValid())
            browser_->setSource(item->data(0, UrlRole).toUrl());
    });
    return topics_;
}

QWidget* HelpWindow::MakeSearch() {
    auto* panel = new QWidget(this);
    query_ = new QLineEdit(panel);
    query_->setObjectName(QStringLiteral("HelpSearchQuery"));
    query_->setAccessibleName(QStringLiteral("Suchbegriffe"));
    query_->setPlaceholderText(QStringLiteral("Suchbegriffe"));
    query_->setClearButtonEnabled(true);
    auto* start = new QPushButton(QStringLiteral("&Suchen"), panel);
    start->setObjectName(QStringLiteral("HelpSearchStart"));
    hitCount_ = new QLabel(panel);
    hitCount_->setObjectName(QStringLiteral("HelpSearchCount"));
    hitCount_->setWordWrap(true);
    hits_ = new QListWidget(panel);
    hits_->setObjectName(QStringLiteral("HelpSearchHits"));
    hits_->setAccessibleName(QStringLiteral("Treffer"));

    auto* line = new QHBoxLayout;
    line->addWidget(query_, 1);
    line->addWidget(start);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(line);
    layout->addWidget(hitCount_);
    layout->addWidget(hits_, 1);

    connect(query_, &QLineEdit::returnPressed, this, [this] { Search(); });
    connect(start, &QPushButton::clicked, this, [this] { Search(); });
    connect(hits_, &QListWidget::currentRowChanged, this, [this](int row) { OpenHit(row); });
    return panel;
}

void HelpWindow::MakeToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("HelpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                                   QStringLiteral("&Zurück"), browser_, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);

    QAction* forward =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Vorwärts"),
                       browser_, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    QAction* contents = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                       QStringLiteral("I&nhaltsverzeichnis"), this,
                                       [this] { browser_->setSource(file_.Contents()); });
    contents->setObjectName(QStringLiteral("HelpContents"));
    contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));

    auto* zoomIn = new QShortcut(QKeySequence::ZoomIn, this);
    connect(zoomIn, &QShortcut::activated, browser_, [this] { browser_->zoomIn(); });
    auto* zoomOut = new QShortcut(QKeySequence::ZoomOut, this);
    connect(zoomOut, &QShortcut::activated, browser_, [this] { browser_->zoomOut(); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        tabs_->setCurrentIndex(1);
        query_->setFocus();
        query_->selectAll();
    });
}

void HelpWindow::ShowPage(const QUrl& page) {
    if (builtFor_ != file_.Generation()) {
        // The file was opened anew: its pages may differ from those in the history.
        builtFor_ = file_.Generation();
        browser_->clearHistory();
        search_.Clear();
        hits_->clear();
        hitCount_->clear();
        BuildTopics();
    }
    FollowZoom();
    if (WithoutFragment(browser_->source()) == WithoutFragment(page))
        browser_->reload();
    browser_->setSource(page);
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// The whole window at the main window's zoom; at the designed size in the desktop's font.
// The text size chosen with Ctrl+Plus and Ctrl+Minus holds until that zoom changes.
void HelpWindow::FollowZoom() {
    if (zoom_ == ui::Screen::Zoom)
        return;
    zoom_ = ui::Screen::Zoom;
    setFont(ui::ZoomedFont(this));
    QFont body = browser_->font();
    body.setPointSizeF(BodyPoints * zoom_);
    browser_->setFont(body);
}

void HelpWindow::BuildTopics() {
    const QSignalBlocker quiet(topics_);
    topics_->clear();
    const QUrl contents = file_.Contents();
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file_.Data(contents)));

    auto* top = new QTreeWidgetItem(topics_, {page.metaInformation(QTextDocument::DocumentTitle)});
    top->setData(0, UrlRole, contents);
    QTreeWidgetItem* section = nullptr;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1)
            continue;
        if (level > 1) {
            section = new QTreeWidgetItem(topics_, {block.text().trimmed()});
            section->setFlags(Qt::ItemIsEnabled);
            QFont bold = section->font(0);
            bold.setBold(true);
            section->setFont(0, bold);
            continue;
        }
        // A link may be split into fragments of different formats; they form one item.
        QTreeWidgetItem* last = nullptr;
        QString lastHref;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (!fragment.charFormat().isAnchor() || href.isEmpty()) {
                last = nullptr;
                continue;
            }
            if (last && href == lastHref) {
                last->setText(0, last->text(0) + fragment.text());
                continue;
            }
            last = section ? new QTreeWidgetItem(section) : new QTreeWidgetItem(topics_);
            last->setText(0, fragment.text());
            last->setData(0, UrlRole, contents.resolved(QUrl(href)));
            lastHref = href;
        }
    }
    topics_->expandAll();
}

// The window title and the topic list follow the page shown.
void HelpWindow::PageChanged(const QUrl& page) {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Velmoraq-Hilfe")
                                   : QStringLiteral("%1 – Velmoraq-Hilfe").arg(title));
    browser_->setExtraSelections({});
    const QUrl shown = WithoutFragment(page);
    for (QTreeWidgetItemIterator it(topics_); *it; ++it) {
        if ((*it)->data(0, UrlRole).toUrl() == shown) {
            const QSignalBlocker quiet(topics_);
            topics_->setCurrentItem(*it);
            return;
        }
    }
    const QSignalBlocker quiet(topics_);
    topics_->setCurrentItem(nullptr);
}

void HelpWindow::Search() {
    if (search_.IsEmpty())
        search_.Index(file_, file_.Contents());
    const QList<HelpSearch::Hit> found = search_.Find(query_->text());
    const QSignalBlocker quiet(hits_);
    hits_->clear();
    for (const HelpSearch::Hit& hit : found) {
        auto* item = new QListWidgetItem(hit.title, hits_);
        item->setData(UrlRole, hit.url);
    }
    if (HelpSearch::Words(query_->text()).isEmpty())
        hitCount_->setText(QStringLiteral("Bitte Suchbegriffe eingeben."));
    else if (found.isEmpty())
        hitCount_->setText(QStringLiteral("Keine Treffer."));
    else if (found.size() == 1)
        hitCount_->setText(QStringLiteral("1 Treffer:"));
    else
        hitCount_->setText(QStringLiteral("%1 Treffer:").arg(found.size()));
}

void HelpWindow::OpenHit(int row) {
    const QListWidgetItem* item = hits_->item(row);
    if (!item)
        return;
    browser_->setSource(item->data(UrlRole).toUrl());
    Highlight(HelpSearch::Words(query_->text()));
}

// Marks every occurrence of the search words on the page and scrolls to the first.
void HelpWindow::Highlight(const QStringList& words) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 230, 80));
    QTextCursor first;
    for (const QString& word : words) {
        for (QTextCursor found = browser_->document()->find(word); !found.isNull();
             found = browser_->document()->find(word, found)) {
            marks.append({found, marked});
            if (first.isNull() || found.position() < first.position())
                first = found;
        }
    }
    browser_->setExtraSelections(marks);
    if (!first.isNull()) {
        first.clearSelection();
        browser_->setTextCursor(first);
        browser_->ensureCursorVisible();
    }
}

#include "HelpWindow.moc"
