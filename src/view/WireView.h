// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// The items of "&Ansicht", one row each, in menu order.
MenuRows ViewMenuRows();
// The view's part of start-up: names for assistive technology, the row numbers, and the
// view as the user left it, past texts greyed or not.
void StartView(frmVelmoraq& f);
