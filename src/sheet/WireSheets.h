#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// "&Datei" with its worksheet and protocol items, one row each, in menu order.
MenuRows SheetMenuRows();
// The protocol is offered once a run has marked a row.
void WireSheets(frmVelmoraq& f);
