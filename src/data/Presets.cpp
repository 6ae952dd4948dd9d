// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Presets.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "data/DataRow.h"
#include "data/Shuffle.h"
#include "experiment/WorstCase.h"

#include <algorithm>
#include <functional>

namespace {

void FillFavourable(frmVelmoraq& f) {
    for (int i = 0; i <= 14; ++i)
        f.Daten[i] = 1015 - i;
}

void FillUnfavourable(frmVelmoraq& f) {
    f.Daten[0] = 1015;
    for (int i = 1; i <= 14; ++i)
        f.Daten[i] = 1000 + i;
    UmTauschen(f.Daten[0], f.Daten[7]);
}

void FillWorstCase(frmVelmoraq& f) {
    const std::vector<std::int32_t>& preset = experiment::MiddleWorstPreset();
    std::copy(preset.begin(), preset.end(), f.Daten.begin());
}

void FillStartNumbers(frmVelmoraq& f) {
    f.Daten = f.run.StartNumbers;
}

// `name` is how the table of runs names the numbers.
void LoadPreset(frmVelmoraq& f, const std::function<void(frmVelmoraq&)>& fill,
                const QString& name) {
    CloseTimeline(f);
    f.lblTest.SetCaption(QString());
    fill(f);
    f.run.NumbersSource = name;
    ShowFreshRow(f);
    BlankListingValues(f);
}

} // namespace

void LoadNumbers(frmVelmoraq& f, const std::vector<std::int32_t>& numbers, const QString& name) {
    LoadPreset(
        f,
        [&numbers](frmVelmoraq& g) { std::copy(numbers.begin(), numbers.end(), g.Daten.begin()); },
        name);
}

void menBearbeitenGuenstigeDaten_Click(frmVelmoraq& f) {
    LoadPreset(f, FillFavourable, QStringLiteral("Günstige Daten"));
}

void menBearbeitenUnGuenstigeDaten_Click(frmVelmoraq& f) {
    LoadPreset(f, FillUnfavourable, QStringLiteral("Ungünstige Daten"));
}

void menBearbeitenSchlechtesterFall_Click(frmVelmoraq& f) {
    LoadPreset(f, FillWorstCase, QStringLiteral("Schlechtester Fall"));
}

void menBearbeitenGleicheZahlen_Click(frmVelmoraq& f) {
    LoadPreset(f, FillStartNumbers, QStringLiteral("gleiche Zahlen"));
}
