// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// "&Datei" with its worksheet and protocol items, one row each, in menu order.
MenuRows SheetMenuRows();
// The protocol is offered once a run has marked a row.
void WireSheets(frmVelmoraq& f);
