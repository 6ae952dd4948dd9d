// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesChoices.h"

#include "experiment/WorstCase.h"
#include "series/Captions.h"
#include "series/SizeText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// A new seed is short enough to write on the board.
constexpr int LargestNewSeed = 999999;
// Rows per size preset in the spin box; the box clamps it to its range of 1 to
// experiment::MostRowsPerSize.
constexpr int DefaultRows = 100;

// Makes a titled group that already has a vertical layout, so Check can add boxes through
// group->layout() without meeting a null layout.
QGroupBox* Group(const QString& title, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    new QVBoxLayout(group);
    return group;
}

// Adds a named, preset check box below the others in a group made by Group; boxes stack in call
// order, and that order is the index Plan and Choose use.
QCheckBox* Check(const QString& caption, const QString& name, bool on, QGroupBox* group) {
    auto* box = new QCheckBox(caption, group);
    box->setObjectName(name);
    box->setChecked(on);
    group->layout()->addWidget(box);
    return box;
}

// The worst row is searched for the rules that draw no pivot, among rows of the main window.
bool WorstRowsExist(const experiment::SeriesPlan& plan) {
    // With the worst kind not chosen nothing restricts the plan, so the check passes at once.
    const auto& kinds = plan.kinds;
    if (std::find(kinds.begin(), kinds.end(), experiment::RowKind::Worst) == kinds.end())
        return true;
    // With it, no rule may be PivotRule::Random and every size must lie in SmallestWorstSize to
    // LargestWorstSize inclusive; a single size outside that range fails the whole plan.
    const auto& rules = plan.rules;
    return std::find(rules.begin(), rules.end(), trace::PivotRule::Random) == rules.end() &&
           std::all_of(plan.sizes.begin(), plan.sizes.end(), [](int n) {
               return n >= experiment::SmallestWorstSize && n <= experiment::LargestWorstSize;
           });
}

} // namespace

const std::vector<int>& SeriesChoices::ListedSizes() {
    // A function-local static, built once on the first call; the constructor fills the list from
    // it and Choose uses it to tell listed sizes from typed ones.
    static const std::vector<int> sizes = {5, 10, 15, 20, 50, 100, 1000, 10000};
    return sizes;
}

// Builds the groups top to bottom: rules, kinds, sizes, then rows and seed. The preset checks are
// the rules Middle and First, the kind Random and the listed sizes up to 100, and a fresh seed is
// drawn at the end.
SeriesChoices::SeriesChoices(QWidget* parent)
    : QWidget(parent), sizes_(new QListWidget(this)), moreSizes_(new QLineEdit(this)),
      rows_(new QSpinBox(this)), seed_(new QLineEdit(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox* rules = Group(u"&Pivot-Regeln"_s, this);
    // rules_ gets one box per entry of trace::PivotRules(), in that order, so index i of rules_
    // and of PivotRules() name the same rule in Plan and Choose; kinds_ follows RowKinds() the
    // same way.
    for (const trace::PivotRuleNames& rule : trace::PivotRules())
        rules_.push_back(Check(
            RuleCaption(rule.rule), u"chkRegel_"_s + rule.key,
            rule.rule == trace::PivotRule::Middle || rule.rule == trace::PivotRule::First, rules));
    layout->addWidget(rules);

    QGroupBox* kinds = Group(u"&Arten der Zeilen"_s, this);
    for (const experiment::RowKindNames& kind : experiment::RowKinds())
        kinds_.push_back(Check(KindCaption(kind.kind), u"chkArt_"_s + kind.key,
                               kind.kind == experiment::RowKind::Random, kinds));
    layout->addWidget(kinds);

    QGroupBox* sizes = Group(u"&Größen n"_s, this);
    sizes_->setObjectName(u"lstGroessen"_s);
    sizes_->setAccessibleName(u"Größen n"_s);
    for (const int n : ListedSizes()) {
        auto* item = new QListWidgetItem(GermanNumber(n), sizes_);
        // The size is kept as an int under Qt::UserRole, so Plan and Choose read n directly and
        // never parse the German display text.
        item->setData(Qt::UserRole, n);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Of 5, 10, 15, 20, 50, 100, 1000 and 10000, the six sizes up to 100 start checked.
        item->setCheckState(n <= 100 ? Qt::Checked : Qt::Unchecked);
    }
    sizes_->setCurrentRow(0);
    sizes->layout()->addWidget(sizes_);
    auto* moreLabel = new QLabel(u"&Weitere Größen (bis 100 000, mit Kommas getrennt):"_s, sizes);
    moreLabel->setWordWrap(true);
    moreLabel->setBuddy(moreSizes_);
    moreSizes_->setObjectName(u"txtGroessen"_s);
    moreSizes_->setAccessibleName(u"Weitere Größen"_s);
    sizes->layout()->addWidget(moreLabel);
    sizes->layout()->addWidget(moreSizes_);
    // The stretch factor 1 gives the sizes group the spare height of the column.
    layout->addWidget(sizes, 1);

    auto* form = new QFormLayout;
    rows_->setObjectName(u"spnZeilen"_s);
    rows_->setRange(1, experiment::MostRowsPerSize);
    rows_->setValue(DefaultRows);
    // A German locale with group separators shows 1000 rows as "1.000".
    rows_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    rows_->setGroupSeparatorShown(true);
    form->addRow(u"&Zeilen je Größe:"_s, rows_);
    seed_->setObjectName(u"txtSaat"_s);
    // The validator takes 1 to 20 digits, but 20 digits can exceed 2⁶⁴ − 1: "99999999999999999999"
    // passes here, Seed rejects it, and Plan then reports a wrong seed.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{1,20}"_s), seed_));
    auto* newSeed = new QPushButton(u"&Neue Saat"_s, this);
    newSeed->setObjectName(u"cmdNeueSaat"_s);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed);
    auto* seedLabel = new QLabel(u"Saa&t:"_s, this);
    seedLabel->setBuddy(seed_);
    form->addRow(seedLabel, seedRow);
    layout->addLayout(form);
    connect(newSeed, &QPushButton::clicked, this, &SeriesChoices::NewSeed);
    NewSeed();
}

void SeriesChoices::NewSeed() {
    // bounded excludes its upper end, so a new seed lies in 1 to LargestNewSeed.
    seed_->setText(QString::number(QRandomGenerator::global()->bounded(1, LargestNewSeed + 1)));
}

std::optional<std::uint64_t> SeriesChoices::Seed() const {
    bool ok = false;
    // An empty text, or a number above 2⁶⁴ − 1, leaves ok false and gives nothing.
    const std::uint64_t seed = seed_->text().toULongLong(&ok);
    return ok ? std::optional(seed) : std::nullopt;
}

std::optional<experiment::SeriesPlan> SeriesChoices::Plan(QString& error) const {
    experiment::SeriesPlan plan;
    for (std::size_t i = 0; i < rules_.size(); ++i)
        if (rules_[i]->isChecked())
            plan.rules.push_back(trace::PivotRules()[i].rule);
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i]->isChecked())
            plan.kinds.push_back(experiment::RowKinds()[i].kind);
    for (int row = 0; row < sizes_->count(); ++row)
        if (sizes_->item(row)->checkState() == Qt::Checked)
            plan.sizes.push_back(sizes_->item(row)->data(Qt::UserRole).toInt());
    QString wrong;
    // The typed sizes are parsed before any other check, so an unreadable entry ends Plan first,
    // and the message quotes that entry.
    const auto typed = SizesOfText(moreSizes_->text(), wrong);
    if (!typed) {
        error = u"„%1“ ist keine Größe. Weitere Größen sind ganze Zahlen von 1 bis 100 000, "
                u"durch Kommas getrennt, zum Beispiel „30, 2 000, 50.000“."_s.arg(wrong);
        return std::nullopt;
    }
    plan.sizes.insert(plan.sizes.end(), typed->begin(), typed->end());
    // Sorting and removing duplicates merges listed and typed sizes: 5 and 10 checked plus "10, 7"
    // typed give 5, 7, 10.
    std::sort(plan.sizes.begin(), plan.sizes.end());
    plan.sizes.erase(std::unique(plan.sizes.begin(), plan.sizes.end()), plan.sizes.end());
    const auto seed = Seed();
    // A missing seed is stored as 0 only to fill the field; the seed check below still rejects the
    // plan.
    plan.seed = seed.value_or(0);
    plan.rowsPerSize = rows_->value();
    // Only the first problem is reported, in the order rules, kinds, sizes, seed, worst-case
    // limits.
    if (plan.rules.empty())
        error = u"Bitte mindestens eine Pivot-Regel wählen."_s;
    else if (plan.kinds.empty())
        error = u"Bitte mindestens eine Art der Zeilen wählen."_s;
    else if (plan.sizes.empty())
        error = u"Bitte mindestens eine Größe n wählen oder eingeben."_s;
    else if (!seed)
        error = u"Die Saat ist eine ganze Zahl von 0 bis 18446744073709551615."_s;
    else if (!WorstRowsExist(plan))
        error = u"Den „schlechtesten Fall für die Regel“ gibt es nur für n von %1 bis %2 und "
                u"nicht für die Pivot-Regel „Zufällig“."_s.arg(experiment::SmallestWorstSize)
                    .arg(experiment::LargestWorstSize);
    if (!error.isEmpty())
        return std::nullopt;
    return plan;
}

void SeriesChoices::Choose(const experiment::SeriesPlan& plan) {
    const auto has = [](const auto& list, auto value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    for (std::size_t i = 0; i < rules_.size(); ++i)
        rules_[i]->setChecked(has(plan.rules, trace::PivotRules()[i].rule));
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        kinds_[i]->setChecked(has(plan.kinds, experiment::RowKinds()[i].kind));
    // Sizes the list does not offer are written in German form in the plan's order, so a later
    // Plan reads them back from the text field.
    QStringList typed;
    for (const int n : plan.sizes)
        if (!has(ListedSizes(), n))
            typed.append(GermanNumber(n));
    // Every listed size is set explicitly, which clears checks left from an earlier choice.
    for (int row = 0; row < sizes_->count(); ++row) {
        const int n = sizes_->item(row)->data(Qt::UserRole).toInt();
        sizes_->item(row)->setCheckState(has(plan.sizes, n) ? Qt::Checked : Qt::Unchecked);
    }
    moreSizes_->setText(typed.join(u", "_s));
    // The spin box clamps a rowsPerSize outside 1 to MostRowsPerSize into that range.
    rows_->setValue(plan.rowsPerSize);
    seed_->setText(QString::number(plan.seed));
}

} // namespace series
