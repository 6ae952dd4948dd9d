// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui {

class MenuItem;

// The submenu of `item` scrolls, with arrows at its edges, the mouse wheel and the arrow
// keys, where its items do not fit on the screen; it never grows columns beyond the
// screen's edge, where items could not be reached.
void LetMenuScroll(const MenuItem& item);

} // namespace ui
