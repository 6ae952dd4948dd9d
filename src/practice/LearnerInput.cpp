// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/LearnerInput.h"

#include "practice/CellMarks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace practice {

LearnerInput::LearnerInput(QWidget& window, const CellMarks& marks)
    : QObject(&window), window_(window), marks_(marks) {
    // Installed on the application rather than the window, so it sees events sent to every child
    // widget, including ShortcutOverride before a menu shortcut fires; the destructor removes it
    // again.
    qApp->installEventFilter(this);
}

LearnerInput::~LearnerInput() {
    qApp->removeEventFilter(this);
}

bool LearnerInput::IsPlaceKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return key >= Qt::Key_0 && key <= Qt::Key_9;
    }
}

// By default no key is left to the focused control; a subclass with its own text box overrides
// this.
bool LearnerInput::TypedBy(QObject*, int) const {
    return false;
}

bool LearnerInput::Ours(QObject* watched, const QKeyEvent& key) const {
    // Only widgets of this window count. KeypadModifier is masked out so keypad digits and Enter
    // still match, while any Ctrl, Alt or Shift makes the key not ours and leaves it to the menu.
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_ &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Takes(key.key());
}

bool LearnerInput::eventFilter(QObject* watched, QEvent* event) {
    // Clicks are only observed: returning false lets the clicked widget still get its press.
    if (event->type() == QEvent::MouseButtonPress && OnScreen()) {
        const int place = marks_.PlaceOf(watched);
        if (place >= 0)
            Click(place);
        return false;
    }
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if ((!shortcut && event->type() != QEvent::KeyPress) || !OnScreen())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!Ours(watched, *key))
        return false;
    const bool typed = TypedBy(watched, key->key());
    // Accepting the override keeps the menu's shortcut from firing, so the key comes back as a
    // KeyPress; a key the control types still goes on to the control.
    if (shortcut) {
        key->accept();
        return !typed;
    }
    // A typed key reaches the control; every other taken key goes to Press and is consumed.
    if (typed)
        return false;
    Press(watched, key->key(), key->text());
    return true;
}

} // namespace practice
