// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ContextHelp.h"

#include "ui/Controls.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWhatsThis>

namespace ui {

namespace {

int HelpID(const QWidget& widget) {
    return widget.property("WhatsThisHelpID").toInt();
}

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

ContextHelp::ContextHelp(QWidget& window) : QObject(&window), window_(window) {
    qApp->installEventFilter(this);
}

ContextHelp::~ContextHelp() {
    qApp->removeEventFilter(this);
}

// The window's widgets, its menus included, which are windows of their own.
bool ContextHelp::BelongsToWindow(const QObject* object) const {
    for (; object; object = object->parent())
        if (object == &window_)
            return true;
    return false;
}

int ContextHelp::MenuHelpID(const QMenu& menu) const {
    return MenuItem::HelpContextIDOf(*menu.menuAction());
}

void ContextHelp::EnterWhatsThisMode() {
    QWhatsThis::enterWhatsThisMode();
}

void ContextHelp::Show(int helpId) {
    if (ShowHelp)
        ShowHelp(helpId);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::WhatsThis && type != QEvent::QueryWhatsThis && type != QEvent::KeyPress)
        return false;
    if (!watched->isWidgetType() || !BelongsToWindow(watched))
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    if (type == QEvent::KeyPress)
        return HelpKey(widget, static_cast<const QKeyEvent&>(*event));
    return WhatsThis(widget, *event);
}

// F1 and Shift+F1 on a control or in an open menu.
bool ContextHelp::HelpKey(QWidget& widget, const QKeyEvent& key) {
    if (key.key() != Qt::Key_F1)
        return false;
    if (key.modifiers() == Qt::ShiftModifier) {
        CloseMenus();
        EnterWhatsThisMode();
        return true;
    }
    if (key.modifiers() != Qt::NoModifier)
        return false;
    const auto* menu = qobject_cast<const QMenu*>(&widget);
    const int helpId = menu ? MenuHelpID(*menu) : HelpID(widget);
    CloseMenus();
    Show(helpId);
    return true;
}

// A control without a help number lets the event pass to its parents, which have none
// either: the click opens nothing and the mode ends.
bool ContextHelp::WhatsThis(QWidget& widget, QEvent& event) {
    const int helpId = HelpID(widget);
    if (helpId <= 0)
        return false;
    event.accept();
    if (event.type() == QEvent::WhatsThis) {
        QWhatsThis::leaveWhatsThisMode();
        Show(helpId);
    }
    return true;
}

} // namespace ui
