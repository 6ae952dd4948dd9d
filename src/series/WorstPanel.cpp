// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/WorstPanel.h"

#include "data/RowSize.h"

#include "series/Captions.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// The search button switches between these two captions while a search runs.
const QString SearchCaption = u"Schlechtesten &Fall suchen"_s;
const QString StopCaption = u"Suche &frühzeitig beenden"_s;

// Runs on a pool thread. The shared flag keeps the search's own cancel state alive even after
// Search has replaced cancelled_ for a later search. For the Random rule, the found row is also
// measured over SeedsOfRandom seeds, unless the search was cancelled.
WorstFinding SearchIn(trace::PivotRule rule, int n, std::uint32_t seed,
                      const std::shared_ptr<std::atomic<bool>>& cancelled) {
    WorstFinding finding{
        rule, experiment::SearchWorst(rule, n, seed, [cancelled] { return cancelled->load(); }),
        std::nullopt};
    if (rule == trace::PivotRule::Random && !cancelled->load())
        finding.overSeeds =
            experiment::SpreadOverSeeds(finding.row.numbers, WorstPanel::SeedsOfRandom, 1);
    return finding;
}

// Plain counts without German grouping, as one line below the row.
QString CountsText(const trace::RunCounts& counts) {
    return u"%1 Vergleiche, %2 Tausche, %3 Aufrufe, Tiefe %4"_s.arg(counts.comparisons)
        .arg(counts.swaps)
        .arg(counts.calls)
        .arg(counts.deepest);
}

// For example, "Vergleiche 10 bis 14 (Mittel 12,25)", with the mean to 2 decimals.
QString SpreadText(const QString& what, const experiment::Spread& spread) {
    return u"%1 %2 bis %3 (Mittel %4)"_s.arg(what, GermanNumber(double(spread.min)),
                                             GermanNumber(double(spread.max)),
                                             GermanNumber(spread.mean, 2));
}

} // namespace

// The size starts at the largest allowed n. The rule combo stores each PivotRule as an int, and
// Search reads it back from there.
WorstPanel::WorstPanel(QThreadPool* pool, QWidget* parent)
    : QGroupBox(u"Schlechtester Fall"_s, parent), pool_(pool), rule_(new QComboBox(this)),
      size_(new QSpinBox(this)), search_(new QPushButton(SearchCaption, this)),
      result_(new QLabel(this)),
      takeOver_(new QPushButton(u"In das &Hauptfenster übernehmen"_s, this)),
      cancelled_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(u"fraSchlechtesterFall"_s);
    rule_->setObjectName(u"cboRegelSuche"_s);
    for (const trace::PivotRuleNames& rule : trace::PivotRules())
        rule_->addItem(RuleCaption(rule.rule), static_cast<int>(rule.rule));
    size_->setObjectName(u"spnNSuche"_s);
    size_->setRange(experiment::SmallestWorstSize, experiment::LargestWorstSize);
    size_->setValue(experiment::LargestWorstSize);
    search_->setObjectName(u"cmdSuchen"_s);
    takeOver_->setObjectName(u"cmdUebernehmen"_s);
    result_->setObjectName(u"lblSchlechtesterFall"_s);
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result_->setText(u"Noch nicht gesucht."_s);

    auto* form = new QFormLayout;
    auto* ruleLabel = new QLabel(u"Pivot-R&egel:"_s, this);
    ruleLabel->setBuddy(rule_);
    auto* sizeLabel = new QLabel(u"n (&2–15):"_s, this);
    sizeLabel->setBuddy(size_);
    auto* choice = new QHBoxLayout;
    choice->addWidget(rule_, 1);
    choice->addWidget(sizeLabel);
    choice->addWidget(size_);
    form->addRow(ruleLabel, choice);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(search_);
    layout->addWidget(result_);
    layout->addWidget(takeOver_);

    // The same button starts and stops. Starting only asks the window for a search, because the
    // window supplies the seed.
    connect(search_, &QPushButton::clicked, this, [this] {
        if (Searching())
            Cancel();
        else
            emit SearchAsked();
    });
    // Emits the numbers of the last finding together with a name built from its rule. Without a
    // finding, a click does nothing.
    connect(takeOver_, &QPushButton::clicked, this, [this] {
        if (finding_)
            emit TakeOver(finding_->row.numbers,
                          u"Schlechtester Fall für %1"_s.arg(RuleCaption(finding_->rule)));
    });
    // The finished signal arrives on the GUI thread, so Found may touch the widgets.
    connect(&watcher_, &QFutureWatcher<WorstFinding>::finished, this, &WorstPanel::Found);
    EnableCommands();
}

// Waits until a running search has ended, so its result is never delivered to a destroyed panel.
WorstPanel::~WorstPanel() {
    Cancel();
    watcher_.waitForFinished();
}

bool WorstPanel::Searching() const {
    return searching_;
}

// A second call while searching is ignored. Each search gets a fresh flag, so stopping an earlier
// one does not affect the new one.
void WorstPanel::Search(std::uint32_t seed) {
    if (Searching())
        return;
    const auto rule = static_cast<trace::PivotRule>(rule_->currentData().toInt());
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    result_->setText(u"Die Suche läuft …"_s);
    searching_ = true;
    watcher_.setFuture(QtConcurrent::run(pool_, SearchIn, rule, size_->value(), seed, cancelled_));
    EnableCommands();
}

// Only raises the flag. searching_ stays true until Found runs, so the stop caption remains until
// the worker returns.
void WorstPanel::Cancel() {
    cancelled_->store(true);
}

// The result of a stopped search is kept and shown like a full one.
void WorstPanel::Found() {
    searching_ = false;
    finding_ = watcher_.result();
    result_->setText(FindingText(*finding_));
    EnableCommands();
}

// The first line gives rule, n and the numbers separated by spaces. The second gives the counts,
// or, for Random, the spread over the seeds. For example: "…, n = 5: 3 1 4 2 5".
QString WorstPanel::FindingText(const WorstFinding& finding) {
    QStringList numbers;
    for (const std::int32_t number : finding.row.numbers)
        numbers.append(QString::number(number));
    QString text = u"%1, n = %2: %3\n"_s.arg(RuleCaption(finding.rule))
                       .arg(finding.row.numbers.size())
                       .arg(numbers.join(u' '));
    if (!finding.overSeeds)
        return text + CountsText(finding.row.counts);
    const experiment::SeedSpread& spread = *finding.overSeeds;
    return text + u"Über %1 Saaten: %2; %3."_s.arg(GermanNumber(spread.seeds),
                                                   SpreadText(u"Vergleiche"_s, spread.comparisons),
                                                   SpreadText(u"Tiefe"_s, spread.depth));
}

// free is true when the main window is not running.
void WorstPanel::SetMainWindow(bool free) {
    mainFree_ = free;
    EnableCommands();
}

// Rule and size are locked during a search. Taking over needs all four: no search, a finding, a
// free main window, and a finding whose length lies between FewestNumbers and MostNumbers.
void WorstPanel::EnableCommands() {
    const bool searching = Searching();
    search_->setText(searching ? StopCaption : SearchCaption);
    rule_->setEnabled(!searching);
    size_->setEnabled(!searching);
    const auto shown = [](int n) { return FewestNumbers <= n && n <= MostNumbers; };
    takeOver_->setEnabled(!searching && finding_ && mainFree_ &&
                          shown(int(finding_->row.numbers.size())));
}

} // namespace series
