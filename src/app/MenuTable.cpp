// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QWidget* ContainerOf(frmVelmoraq& f, const MenuRow& row) {
    // A row without a parent goes into the menu bar; otherwise into the submenu of the parent
    // item, whose row must be made before this one so that its action has a menu.
    if (!row.in)
        return f.menuBar();
    return (f.*row.in).action()->menu();
}

void AddSeparator(QWidget* container) {
    // Parented to its container, which owns it.
    auto* separator = new QAction(container);
    separator->setSeparator(true);
    container->addAction(separator);
}

ui::MenuItem& MakeArrayItem(frmVelmoraq& f, ui::ControlArray<ui::MenuItem>& array,
                            QWidget* container, const MenuRow& row) {
    array.Add(std::make_unique<ui::MenuItem>(container, row.caption));
    // The handler covers the whole array and receives the clicked item's index; a later row of the
    // same array that has a handler replaces it. The window is captured by reference and must
    // outlive its items.
    if (row.click)
        array.Click = [&f, click = row.click](int i) { click(f, i); };
    // Add appends, so the new item sits at the upper bound.
    return array[array.UBound()];
}

ui::MenuItem& MakeItem(frmVelmoraq& f, ui::MenuItem& item, QWidget* container, const MenuRow& row) {
    if (row.kind == MenuRow::Submenu) {
        // The window owns the submenu.
        auto* menu = new QMenu(&f);
        menu->setTitle(row.caption);
        item.MakeSubmenu(container, menu);
    } else {
        item.Make(container, row.caption);
    }
    item.SetName(row.name);
    if (row.click)
        item.Click = [&f, click = row.click](int i) { click(f, i); };
    return item;
}

} // namespace

std::function<void(frmVelmoraq&, int)> Handler(void (*handler)(frmVelmoraq&)) {
    // Adapts a window-only handler to the row's signature by ignoring the index.
    return [handler](frmVelmoraq& f, int) { handler(f); };
}

void MakeMenuItems(frmVelmoraq& f, const MenuRows& rows) {
    for (const MenuRow& row : rows) {
        QWidget* container = ContainerOf(f, row);
        if (row.separatorBefore)
            AddSeparator(container);
        using Array = ui::ControlArray<ui::MenuItem> frmVelmoraq::*;
        // The variant's alternative decides whether the row appends to a control array or makes a
        // single item.
        ui::MenuItem& item =
            std::holds_alternative<Array>(row.item)
                ? MakeArrayItem(f, f.*std::get<Array>(row.item), container, row)
                : MakeItem(f, f.*std::get<ui::MenuItem frmVelmoraq::*>(row.item), container, row);
        item.SetShortcuts(row.keys);
        item.SetHelpContextID(row.helpId);
        if (row.kind == MenuRow::Check)
            item.SetCheckable(true);
    }
}
