// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Stage.h"

#include <QString>

namespace trace {

// One marking of a run as the timeline keeps it: the stage, the highlighted row and the text
// its code column showed in the language of the moment.
struct Snapshot {
    Stage stage;
    int marked = 0;
    QString code;
};

} // namespace trace
