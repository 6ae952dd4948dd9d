// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/frmVelmoraq.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

// One menu item of the window, everything about it in one row: which member of the window it
// is, the menu it goes into, its object name, caption, keys, help number and handler.
// A subsystem keeps its items in one table of rows, in menu order; the window makes them.
struct MenuRow {
    enum Kind { Command, Check, Submenu };

    // A single item or the next item of a control array.
    std::variant<ui::MenuItem frmVelmoraq::*, ui::ControlArray<ui::MenuItem> frmVelmoraq::*> item;
    // The item whose submenu holds this one; none for the menu bar.
    ui::MenuItem frmVelmoraq::*in = nullptr;
    // Items of a control array are named by their array.
    QString name = QString();
    QString caption = QString();
    // The menu shows the first key; each of them chooses the item.
    QList<QKeySequence> keys = QList<QKeySequence>();
    // F1 in the open submenu opens this topic.
    int helpId = 0;
    // Receives the item's index.
    std::function<void(frmVelmoraq&, int)> click = nullptr;
    Kind kind = Command;
    bool separatorBefore = false;
};
using MenuRows = std::vector<MenuRow>;

// A handler that takes the window alone, for a row.
std::function<void(frmVelmoraq&, int)> Handler(void (*handler)(frmVelmoraq&));

// Makes the items of `rows`, in their order, at the end of their menus.
void MakeMenuItems(frmVelmoraq& f, const MenuRows& rows);
