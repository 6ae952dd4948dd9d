// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Names for assistive technology where a caption says too little: the stop boxes, the
// cells, the pointers, the pivot marker and the test result.
void NameForAssistiveTechnology(frmVelmoraq& f);
// Tells assistive technology the marked row: its number, code and values.
void AnnounceMarkedRow(frmVelmoraq& f, int z);
