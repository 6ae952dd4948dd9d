// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing/LanguageMenu.h"

#include "app/frmVelmoraq.h"
#include "listing/ProgramTextFile.h"
#include "listing/ShowPivotRow.h"
#include "ui/MessageBox.h"
#include "ui/ScrollingMenu.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;

namespace {

void ShowProblem(const QString& path, const QString& problem) {
    ui::MsgBox(QStringLiteral("Die Programmtext-Datei\n„%1“\nkann nicht geladen werden.\n\n%2\n\n"
                              "Der bisherige Programmtext bleibt stehen.")
                   .arg(QDir::toNativeSeparators(path), problem),
               ui::MsgIcon::Stop, QStringLiteral("Programmtext"));
}

// Reads the chosen language file anew; false, with the texts untouched, when it is unusable.
bool ShowLanguage(frmVelmoraq& f, int Index) {
    const LanguageListing language = ReadLanguageListing(f.SprachDateien[Index], f.LetzteZeile + 1);
    if (!language.problem.isEmpty()) {
        ShowProblem(f.SprachDateien[Index], language.problem);
        return false;
    }
    f.SprachNamen[Index] = language.name;
    f.PivotRowsOfLanguage = language.pivotRows;
    for (int i = 0; i <= f.LetzteZeile; ++i) {
        f.CodeZeilen[i] = language.rows[i];
        f.txtCode[i].SetText(f.CodeZeilen[i]);
    }
    return true;
}

void ShowBuiltInListing(frmVelmoraq& f) {
    for (int i = 0; i <= f.LetzteZeile; ++i)
        f.txtCode[i].SetText(f.ProgrammText[i]);
}

} // namespace

void menProgrammTextSprache_Click(frmVelmoraq& f, int Index) {
    if (Index != 0) {
        if (!ShowLanguage(f, Index))
            return;
    } else {
        ShowBuiltInListing(f);
    }
    f.txtCode[0].SetText(QStringLiteral("    Programmtext: ") + f.SprachNamen[Index]);
    for (int k = 0; k <= f.menProgrammTextSprache.UBound(); ++k)
        f.menProgrammTextSprache[k].SetChecked(false);
    f.menProgrammTextSprache[Index].SetChecked(true);
    ShowPivotRow(f);
}

// The start-up adds an item for each language file found.
MenuRows ListingMenuRows() {
    return {{.item = &frmVelmoraq::menProgrammText,
             .name = u"menProgrammText"_s,
             .caption = u"&Programmtext"_s,
             .kind = Row::Submenu},
            {.item = &frmVelmoraq::menProgrammTextSprache,
             .in = &frmVelmoraq::menProgrammText,
             .caption = u"Allgemein"_s,
             .click = menProgrammTextSprache_Click}};
}

void WireListing(frmVelmoraq& f) {
    // A folder may hold thousands of language files.
    ui::LetMenuScroll(f.menProgrammText);
}
