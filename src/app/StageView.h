// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Stage.h"

#include <QString>

class frmVelmoraq;

// The window is one view of a run's stage: it shows the stage in its controls, changing only
// what differs.

// What the window shows now, as the stage a new run starts from.
trace::Stage StageOfWindow(frmVelmoraq& f);
// Shows `stage` in the controls: listing rows, element row and test caption.
void ShowStage(frmVelmoraq& f, const trace::Stage& stage);
// Shows only the listing rows of `stage`: the values, messages and colours.
void ShowListingRows(frmVelmoraq& f, const trace::Stage& stage);
// The caption of "&Testen" belongs to the present, also while the window shows the past.
void ShowTestResult(frmVelmoraq& f, const QString& caption);
// Blanks the value and message columns of rows 1 to LetzteZeile, outside a run.
void BlankListingValues(frmVelmoraq& f);
