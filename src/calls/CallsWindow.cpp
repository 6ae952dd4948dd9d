// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/CallsWindow.h"

#include "calls/CallTexts.h"
#include "calls/CallTreeView.h"
#include "calls/CallsLook.h"
#include "trace/RunState.h"
#include "ui/Controls.h"
#include "ui/Presentation.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace calls {

namespace {

// The help topic of the window, for F1 and What's-This.
constexpr int HelpTopic = 130;
// The listing's face: the window's texts are never smaller.
constexpr ui::FontSpec Text{9.75, false};
constexpr ui::FontSpec BoldText{9.75, true};
// The runs table shows this many rows without scrolling.
constexpr int RunRows = 3;
// A move or resize is remembered once the window has been still this long.
constexpr int SettleMilliseconds = 500;

const char* const CounterNames[] = {"lblVergleiche", "lblTausche", "lblAufrufe", "lblTiefe",
                                    "lblGroessteTiefe"};

// The column of the numbers a run started with, "1007 1004 … 1005".
constexpr int StartColumn = 5;
// The learner's score, "23 von 27", in the runs with "Vorhersagen".
constexpr int PredictionsColumn = 6;
// The score of "Selbst sortieren", "41 Schritte, 3 Fehler", in the learner's own runs.
constexpr int SelfSortedColumn = 7;

QTableWidget* RunsTable(QWidget* parent) {
    auto* table = new QTableWidget(0, 8, parent);
    table->setObjectName(u"tblLaeufe"_s);
    table->setAccessibleName(u"Bisherige Läufe"_s);
    table->setHorizontalHeaderLabels({u"Zahlen"_s, u"Vergleiche"_s, u"Tausche"_s, u"Aufrufe"_s,
                                      u"Tiefe"_s, u"Startzahlen"_s, u"Vorhersagen"_s,
                                      u"Selbst sortiert"_s});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column <= SelfSortedColumn; ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    return table;
}

QScrollArea* TreeScroller(CallTreeView* tree, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidget(tree);
    scroll->setWidgetResizable(true);
    return scroll;
}

// The starting numbers of the selected runs, one run a line, for the clipboard.
void CopyStartNumbers(const QTableWidget& table) {
    QStringList lines;
    for (const QModelIndex& row : table.selectionModel()->selectedRows(StartColumn))
        lines.append(row.data().toString());
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

// Ctrl+C and the context menu copy the starting numbers, so a run can be typed in again.
void OfferCopy(QTableWidget& table) {
    auto* copy = new QAction(u"Startzahlen &kopieren"_s, &table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, &table, [&table] { CopyStartNumbers(table); });
    table.addAction(copy);
    table.setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace

CallsWindow::CallsWindow(RunState& run, QWidget* parent)
    : QWidget(parent, Qt::Window), run_(run), owner_(parent), tree_(new CallTreeView(this)),
      scroll_(TreeScroller(tree_, this)), side_(new QWidget(this)), predictions_(new QLabel(side_)),
      selfSorted_(new QLabel(side_)), summary_(new QLabel(side_)), runs_(RunsTable(side_)) {
    OfferCopy(*runs_);
    setObjectName(u"frmAufrufe"_s);
    setWindowTitle(u"Aufrufe"_s);
    setProperty("WhatsThisHelpID", HelpTopic);
    setAutoFillBackground(true);

    auto* counters = new QVBoxLayout;
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        counters_[i] = new QLabel(side_);
        counters_[i]->setObjectName(QString::fromLatin1(CounterNames[i]));
        counters->addWidget(counters_[i]);
    }
    predictions_->setObjectName(u"lblVorhersagenNachArt"_s);
    counters->addWidget(predictions_);
    selfSorted_->setObjectName(u"lblSelbstNachArt"_s);
    counters->addWidget(selfSorted_);
    // Shown only for the learner's own run.
    selfSorted_->hide();
    counters->addStretch(1);
    auto* runsTitle = new QLabel(u"Bisherige Läufe"_s, side_);
    runsTitle->setBuddy(runs_);
    auto* runs = new QVBoxLayout;
    runs->addWidget(runsTitle);
    runs->addWidget(runs_);
    band_ = new QBoxLayout(QBoxLayout::LeftToRight);
    band_->addLayout(counters);
    band_->addSpacing(12);
    band_->addLayout(runs, 1);

    summary_->setObjectName(u"lblZusammenfassung"_s);
    summary_->setWordWrap(true);
    auto* side = new QVBoxLayout(side_);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(summary_);
    side->addLayout(band_, 1);

    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout_->addWidget(scroll_, 1);
    layout_->addWidget(side_);
    for (QWidget* child : findChildren<QWidget*>())
        child->setProperty("WhatsThisHelpID", HelpTopic);

    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &CallsWindow::PlaceSettled);
    connect(&ui::Presentation::Instance(), &ui::Presentation::ZoomChanged, this,
            &CallsWindow::ApplyZoom);
    // Wide nodes centre their text in the part that shows.
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        for (QWidget* node : tree_->Nodes())
            node->update();
    });
    connect(&run_, &RunState::Started, this, &CallsWindow::RunStarted);
    connect(&run_, &RunState::Marked, this, &CallsWindow::Refresh);
    connect(&run_, &RunState::Shown, this, &CallsWindow::Refresh);
    connect(&run_, &RunState::Finished, this, &CallsWindow::RunFinished);
    connect(&run_, &RunState::Scored, this, &CallsWindow::Refresh);
    connect(&run_, &RunState::Scored, this, &CallsWindow::ScoreLastRun);
    connect(tree_, &CallTreeView::CallClicked, this, &CallsWindow::CallClicked);
    summary_->setText(u"Noch kein Lauf beendet."_s);
    ShowHighContrast(false);
    ApplyZoom();
    Refresh();
}

void CallsWindow::Refresh() {
    if (!isVisible())
        return;
    const trace::CallTree& calls = run_.ShownCalls();
    tree_->Show(calls);
    const QStringList texts = CounterTexts(calls.Counts());
    for (std::size_t i = 0; i < counters_.size(); ++i)
        counters_[i]->setText(texts[int(i)]);
    ShowPredictions();
    ShowSelfSorted();
    if (calls.Current() >= 0)
        KeepInSight(*tree_->Nodes()[std::size_t(calls.Current())]);
}

// "Vorhersagen: 2 von 3 richtig" and below it the kinds asked, "Pivot: 1 von 1".
void CallsWindow::ShowPredictions() {
    predictions_->setVisible(run_.predictions.has_value());
    if (run_.predictions)
        predictions_->setText(
            (QStringList{run_.predictions->Text()} + run_.predictions->ByKind()).join(u'\n'));
}

// "Selbst sortiert: 41 Schritte, 3 Fehler" and below it the kinds, "Zeigerschritte: …".
void CallsWindow::ShowSelfSorted() {
    selfSorted_->setVisible(run_.selfSorted.has_value());
    if (run_.selfSorted)
        selfSorted_->setText(
            (QStringList{run_.selfSorted->Text()} + run_.selfSorted->ByKind()).join(u'\n'));
}

// "Prüfen" after the end of the learner's run scores its row in the table once more.
void CallsWindow::ScoreLastRun() {
    if (run_.Running || !run_.selfSorted || runs_->rowCount() == 0)
        return;
    runs_->setItem(runs_->rowCount() - 1, SelfSortedColumn,
                   new QTableWidgetItem(run_.selfSorted->Short()));
}

// The current call stays in sight when the tree is larger than its place, with the depth
// numbers left of it where there is room; a call wider than the view shows its left end,
// where its range begins.
void CallsWindow::KeepInSight(const QWidget& node) {
    constexpr int Margin = 8;
    const QRect place = node.geometry();
    const int axis = tree_->AxisRoom();
    const int width =
        std::min(place.width(), scroll_->viewport()->width() - axis - 2 * Margin) + axis;
    const int left = place.left() - axis;
    scroll_->ensureVisible(left + width / 2, place.center().y(), width / 2 + Margin,
                           place.height() / 2 + Margin);
}

void CallsWindow::ShowHighContrast(bool high) {
    high_ = high;
    const CallsLook& look = LookOf(high);
    setPalette(look.palette);
    tree_->SetLook(look);
}

QSize CallsWindow::WantedSize() const {
    const QMargins margins = layout_->contentsMargins();
    const int frame = 2 * scroll_->frameWidth();
    const int scrollBar = scroll_->verticalScrollBar()->sizeHint().width();
    const QSize tree = tree_->sizeHint() + QSize(frame + scrollBar, frame);
    const QSize side = side_->sizeHint();
    return QSize(std::max(tree.width(), side.width()),
                 tree.height() + layout_->spacing() + side.height()) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Room for the summary beside a few columns of the tree, and for five depths.
QSize CallsWindow::LeastSize() const {
    const QFontMetrics metrics = fontMetrics();
    return {34 * metrics.averageCharWidth(), 15 * metrics.lineSpacing()};
}

void CallsWindow::ShowAsWindow(QPoint at, QSize size) {
    if (!isWindow())
        setParent(owner_, Qt::Window);
    resize(size);
    move(at);
    show();
    raise();
}

void CallsWindow::ShowAsPanel(QWidget* host, QRect place) {
    if (isWindow() || parentWidget() != host)
        setParent(host, Qt::Widget);
    setGeometry(place);
    show();
    raise();
}

void CallsWindow::RunStarted() {
    source_ = WithRule(run_.NumbersSource, run_.stage.calls);
    startNumbers_.clear();
    for (std::int32_t number : run_.StartNumbers)
        startNumbers_.append(QString::number(number));
    summary_->setText(u"Der Lauf ist noch nicht beendet."_s);
    Refresh();
}

void CallsWindow::RunFinished() {
    const trace::RunCounts& counts = run_.stage.calls.Counts();
    summary_->setText(
        WithRule(Summary(counts, static_cast<int>(run_.StartNumbers.size())), run_.stage.calls));
    AddRun(source_, counts);
    Refresh();
}

void CallsWindow::AddRun(const QString& source, const trace::RunCounts& counts) {
    const int row = runs_->rowCount();
    runs_->insertRow(row);
    const int values[] = {counts.comparisons, counts.swaps, counts.calls, counts.deepest};
    runs_->setItem(row, 0, new QTableWidgetItem(source));
    runs_->setItem(row, StartColumn, new QTableWidgetItem(startNumbers_.join(u' ')));
    runs_->setItem(row, PredictionsColumn,
                   new QTableWidgetItem(run_.predictions ? run_.predictions->Short() : QString()));
    runs_->setItem(row, SelfSortedColumn,
                   new QTableWidgetItem(run_.selfSorted ? run_.selfSorted->Short() : QString()));
    for (int column = 1; column <= 4; ++column) {
        auto* item = new QTableWidgetItem(QString::number(values[column - 1]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        runs_->setItem(row, column, item);
    }
    runs_->scrollToBottom();
}

// The listing's face at the zoom of the main window, everywhere in the window.
void CallsWindow::ApplyZoom() {
    setFont(ui::ToQFont(Text));
    tree_->setFont(ui::ToQFont(Text));
    summary_->setFont(ui::ToQFont(BoldText));
    // The headers take the desktop's face for their class unless told otherwise.
    runs_->horizontalHeader()->setFont(ui::ToQFont(Text));
    runs_->verticalHeader()->setFont(ui::ToQFont(Text));
    FitRunsTable();
    tree_->updateGeometry();
}

void CallsWindow::FitRunsTable() {
    runs_->verticalHeader()->setDefaultSectionSize(runs_->fontMetrics().lineSpacing() + 6);
    runs_->setFixedHeight(runs_->horizontalHeader()->sizeHint().height() +
                          RunRows * runs_->verticalHeader()->defaultSectionSize() +
                          2 * runs_->frameWidth());
}

void CallsWindow::FollowPlace() {
    if (isWindow() && isVisible())
        settle_.start();
}

void CallsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void CallsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (settle_.isActive()) {
        settle_.stop();
        emit PlaceSettled();
    }
}

void CallsWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowPlace();
}

void CallsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = width() > 2 * height();
    layout_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    band_->setDirection(wide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    FollowPlace();
}

void CallsWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}

} // namespace calls
