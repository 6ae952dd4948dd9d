// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesWindow.h"

#include "series/Captions.h"
#include "series/LongSeries.h"
#include "series/SeriesChart.h"
#include "series/SeriesChoices.h"
#include "series/SeriesExport.h"
#include "series/SeriesJob.h"
#include "series/SeriesLook.h"
#include "series/SeriesPrinting.h"
#include "series/SeriesTableModel.h"
#include "series/TableCopy.h"
#include "series/WorstPanel.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Presentation.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// The help topic of the window, for F1 and What's-This.
constexpr int HelpTopic = 180;
// The face of the window's texts, as large as the listing's at every zoom.
constexpr ui::FontSpec Text{9.75, false};
// A move or resize is remembered once the window has been still this long.
constexpr int SettleMilliseconds = 500;

// Window title, also used as the caption of every message box the window shows.
const QString Title = u"Versuchsreihe"_s;

// The object name is set so the button can be found by name, like the other controls.
QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// All widgets in the initializer list exist before the body runs. The body relies on this:
// MakeChartBar uses chartKind_ and logarithmic_, and EnableCommands needs the buttons that
// MakeButtons creates.
SeriesWindow::SeriesWindow(QThreadPool* pool, QWidget* parent)
    : QWidget(parent, Qt::Window), pool_(pool), choices_(new SeriesChoices(this)),
      worst_(new WorstPanel(pool, this)), model_(new SeriesTableModel(this)),
      job_(new SeriesJob(pool, this)), chart_(new SeriesChart(this)), table_(new QTableView(this)),
      chartKind_(new QComboBox(this)),
      logarithmic_(new QCheckBox(u"&Logarithmische Achsen"_s, this)),
      progress_(new QProgressBar(this)), state_(new QLabel(this)),
      choicesScroller_(new QScrollArea(this)) {
    setObjectName(u"frmVersuchsreihe"_s);
    setWindowTitle(Title);
    setAutoFillBackground(true);

    table_->setObjectName(u"tblReihe"_s);
    table_->setAccessibleName(u"Tabelle der Versuchsreihe"_s);
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Adds Ctrl+C and a context-menu copy of the selected cells, tab-separated.
    OfferCopy(*table_);

    progress_->setObjectName(u"prgReihe"_s);
    // The range 0–1000 matches the per-mille values that SeriesJob::Progress sends. The format
    // shows them as whole percent, so 437 shows as "43 %".
    progress_->setRange(0, 1000);
    progress_->setTextVisible(true);
    progress_->setFormat(u"%p %"_s);
    state_->setObjectName(u"lblStand"_s);
    state_->setText(u"Noch keine Reihe gelaufen."_s);

    // Chart above table, shared 2:1 when the splitter resizes. Neither part can be collapsed to
    // zero.
    auto* right = new QSplitter(Qt::Vertical, this);
    auto* chartPart = new QWidget(right);
    auto* chartLayout = new QVBoxLayout(chartPart);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(MakeChartBar());
    chartLayout->addWidget(chart_, 1);
    right->addWidget(chartPart);
    right->addWidget(table_);
    right->setStretchFactor(0, 2);
    right->setStretchFactor(1, 1);
    right->setChildrenCollapsible(false);

    // The choices scroll where the window is too low for them (a small screen, a large zoom).
    auto* leftPart = new QWidget(this);
    auto* left = new QVBoxLayout(leftPart);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(choices_, 1);
    left->addWidget(worst_);
    choicesScroller_->setWidget(leftPart);
    choicesScroller_->setWidgetResizable(true);
    choicesScroller_->setFrameShape(QFrame::NoFrame);
    choicesScroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* top = new QHBoxLayout;
    top->addWidget(choicesScroller_);
    top->addWidget(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(state_, 1);
    status->addWidget(progress_, 1);
    layout->addLayout(status);
    layout->addWidget(MakeButtons());

    // Only runs after every child has been built, so the help ID reaches all widgets created so
    // far; a widget added later would not get it.
    for (QWidget* child : findChildren<QWidget*>())
        child->setProperty("WhatsThisHelpID", HelpTopic);
    setProperty("WhatsThisHelpID", HelpTopic);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Each finished line of the job adds a table row and redraws the chart. Progress and the end
    // are reported separately.
    connect(job_, &SeriesJob::LineFinished, this, &SeriesWindow::AddLine);
    connect(job_, &SeriesJob::Progress, this, &SeriesWindow::ShowProgress);
    connect(job_, &SeriesJob::Finished, this, &SeriesWindow::Ended);
    connect(chartKind_, &QComboBox::currentIndexChanged, this, &SeriesWindow::ShowChart);
    connect(logarithmic_, &QCheckBox::toggled, chart_, &SeriesChart::SetLogarithmic);
    connect(worst_, &WorstPanel::SearchAsked, this, &SeriesWindow::SearchWorst);
    // The timer restarts on every move or resize and fires once after 500 ms of rest. A drag
    // therefore saves the place once, not for every step.
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &SeriesWindow::PlaceSettled);
    connect(&ui::Presentation::Instance(), &ui::Presentation::ZoomChanged, this,
            &SeriesWindow::ApplyZoom);
    // Starts in normal contrast; the main window sets the real contrast right after construction.
    ShowHighContrast(false);
    // Sets fonts and minimum sizes for the current zoom. It runs again whenever the zoom changes.
    ApplyZoom();
    EnableCommands();
}

// The bar above the chart: which kind of row the chart shows, and whether its axes are
// logarithmic.
QWidget* SeriesWindow::MakeChartBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(u"Art im &Diagramm:"_s, bar);
    // The label's mnemonic (Alt+D) moves focus to the combo box.
    label->setBuddy(chartKind_);
    chartKind_->setObjectName(u"cboArtDiagramm"_s);
    chartKind_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    logarithmic_->setObjectName(u"chkLogarithmisch"_s);
    layout->addWidget(label);
    layout->addWidget(chartKind_);
    layout->addSpacing(16);
    layout->addWidget(logarithmic_);
    layout->addStretch(1);
    return bar;
}

// Start and Cancel sit on the left, and the file, print and close buttons on the right, with a
// stretch between. Start is the default button, so Enter starts a series.
QWidget* SeriesWindow::MakeButtons() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    start_ = Button(u"&Starten"_s, u"cmdStarten"_s, bar);
    cancel_ = Button(u"Abbrechen"_s, u"cmdAbbrechen"_s, bar);
    saveTable_ = Button(u"Ta&belle speichern …"_s, u"cmdTabelleSpeichern"_s, bar);
    saveChart_ = Button(u"Diagramm spei&chern …"_s, u"cmdDiagrammSpeichern"_s, bar);
    print_ = Button(u"D&rucken …"_s, u"cmdDrucken"_s, bar);
    QPushButton* close = Button(u"Schließen"_s, u"cmdSchliessen"_s, bar);
    for (QPushButton* button : {start_, cancel_})
        layout->addWidget(button);
    layout->addStretch(1);
    for (QPushButton* button : {saveTable_, saveChart_, print_, close})
        layout->addWidget(button);
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &SeriesWindow::Start);
    connect(cancel_, &QPushButton::clicked, this, &SeriesWindow::Cancel);
    connect(saveTable_, &QPushButton::clicked, this, &SeriesWindow::SaveTable);
    connect(saveChart_, &QPushButton::clicked, this, &SeriesWindow::SaveChart);
    connect(print_, &QPushButton::clicked, this, &SeriesWindow::Print);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    return bar;
}

bool SeriesWindow::Running() const {
    return job_->Running();
}

// A second start while running is ignored. The plan must pass, in order: reading the choices, the
// quadratic refusal, and the user's confirmation in MayStart. Any failure stops before anything
// changes.
void SeriesWindow::Start() {
    if (Running())
        return;
    QString error;
    const auto plan = choices_->Plan(error);
    if (!plan) {
        ui::MsgBox(error, ui::MsgIcon::Stop, Title);
        return;
    }
    if (const QString refusal = QuadraticRefusal(*plan); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::MsgIcon::Stop, Title);
        return;
    }
    if (!MayStart(*plan, pool_, Title))
        return;
    // The plan is stored before the job starts, because AddLine and PlanText read plan_ while the
    // series runs and after it ends.
    plan_ = plan;
    model_->Clear();
    // The blocker suppresses currentIndexChanged while the combo is refilled, so ShowChart runs
    // once below instead of once per added kind.
    const QSignalBlocker quiet(chartKind_);
    chartKind_->clear();
    for (const experiment::RowKind kind : plan->kinds)
        chartKind_->addItem(KindCaption(kind), static_cast<int>(kind));
    ShowChart();
    state_->setText(u"Die Reihe läuft …"_s);
    // EnableCommands comes after the start, so Running() is already true: Start is disabled and
    // Cancel enabled.
    job_->Start(*plan);
    EnableCommands();
}

// The search starts from the seed shown, so the same seed finds the same row.
void SeriesWindow::SearchWorst() {
    // An empty result means the seed text is no valid number; the message states the accepted
    // range and no search starts.
    const auto seed = choices_->Seed();
    if (!seed) {
        ui::MsgBox(u"Die Saat ist eine ganze Zahl von 0 bis 18446744073709551615."_s,
                   ui::MsgIcon::Stop, Title);
        return;
    }
    worst_->Search(static_cast<std::uint32_t>(*seed));
}

void SeriesWindow::Cancel() {
    job_->Cancel();
}

// The total is rules × kinds × sizes. For example, 3 rules, 2 kinds and 4 sizes give "5 von 24"
// after the fifth line.
void SeriesWindow::AddLine(const experiment::SeriesLine& line) {
    model_->Add(line);
    state_->setText(
        u"Die Reihe läuft: %1 von %2 Zeilen der Tabelle fertig."_s.arg(model_->rowCount())
            .arg(plan_->rules.size() * plan_->kinds.size() * plan_->sizes.size()));
    ShowChart();
}

// Only a finished series fills the bar. A cancelled one keeps its last per-mille value, and its
// message names just the lines done.
void SeriesWindow::Ended(bool cancelled) {
    const int lines = model_->rowCount();
    if (cancelled)
        state_->setText(u"Abgebrochen: %1 Zeilen der Tabelle fertig."_s.arg(lines));
    else
        state_->setText(u"Fertig: %1 Zeilen der Tabelle, %2."_s.arg(lines).arg(PlanText()));
    if (!cancelled)
        progress_->setValue(progress_->maximum());
    EnableCommands();
}

void SeriesWindow::ShowProgress(int perMille) {
    progress_->setValue(perMille);
}

// With no kind in the combo (before the first start), the chart falls back to the Random kind.
void SeriesWindow::ShowChart() {
    const QVariant kind = chartKind_->currentData();
    chart_->Show(model_->Lines(), kind.isValid() ? static_cast<experiment::RowKind>(kind.toInt())
                                                 : experiment::RowKind::Random);
}

// Saving and printing need at least one line and no running job, so they never work on a
// half-filled table.
void SeriesWindow::EnableCommands() {
    const bool running = Running();
    const bool lines = model_->rowCount() > 0;
    start_->setEnabled(!running);
    cancel_->setEnabled(running);
    for (QPushButton* button : {saveTable_, saveChart_, print_})
        button->setEnabled(lines && !running);
}

// Empty until a series has been started, since plan_ is set only in Start.
QString SeriesWindow::PlanText() const {
    return plan_ ? series::PlanText(plan_->seed, plan_->rowsPerSize) : QString();
}

void SeriesWindow::SaveTable() {
    series::SaveTable(model_->Lines(), PlanText());
}

void SeriesWindow::SaveChart() {
    series::SaveChart(*chart_);
}

// The chart painter refers to chart_ itself, not a snapshot of it.
void SeriesWindow::Print() {
    PrintSeries(this, {model_->Lines(), PlanText(), ChartPainter(*chart_)});
}

void SeriesWindow::ShowHighContrast(bool high) {
    high_ = high;
    setPalette(SeriesPalette(high));
    chart_->SetHighContrast(high);
}

// The size comes from the text font at the current zoom: 150 average characters wide and 48 lines
// high. With a 7 px average width and 16 px line spacing, that is 1050×768.
QSize SeriesWindow::WantedSize() const {
    const QFontMetrics metrics(ui::ToQFont(Text));
    return {150 * metrics.averageCharWidth(), 48 * metrics.lineSpacing()};
}

void SeriesWindow::ApplyZoom() {
    const QFont font = ui::ToQFont(Text);
    setFont(font);
    table_->horizontalHeader()->setFont(font);
    table_->verticalHeader()->setFont(font);
    // Row height is the line spacing plus 6 px, so rows grow with the zoom.
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).lineSpacing() + 6);
    chart_->SetTextFont(font);
    // Room for the axes' labels and titles and for the legend beside the plot.
    const QFontMetrics metrics(font);
    // The minimums below depend on the font, so they must be set again whenever the font changes.
    chart_->setMinimumSize(60 * metrics.averageCharWidth(), 24 * metrics.lineSpacing());
    table_->setMinimumHeight(6 * table_->verticalHeader()->defaultSectionSize());
    // The scroller's width adds the vertical scroll bar to the content's width, so the bar, when
    // shown, does not cover the choices. No horizontal bar is ever needed.
    choicesScroller_->setMinimumWidth(choicesScroller_->widget()->minimumSizeHint().width() +
                                      choicesScroller_->verticalScrollBar()->sizeHint().width());
}

// Closing ends a running series: nothing runs where it cannot be seen.
void SeriesWindow::closeEvent(QCloseEvent* event) {
    // Both the series and the worst-case search are asked to stop.
    job_->Cancel();
    worst_->Cancel();
    QWidget::closeEvent(event);
    // A pending rest timer is stopped, and the place is reported at once, so a move just before
    // closing is still saved.
    if (settle_.isActive())
        settle_.stop();
    emit PlaceSettled();
}

void SeriesWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves and resizes while hidden do not count. This covers the resize and move done before the
    // first show.
    if (isVisible())
        settle_.start();
}

void SeriesWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        settle_.start();
}

} // namespace series
