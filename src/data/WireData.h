// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// The items of "&Bearbeiten", one row each, in menu order.
MenuRows DataMenuRows();
// Connects the data commands and manual entry to their controls.
void WireData(frmVelmoraq& f);
