// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ScrollingMenu.h"

#include "ui/Controls.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProxyStyle>

namespace ui {

namespace {

// The application's style in every other respect.
class ScrollingMenuStyle : public QProxyStyle {
public:
    explicit ScrollingMenuStyle(const QString& base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void LetMenuScroll(const MenuItem& item) {
    QMenu* menu = item.action()->menu();
    auto* style = new ScrollingMenuStyle(QApplication::style()->name());
    style->setParent(menu);
    menu->setStyle(style);
}

} // namespace ui
