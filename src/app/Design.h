// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Gives every control its designed caption, position, size, colours, font and flags.
void DesignControls(frmVelmoraq& f);
