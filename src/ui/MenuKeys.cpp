// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MenuKeys.h"

#include "ui/Controls.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace ui {

MenuKeys::MenuKeys(QWidget& window, std::vector<const MenuItem*> items)
    : QObject(&window), window_(window), items_(std::move(items)) {
    qApp->installEventFilter(this);
}

MenuKeys::~MenuKeys() {
    qApp->removeEventFilter(this);
}

// The focused control is asked first whether it overrides a shortcut; an override it never
// sees is not taken, and the menu item's shortcut fires.
bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    if (widget->window() != &window_ || qobject_cast<const QMenuBar*>(widget) ||
        QApplication::activePopupWidget())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // A presenter's "." may come from the number pad.
    return Claims(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
}

bool MenuKeys::Claims(const QKeyCombination& key) const {
    for (const MenuItem* item : items_)
        if (item->Enabled() && item->action()->shortcuts().contains(QKeySequence(key)))
            return true;
    return false;
}

} // namespace ui
