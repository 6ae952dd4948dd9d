// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// The items of the "&?" menu, one row each, in menu order.
MenuRows HelpMenuRows();
// What's-This help and F1 on the controls, and the help window behind the help dialog
// cdlHelp.
void WireHelp(frmVelmoraq& f);
