// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Shuffle.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "data/DataRow.h"
#include "ui/Twips.h"

#include <QTime>
#include <utility>

namespace {
// The swap count is fixed, so the same seed always gives the same order.
constexpr int Exchanges = 281;
}

std::uint64_t TimeOfDaySeed() {
    return static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay());
}

// Next() stays below 1, so the product stays below last and rounding gives at most last. With last
// 14, a draw of 0.98 gives 13.72, which rounds to 14.
std::int32_t DrawPosition(UniformRandom& random, std::int32_t last) {
    return ui::Round(random.Next() * last);
}

void UmTauschen(std::int32_t& e, std::int32_t& z) {
    std::swap(e, z);
}

void Neu(frmVelmoraq& f) {
    Neu(f, TimeOfDaySeed());
}

// An empty span returns before last would become −1. The same position may be drawn twice, and
// that exchange then changes nothing.
void Shuffle(std::span<std::int32_t> daten, std::uint64_t seed) {
    if (daten.empty())
        return;
    const auto last = static_cast<std::int32_t>(daten.size()) - 1;
    UniformRandom random(seed);
    for (int k = 0; k < Exchanges; ++k) {
        const std::int32_t p = DrawPosition(random, last);
        const std::int32_t q = DrawPosition(random, last);
        UmTauschen(daten[p], daten[q]);
    }
}

// The row's numbers are reordered, not replaced. The source name is not a counted preset, so a
// later count change keeps the first numbers.
void Neu(frmVelmoraq& f, std::uint64_t seed) {
    CloseTimeline(f);
    f.lblTest.SetCaption(QString());
    Shuffle(RowNumbers(f), seed);
    f.run.NumbersSource = QStringLiteral("gemischt");
    ShowFreshRow(f);
}

void cmdNeu_Click(frmVelmoraq& f) {
    Neu(f);
    BlankListingValues(f);
}

void menBearbeitenNeuErzeugen_Click(frmVelmoraq& f) {
    cmdNeu_Click(f);
}
