// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/WorksheetMenu.h"

#include "app/frmVelmoraq.h"
#include "sheet/Pages.h"
#include "sheet/SaveLocation.h"
#include "sheet/SheetOptionsBar.h"
#include "sheet/Worksheet.h"
#include "sheet/WorksheetPages.h"
#include "sheet/WriteFile.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/PrintPreview.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString SheetTitle = u"Arbeitsblatt Quicksort"_s;

QString LanguageOnShow(const frmVelmoraq& f) {
    for (int k = 0; k <= f.menProgrammTextSprache.UBound(); ++k)
        if (f.menProgrammTextSprache[k].Checked())
            return f.SprachNamen.value(k, u"Allgemein"_s);
    return u"Allgemein"_s;
}

void SaveAsPdf(const sheet::Worksheet& worksheet) {
    const QString path =
        ui::SaveFileName(u"Arbeitsblatt als PDF speichern"_s,
                         sheet::SuggestedSavePath(u"Arbeitsblatt.pdf"_s), {u"PDF-Datei (*.pdf)"_s});
    if (path.isEmpty())
        return;
    sheet::RememberSaveFolder(path);
    if (const QString problem = sheet::WriteWorksheetPdf(path, worksheet); !problem.isEmpty())
        ui::MsgBox(sheet::CannotWriteMessage(path, problem), ui::MsgIcon::Stop, SheetTitle);
}

// The window's sheet, or the sheet of a seed with the window's listing and pivot rule, as
// the preview's options ask for it.
sheet::Worksheet ChosenSheet(const sheet::Worksheet& ofWindow, const sheet::PreviewChoice& choice) {
    sheet::Worksheet sheet =
        choice.row ? sheet::MakeSeededWorksheet(*choice.row, ofWindow.language, ofWindow.listing,
                                                true, ofWindow.calls.Rule())
                   : ofWindow;
    sheet.extent = choice.extent;
    sheet.withSolution = choice.withSolution;
    return sheet;
}

} // namespace

sheet::Worksheet WorksheetOf(const frmVelmoraq& f) {
    QStringList listing;
    for (int i = 0; i <= f.LetzteZeile; ++i)
        listing.append(f.txtCode[i].Text());
    const std::span<const std::int32_t> numbers =
        f.run.Running ? std::span<const std::int32_t>(f.run.StartNumbers) : RowNumbers(f);
    // A run's own rule and seed; otherwise the rule chosen now, with a fresh seed for "Zufällig".
    if (f.run.Running)
        return sheet::MakeWorksheet(numbers, LanguageOnShow(f), listing, true,
                                    f.run.stage.calls.Rule(), f.run.stage.calls.Seed());
    return sheet::MakeWorksheet(numbers, LanguageOnShow(f), listing, true, f.Pivot,
                                trace::SeedFor(f.Pivot));
}

void menDateiArbeitsblatt_Click(frmVelmoraq& f) {
    const sheet::Worksheet ofWindow = WorksheetOf(f);
    sheet::Worksheet worksheet = ofWindow;
    ui::PrintPreview(
        &f, SheetTitle, sheet::WorksheetPageLayout(),
        [&worksheet](QPagedPaintDevice& device) { sheet::PaintWorksheet(device, worksheet); },
        [&worksheet] { SaveAsPdf(worksheet); },
        [&](const std::function<void()>& repaint) {
            auto* bar = new sheet::SheetOptionsBar;
            QObject::connect(bar, &sheet::SheetOptionsBar::Changed, bar, [&, bar, repaint] {
                if (const auto choice = bar->Choice()) {
                    worksheet = ChosenSheet(ofWindow, *choice);
                    repaint();
                }
            });
            return bar;
        });
}
