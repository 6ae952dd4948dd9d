// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace ui {
class MenuItem;
class TimelineSlider;
} // namespace ui

// The band below the button row, the one place for steering a run on the screen: buttons for
// the run-control items, a timeline over the run's markings and a status text. The steering row
// is the first page of a stack, so a bar that waits for the user can take its place; the right
// end holds what belongs beside any page, such as scores and seeds.
class SteeringBand : public QWidget {
    Q_OBJECT

public:
    explicit SteeringBand(QWidget* parent);

    // Each button chooses its item, so a press does exactly what the item does; the button
    // follows the item's caption and enabled state.
    void Steer(ui::MenuItem& back, ui::MenuItem& pause, ui::MenuItem& next, ui::MenuItem& end);
    // "Angehalten", "Rückblick: Schritt 26 von 37" or nothing while a run goes on.
    void ShowStatus(const QString& status);

    ui::TimelineSlider* const timeline;
    QLabel* const status;
    QStackedWidget* const pages;
    QWidget* const rightEnd;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitZoom();

    std::array<QToolButton*, 4> buttons_;
};
