// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Engine.h"

#include <memory>

class frmVelmoraq;

// A piece of a run (QuickSort, Tausche, Markiere) started on its own, on a window's engine.

// The engine of the window's run, made on first use from what the window shows: set the
// controls and numbers up first, then take the engine.
trace::Engine& EngineOf(frmVelmoraq& f);

// A started piece: ready once it has run to its end; the window has then shown its stage.
class StartedPiece {
public:
    bool isReady() const { return *done_; }

private:
    friend StartedPiece Start(frmVelmoraq& f, trace::Task piece);
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

StartedPiece Start(frmVelmoraq& f, trace::Task piece);
