// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace series {

// What a series is made of, as the window asks for it: pivot rules and kinds of rows (several
// of each), sizes from a list and typed in, rows per size and a seed.
class SeriesChoices : public QWidget {
    Q_OBJECT

public:
    explicit SeriesChoices(QWidget* parent);

    // The plan chosen; nothing when a choice is missing or wrong, and `error` says why.
    std::optional<experiment::SeriesPlan> Plan(QString& error) const;

    // Sets the choices (a test's or a lesson's plan), the sizes of the list checked, the others
    // typed.
    void Choose(const experiment::SeriesPlan& plan);
    // The seed shown; nothing when it is no whole number from 0 to 2⁶⁴ − 1.
    std::optional<std::uint64_t> Seed() const;
    // Draws a new seed and shows it.
    void NewSeed();

    // The sizes the list offers.
    static const std::vector<int>& ListedSizes();

private:
    std::vector<QCheckBox*> rules_;
    std::vector<QCheckBox*> kinds_;
    QListWidget* const sizes_;
    QLineEdit* const moreSizes_;
    QSpinBox* const rows_;
    QLineEdit* const seed_;
};

} // namespace series
