// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A row holds 5 to 15 numbers: the window has a cell for each of fifteen and shows as many as
// "Anzahl der Zahlen" asks for; a worksheet asks for as many. Fewer than five leave too
// little to partition.
constexpr int FewestNumbers = 5;
constexpr int MostNumbers = 15;
