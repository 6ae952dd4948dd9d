// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>

class frmVelmoraq;

// Uniform numbers in [0, 1) from a seed.
class UniformRandom {
public:
    explicit UniformRandom(std::uint64_t seed) : engine_(seed) {}
    // The top 53 bits of one draw scaled into [0, 1), so 1.0 never comes out.
    double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// Milliseconds since midnight: the shuffle's seed, drawn anew at every shuffle.
std::uint64_t TimeOfDaySeed();

// A position 0..last: one draw times `last`, rounded half to even. The two ends catch only
// half an interval each, so they are drawn half as often as the inner positions.
std::int32_t DrawPosition(UniformRandom& random, std::int32_t last = 14);

// Exchanges two numbers in place; the same number twice stays as it is.
void UmTauschen(std::int32_t& e, std::int32_t& z);

// Reorders the numbers with 281 random exchanges drawn from `seed`; the same seed gives the
// same order. Fifteen numbers are shuffled exactly as the row of the window is.
void Shuffle(std::span<std::int32_t> daten, std::uint64_t seed);

// Shuffles the numbers the row holds with 281 random exchanges and shows the row,
// seeded from the time of day; the second form takes the seed (tests fix it).
void Neu(frmVelmoraq& f);
void Neu(frmVelmoraq& f, std::uint64_t seed);

// "&Neu erzeugen", button and menu item: shuffle, then blank the listing rows.
void cmdNeu_Click(frmVelmoraq& f);
void menBearbeitenNeuErzeugen_Click(frmVelmoraq& f);
