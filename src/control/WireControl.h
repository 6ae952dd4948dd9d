// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// The items of "Ab&lauf" up to the tempos, one row each, in menu order.
MenuRows RunMenuRows();
// Lets the run control follow the run and its pacer, with the keys of its items.
void WireControl(frmVelmoraq& f);
