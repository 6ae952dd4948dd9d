#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// The items of the "&?" menu, one row each, in menu order.
MenuRows HelpMenuRows();
// What's-This help and F1 on the controls, and the help window behind the help dialog
// cdlHelp.
void WireHelp(frmVelmoraq& f);
