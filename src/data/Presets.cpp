// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/Presets.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "data/DataRow.h"
#include "data/NumberCount.h"
#include "data/Shuffle.h"
#include "experiment/WorstCase.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

void FillFavourable(frmVelmoraq& f) {
    const std::int32_t n = f.NumberCount;
    for (int i = 0; i < n; ++i)
        f.Daten[i] = 1000 + n - i;
}

void FillUnfavourable(frmVelmoraq& f) {
    const std::int32_t n = f.NumberCount;
    f.Daten[0] = 1000 + n;
    for (int i = 1; i < n; ++i)
        f.Daten[i] = 1000 + i;
    UmTauschen(f.Daten[0], f.Daten[(n - 1) / 2]);
}

// A fixed seed: the preset is the same row each time.
constexpr std::uint32_t WorstSeed = 1;

// Fifteen numbers take the row of old, on which the middle element is the largest or the
// smallest number of its range in every call; fewer take the row with the most comparisons
// that the search for the worst row finds, the deepest among equals.
void FillWorstCase(frmVelmoraq& f) {
    const std::vector<std::int32_t> row =
        experiment::WorstRowOf(trace::PivotRule::Middle, f.NumberCount, WorstSeed);
    std::copy(row.begin(), row.end(), f.Daten.begin());
}

// The row becomes as long as `numbers` and holds them.
template <typename Numbers> void FillRow(frmVelmoraq& f, const Numbers& numbers) {
    ApplyNumberCount(f, static_cast<int>(numbers.size()));
    std::copy(numbers.begin(), numbers.end(), f.Daten.begin());
}

// The help's worked example ("Ein Beispiel mit sieben Zahlen").
void FillHelpExample(frmVelmoraq& f) {
    constexpr std::array<std::int32_t, 7> Example = {6, 2, 9, 5, 1, 8, 3};
    FillRow(f, Example);
}

void FillStartNumbers(frmVelmoraq& f) {
    FillRow(f, f.run.StartNumbers);
}

// The presets that are built for any count, by the name the table of runs gives them.
struct CountedPreset {
    QString name;
    void (*fill)(frmVelmoraq&);
};
const std::array<CountedPreset, 3>& CountedPresets() {
    static const std::array<CountedPreset, 3> presets = {
        {{u"Günstige Daten"_s, FillFavourable},
         {u"Ungünstige Daten"_s, FillUnfavourable},
         {u"Schlechtester Fall"_s, FillWorstCase}}};
    return presets;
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

// The first numbers stay; each added place takes the smallest number from 1001 upward, or from
// the row's smallest upward when that is smaller, that the row does not hold yet. A row of the
// start-up grows back to 1001 to 1000 + n, the help's example by its missing 4.
void KeepFirstNumbers(frmVelmoraq& f, int before) {
    const int kept = std::min(before, f.NumberCount);
    const std::int32_t smallest =
        std::min(*std::min_element(f.Daten.begin(), f.Daten.begin() + kept), 1001);
    // At most fourteen numbers are held, so the search ends long before the top of the range.
    for (int i = kept; i < f.NumberCount; ++i) {
        std::int32_t number = smallest;
        while (std::find(f.Daten.begin(), f.Daten.begin() + i, number) != f.Daten.begin() + i)
            ++number;
        f.Daten[i] = number;
    }
}

} // namespace

void LoadNumbers(frmVelmoraq& f, const std::vector<std::int32_t>& numbers, const QString& name) {
    LoadPreset(
        f, [&numbers](frmVelmoraq& g) { FillRow(g, numbers); }, name);
}

void menBearbeitenGuenstigeDaten_Click(frmVelmoraq& f) {
    LoadPreset(f, FillFavourable, CountedPresets()[0].name);
}

void menBearbeitenUnGuenstigeDaten_Click(frmVelmoraq& f) {
    LoadPreset(f, FillUnfavourable, CountedPresets()[1].name);
}

void menBearbeitenSchlechtesterFall_Click(frmVelmoraq& f) {
    LoadPreset(f, FillWorstCase, CountedPresets()[2].name);
}

void menBearbeitenBeispiel_Click(frmVelmoraq& f) {
    LoadPreset(f, FillHelpExample, u"Beispiel aus der Hilfe"_s);
}

void menBearbeitenGleicheZahlen_Click(frmVelmoraq& f) {
    LoadPreset(f, FillStartNumbers, u"gleiche Zahlen"_s);
}

void LoadRowOfCount(frmVelmoraq& f, int count) {
    const int before = f.NumberCount;
    const auto preset =
        std::find_if(CountedPresets().begin(), CountedPresets().end(),
                     [&f](const CountedPreset& p) { return p.name == f.run.NumbersSource; });
    CloseTimeline(f);
    f.lblTest.SetCaption(QString());
    ApplyNumberCount(f, count);
    if (preset != CountedPresets().end())
        preset->fill(f);
    else
        KeepFirstNumbers(f, before);
    ShowFreshRow(f);
    BlankListingValues(f);
}
