// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listing/ProgramTextFile.h"
#include "trace/PivotRule.h"

#include <QString>

// Listing row 4 chooses the pivot, so it shows the rule a run follows. The rows of the
// built-in listing and of the language files are laid out alike; only row 4 changes with the
// rule.

// Row 4 of the built-in listing ("Allgemein") for `rule`.
QString CodeRowFour(trace::PivotRule rule);

// Row 4 of a language for `rule`: for the middle element the file's own row 4 (`middleRow`),
// for another rule the row the file gives in `pivotRows`. A rule the file does not know shows
// the built-in row with a note that it is no text of the language.
QString CodeRowFour(const QString& middleRow, const PivotRows& pivotRows, trace::PivotRule rule);
