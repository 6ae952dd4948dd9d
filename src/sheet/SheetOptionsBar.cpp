// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/SheetOptionsBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

// The most calls a run of fifteen numbers can make.
constexpr int MostCalls = 2 * MostNumbers - 1;

// A label whose mnemonic moves the focus to `field`.
void AddField(QHBoxLayout& layout, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    layout.addWidget(label);
    layout.addWidget(field);
    layout.addSpacing(8);
}

} // namespace

SheetOptionsBar::SheetOptionsBar(QWidget* parent)
    : QWidget(parent), seed_(new QLineEdit), count_(new QSpinBox), range_(new QLineEdit),
      extent_(new QComboBox), calls_(new QSpinBox), solution_(new QCheckBox(u"mit &Lösung"_s)),
      problem_(new QLabel) {
    setObjectName(u"Arbeitsblattoptionen"_s);
    seed_->setObjectName(u"Saat"_s);
    seed_->setPlaceholderText(u"Zahlen des Fensters"_s);
    seed_->setToolTip(u"Leer: die Zahlen der Zahlenreihe. Mit einer Saat entsteht dasselbe "
                      u"Blatt wie mit velmoraq --arbeitsblatt … --zufall SAAT."_s);
    count_->setObjectName(u"Anzahl"_s);
    count_->setRange(FewestNumbers, MostNumbers);
    count_->setValue(MostNumbers);
    range_->setObjectName(u"Bereich"_s);
    range_->setPlaceholderText(u"ab 1001"_s);
    range_->setToolTip(u"Zwei ganze Zahlen mit einem Strich dazwischen, zum Beispiel 1-99"_s);
    extent_->setObjectName(u"Umfang"_s);
    for (const auto& [caption, kind] :
         {std::pair{u"ganzer Lauf"_s, Extent::Kind::WholeRun},
          {u"nur die erste Aufteilung"_s, Extent::Kind::FirstPartition},
          {u"die ersten k Aufrufe"_s, Extent::Kind::FirstCalls}})
        extent_->addItem(caption, static_cast<int>(kind));
    calls_->setObjectName(u"Aufrufe"_s);
    calls_->setRange(1, MostCalls);
    calls_->setValue(3);
    solution_->setObjectName(u"MitLoesung"_s);
    solution_->setChecked(true);
    problem_->setObjectName(u"Problem"_s);
    problem_->setStyleSheet(u"color: #A00000;"_s);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    AddField(*layout, u"&Saat:"_s, seed_);
    AddField(*layout, u"&Anzahl:"_s, count_);
    AddField(*layout, u"&Bereich:"_s, range_);
    AddField(*layout, u"&Umfang:"_s, extent_);
    AddField(*layout, u"Auf&rufe:"_s, calls_);
    layout->addWidget(solution_);
    layout->addSpacing(8);
    layout->addWidget(problem_, 1);

    connect(seed_, &QLineEdit::textChanged, this, &SheetOptionsBar::Update);
    connect(range_, &QLineEdit::textChanged, this, &SheetOptionsBar::Update);
    connect(count_, &QSpinBox::valueChanged, this, &SheetOptionsBar::Update);
    connect(calls_, &QSpinBox::valueChanged, this, &SheetOptionsBar::Update);
    connect(extent_, &QComboBox::currentIndexChanged, this, &SheetOptionsBar::Update);
    connect(solution_, &QCheckBox::toggled, this, &SheetOptionsBar::Update);
    Update();
}

// The row the fields ask for; nothing for the window's row or a wrong value, which `problem`
// then names.
std::optional<SeededRow> SheetOptionsBar::Row(QString& problem) const {
    const QString seedText = seed_->text().trimmed();
    if (seedText.isEmpty())
        return std::nullopt;
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    bool ok = false;
    SeededRow row;
    row.seed = seedText.toULongLong(&ok);
    row.count = count_->value();
    if (!digits.match(seedText).hasMatch() || !ok) {
        problem = u"Die Saat ist eine ganze Zahl von 0 bis 18446744073709551615."_s;
        return std::nullopt;
    }
    const QString rangeText = range_->text().trimmed();
    if (rangeText.isEmpty())
        return row;
    row.range = RangeOfText(rangeText);
    if (!row.range)
        problem = u"Der Bereich besteht aus zwei ganzen Zahlen mit einem Strich dazwischen, "
                  u"zum Beispiel 1-99."_s;
    else if (row.range->low > row.range->high)
        problem = u"Im Bereich ist die erste Zahl größer als die zweite."_s;
    else if (row.range->Size() < row.count)
        problem = u"Der Bereich enthält %1 ganze Zahlen; das Blatt braucht %2 verschiedene."_s
                      .arg(row.range->Size())
                      .arg(row.count);
    return problem.isEmpty() ? std::optional(row) : std::nullopt;
}

Extent SheetOptionsBar::ChosenExtent() const {
    return {static_cast<Extent::Kind>(extent_->currentData().toInt()), calls_->value()};
}

std::optional<PreviewChoice> SheetOptionsBar::Choice() const {
    QString problem;
    const std::optional<SeededRow> row = Row(problem);
    if (!problem.isEmpty())
        return std::nullopt;
    return PreviewChoice{row, ChosenExtent(), solution_->isChecked()};
}

void SheetOptionsBar::Update() {
    const bool seeded = !seed_->text().trimmed().isEmpty();
    count_->setEnabled(seeded);
    range_->setEnabled(seeded);
    calls_->setEnabled(ChosenExtent().kind == Extent::Kind::FirstCalls);
    QString problem;
    Row(problem);
    problem_->setText(problem);
    emit Changed();
}

} // namespace sheet
