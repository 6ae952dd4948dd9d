// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/CallsWindow.h"

#include "calls/CallTexts.h"
#include "calls/CallTreeView.h"
#include "calls/Placement.h"
#include "trace/RunState.h"
#include "ui/Controls.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace calls {

namespace {

// The help topic of the window, for F1 and What's-This.
constexpr int HelpTopic = 130;

const char* const CounterNames[] = {"lblVergleiche", "lblTausche", "lblAufrufe", "lblTiefe",
                                    "lblGroessteTiefe"};

QTableWidget* RunsTable(QWidget* parent) {
    auto* table = new QTableWidget(0, 5, parent);
    table->setObjectName(u"tblLaeufe"_s);
    table->setAccessibleName(u"Bisherige Läufe"_s);
    table->setHorizontalHeaderLabels(
        {u"Zahlen"_s, u"Vergleiche"_s, u"Tausche"_s, u"Aufrufe"_s, u"Tiefe"_s});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().lineSpacing() + 6);
    const int rows = 3;
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          rows * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
    return table;
}

} // namespace

CallsWindow::CallsWindow(RunState& run, int numbers, QWidget* parent)
    : QWidget(parent, Qt::Window), run_(run), numbers_(numbers), tree_(new CallTreeView(this)),
      summary_(new QLabel(this)), runs_(RunsTable(this)) {
    setObjectName(u"frmAufrufe"_s);
    setWindowTitle(u"Aufrufe"_s);
    setProperty("WhatsThisHelpID", HelpTopic);
    setFont(ui::ToQFont({9, false}));

    auto* counters = new QVBoxLayout;
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        counters_[i] = new QLabel(this);
        counters_[i]->setObjectName(QString::fromLatin1(CounterNames[i]));
        counters->addWidget(counters_[i]);
    }
    counters->addStretch(1);
    auto* runsTitle = new QLabel(u"Bisherige Läufe"_s, this);
    runsTitle->setBuddy(runs_);
    auto* runs = new QVBoxLayout;
    runs->addWidget(runsTitle);
    runs->addWidget(runs_);
    auto* band = new QHBoxLayout;
    band->addLayout(counters);
    band->addSpacing(12);
    band->addLayout(runs, 1);

    summary_->setObjectName(u"lblZusammenfassung"_s);
    summary_->setFont(ui::ToQFont({9, true}));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addWidget(summary_);
    layout->addLayout(band);
    for (QWidget* child : findChildren<QWidget*>())
        child->setProperty("WhatsThisHelpID", HelpTopic);

    connect(&run_, &RunState::Started, this, &CallsWindow::RunStarted);
    connect(&run_, &RunState::Marked, this, &CallsWindow::Refresh);
    connect(&run_, &RunState::Shown, this, &CallsWindow::Refresh);
    connect(&run_, &RunState::Finished, this, &CallsWindow::RunFinished);
    summary_->setText(u"Noch kein Lauf beendet."_s);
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
}

void CallsWindow::ShowBeside(QRect main, QSize decoration, int keepFreeBottom, QRect screen) {
    if (!placed_) {
        placed_ = true;
        const QRect place = PlaceBeside(sizeHint() + decoration, main, keepFreeBottom, screen);
        resize(place.size() - decoration);
        move(place.topLeft());
    }
    show();
    raise();
}

void CallsWindow::RunStarted() {
    source_ = WithRule(run_.NumbersSource, run_.stage.calls);
    summary_->setText(u"Der Lauf ist noch nicht beendet."_s);
    Refresh();
}

void CallsWindow::RunFinished() {
    const trace::RunCounts& counts = run_.stage.calls.Counts();
    summary_->setText(WithRule(Summary(counts, numbers_), run_.stage.calls));
    AddRun(source_, counts);
    Refresh();
}

void CallsWindow::AddRun(const QString& source, const trace::RunCounts& counts) {
    const int row = runs_->rowCount();
    runs_->insertRow(row);
    const int values[] = {counts.comparisons, counts.swaps, counts.calls, counts.deepest};
    runs_->setItem(row, 0, new QTableWidgetItem(source));
    for (int column = 1; column <= 4; ++column) {
        auto* item = new QTableWidgetItem(QString::number(values[column - 1]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        runs_->setItem(row, column, item);
    }
    runs_->scrollToBottom();
}

void CallsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void CallsWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}

} // namespace calls
