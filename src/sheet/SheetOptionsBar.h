// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet/SheetNumbers.h"
#include "sheet/Worksheet.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace sheet {

// What the options above the worksheet's preview ask for.
struct PreviewChoice {
    // Empty for the numbers of the window's row; else a row drawn as the command line draws it.
    std::optional<SeededRow> row;
    Extent extent;
    bool withSolution = true;
};

// The row of options above the worksheet's preview: a seed, how many numbers from which
// range, how much of the run, with or without the solution. A seed makes the row of the
// command line's sheet with that seed, so the projector can show a pupil's sheet.
class SheetOptionsBar : public QWidget {
    Q_OBJECT

public:
    explicit SheetOptionsBar(QWidget* parent = nullptr);

    // Nothing while a field holds a value that makes no sheet; the bar then says why.
    std::optional<PreviewChoice> Choice() const;

signals:
    // A field has changed, to a good value or not.
    void Changed();

private:
    std::optional<SeededRow> Row(QString& problem) const;
    Extent ChosenExtent() const;
    void Update();

    QLineEdit* seed_;
    QSpinBox* count_;
    QLineEdit* range_;
    QComboBox* extent_;
    QSpinBox* calls_;
    QCheckBox* solution_;
    QLabel* problem_;
};

} // namespace sheet
