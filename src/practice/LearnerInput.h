// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace practice {

class CellMarks;

// The keys and clicks of a learner's activity in the main window ("Vorhersagen", "Selbst
// sortieren"): while the activity is on the screen, the keys it takes win over the menu's keys
// and the focused control, and a click on a cell offers that place. Every other key keeps its
// meaning.
class LearnerInput : public QObject {
public:
    LearnerInput(QWidget& window, const CellMarks& marks);
    ~LearnerInput() override;

protected:
    // The keys every activity takes while it waits: Left/Right, Home/End, Enter and the digits.
    // Space, PageUp/PageDown, the menu items and Esc keep their meaning.
    static bool IsPlaceKey(int key);

    // The activity is on the screen and waits for the learner.
    virtual bool OnScreen() const = 0;
    // The key, without Ctrl, Alt or Shift, is one of the activity's keys now.
    virtual bool Takes(int key) const = 0;
    virtual void Press(QObject* watched, int key, const QString& text) = 0;
    // A click on the cell at `place`.
    virtual void Click(int place) = 0;
    // A key the focused control types itself: it is kept from the menu but left to the control.
    virtual bool TypedBy(QObject* watched, int key) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Ours(QObject* watched, const QKeyEvent& key) const;

    QWidget& window_;
    const CellMarks& marks_;
};

} // namespace practice
