// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Offscreen no screen reader listens, and Qt sends no accessibility events. This makes
// the platform's accessibility active, as a screen reader on the bus would.
void ActivateAccessibility();
