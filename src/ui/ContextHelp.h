// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QMenu;
class QWidget;

namespace ui {

// Help on a window's controls: in What's-This mode a click on a control with a help number
// asks for its topic (a control without one opens nothing and ends the mode); F1 asks for
// the topic of the focused control or of the open menu, 0 when it has none; Shift+F1
// enters What's-This mode.
class ContextHelp : public QObject {
    Q_OBJECT

public:
    // An open menu has the help number of the item that opens it.
    explicit ContextHelp(QWidget& window);
    ~ContextHelp() override;

    std::function<void(int helpId)> ShowHelp;

    // The next click on a control asks for the topic of its help number.
    static void EnterWhatsThisMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HelpKey(QWidget& widget, const QKeyEvent& key);
    bool WhatsThis(QWidget& widget, QEvent& event);
    bool BelongsToWindow(const QObject* object) const;
    int MenuHelpID(const QMenu& menu) const;
    void Show(int helpId);

    QWidget& window_;
};

} // namespace ui
