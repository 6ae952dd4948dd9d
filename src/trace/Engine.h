// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Choice.h"
#include "trace/Decision.h"
#include "trace/PivotRule.h"
#include "trace/Stage.h"
#include "trace/Task.h"

#include <cstdint>
#include <random>

class RunState;
namespace ui {
class Pacer;
}

namespace trace {

// What a run asks of whoever shows it, as it goes: the stop boxes, the switch "Einzelschritt"
// and the stop flag that "&Weiter" clears.
class Host {
public:
    virtual ~Host() = default;
    // The stop box of row z is checked.
    virtual bool StopAt(int z) const = 0;
    // "Einzelschritt" is checked: a swap shows its rows 25 to 28 too.
    virtual bool SingleSteps() const = 0;
    // True while the run waits at a stop; the run sets it, the user clears it.
    virtual bool& Halt() = 0;
    // The run has begun to wait at a stop.
    virtual void Held() {}
    // The run has come to where the listing decides `what` in the current call, before it
    // shows the outcome. A host that asks the learner sets Halt() until the answer is in.
    virtual void Deciding(Decision what) { (void)what; }
    // The run has come to a branch of the listing. A host may set `choice.taken` to the
    // outcome the run goes on with, now or, having set Halt(), before it releases the run; the
    // run keeps its own outcome where the host leaves it, and wherever the taken one is not
    // Possible().
    virtual void Choosing(Choice& choice) { (void)choice; }
};

// A host with no stop boxes: the run never waits for the user.
class UnattendedHost : public Host {
public:
    bool StopAt(int) const override { return false; }
    bool SingleSteps() const override { return false; }
    bool& Halt() override { return halt_; }

private:
    bool halt_ = false;
};

// The swap's geometry in twips, as the window lays it out.
struct SwapGeometry {
    std::int32_t ZeileOben = 0;
    std::int32_t HubOben = 0;
    std::int32_t SchrittHoch = 0;
    std::int32_t SchrittRunter = 0;
    std::int32_t SchrittRechts = 0;
    // Twips in one screen pixel: a slide moves by whole pixels.
    double twipsPerPixelX = 15;
};

// One run of the traced Quicksort: its stage (in `run`), its pace, its host and its rule.
// With `shown` false the run keeps no texts and no labels and never animates: it only counts
// and sorts, by the same steps.
struct Engine {
    RunState& run;
    // The pace of a run that is shown; a run that is not shown never waits.
    ui::Pacer* pacer;
    Host& host;
    PivotRule rule = PivotRule::Middle;
    // The places "Zufällig" chooses come from this seed alone.
    std::uint32_t seed = 0;
    std::mt19937 random;
    SwapGeometry geometry;
    // Back colour of the cells outside the range of the current call.
    std::int32_t FarbeAusserhalb = 0;
    Engine(RunState& run, ui::Pacer* pacer, Host& host, PivotRule rule, std::uint32_t seed);

    Stage& stage();
    // The run keeps texts and labels for somebody to see.
    bool Shown();
};

// The whole run: Quicksort over every number, then the sorted numbers in finished colours
// and both pointers "Ok" at the ends.
Task SortAll(Engine& e);

} // namespace trace
