// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class frmVelmoraq;

// The texts that do not fit their controls in the font shown, each with its place: every
// built-in row, the longest texts a run writes into the value and message columns, a
// negative four-digit number in a cell and every button caption. Empty when all fit.
QStringList TextsThatDoNotFit(frmVelmoraq& f);
