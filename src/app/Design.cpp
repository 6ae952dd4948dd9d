// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Design.h"

#include "app/frmVelmoraq.h"
#include "ui/Colour.h"

#include <QWidget>

namespace {

using ui::Red;
using ui::White;
using ui::Yellow;

// Each font pairs a point size with a bold flag, as the names pair them; the bold variant uses the
// same size as its plain one.
const ui::FontSpec Small{8.25, false};
const ui::FontSpec SmallBold{8.25, true};
const ui::FontSpec Medium{9.75, false};
const ui::FontSpec MediumBold{9.75, true};
const ui::FontSpec Large{12, false};
const ui::FontSpec LargeBold{12, true};

// Lays out the header cell of one listing column at top 1740 with height 255, locked and
// borderless; LayOutHeaderColumns later recomputes the left edges of the columns after the code
// column, and LayOutHeaderRow moves every header up against row 1.
void ListingColumn(ui::TextBox& box, double left, double width, std::int32_t back, int helpId) {
    box.Move(left, 1740, width, 255);
    box.SetFont(Medium);
    box.SetLocked(true);
    box.SetBorder(false);
    box.SetBackColor(back);
    box.SetWhatsThisHelpID(helpId);
}

// Every button shares top 9780 and height 375; LayOutButtonRow later moves them all below the last
// listing row.
void Button(ui::CommandButton& button, const QString& caption, double left, double width,
            int helpId) {
    button.SetCaption(caption);
    button.Move(left, 9780, width, 375);
    button.SetFont(Medium);
    button.SetWhatsThisHelpID(helpId);
}

// Lays out a bordered, centred label in small bold type.
void Marker(ui::Label& label, const QString& caption, double left, double top, double width,
            double height, std::int32_t back, std::int32_t fore, int helpId) {
    label.SetCaption(caption);
    label.Move(left, top, width, height);
    label.SetBackColor(back);
    label.SetForeColor(fore);
    label.SetFont(SmallBold);
    label.SetBorder(true);
    label.SetAlignment(ui::Align::Center);
    label.SetWhatsThisHelpID(helpId);
}

// A swap tile has the same 720 by 360 size and "9999" caption as an element cell, so it can cover
// one; PrepareFirstCell moves its top onto cell 0 and hides it.
void SwapTile(ui::Label& tile, double left, std::int32_t back) {
    tile.SetCaption(QStringLiteral("9999"));
    tile.Move(left, 750, 720, 360);
    tile.SetBackColor(back);
    tile.SetForeColor(White);
    tile.SetFont(LargeBold);
    tile.SetAlignment(ui::Align::Center);
    tile.SetWhatsThisHelpID(80);
}

// A transparent label in medium bold; LayOutCopyright later sets its caption and position.
void CopyrightLabel(ui::Label& label, double top, std::int32_t fore) {
    label.Move(180, top, 2970, 240);
    label.SetTransparent(true);
    label.SetForeColor(fore);
    label.SetFont(MediumBold);
    label.SetWhatsThisHelpID(50);
}

void DesignListing(frmVelmoraq& f) {
    f.txtTOP.SetText(QStringLiteral("Stopps"));
    ListingColumn(f.txtTOP, 240, 765, White, 10);
    // This must follow ListingColumn, which sets the font to Medium; in the other order the bold
    // would be lost.
    f.txtTOP.SetFont(MediumBold);
    f.txtTOP.SetAccessibleName(QStringLiteral("Stopps"));

    // Only the code column's left edge and width survive start-up: LayOutHeaderColumns places the
    // other three columns one pixel apart from its right edge.
    ListingColumn(f.txtCode[0], 1050, 7605, White, 10);
    ListingColumn(f.txtErg1[0], 8610, 1725, White, 30);
    ListingColumn(f.txtErg2[0], 10620, 1725, ui::WindowBackground, 30);
    ListingColumn(f.txtEbene[0], 12390, 2535, ui::WindowBackground, 40);

    // Box 0 is the one the listing rows' stop boxes are loaded from, one per row, by
    // LoadListingRows.
    auto& stop = f.chkStop[0];
    stop.Move(60, 1740, 975, 255);
    stop.SetBackColor(ui::ActiveBorder);
    stop.SetForeColor(Red);
    stop.SetFont(MediumBold);
    stop.SetBoxRight(true);
    stop.SetWhatsThisHelpID(20);

    f.chkEinzel.SetCaption(QStringLiteral("Einzelschritt"));
    f.chkEinzel.Move(6840, 1740, 1635, 255);
    f.chkEinzel.SetBackColor(White);
    f.chkEinzel.SetForeColor(Red);
    f.chkEinzel.SetFont(MediumBold);
    // Load sets this back to 0 and EinzelModus to false, and PlaceSingleStepBox moves the box to
    // row 24.
    f.chkEinzel.SetValue(1);
}

void DesignElementRow(frmVelmoraq& f) {
    // Cell 0 is the one cells 1 to 14 are loaded from and placed after, by LoadElementRow.
    auto& cell = f.lblElement[0];
    cell.SetCaption(QStringLiteral("9999"));
    cell.Move(360, 480, 720, 360);
    cell.SetBackColor(White);
    cell.SetFont(Large);
    cell.SetBorder(true);
    cell.SetAlignment(ui::Align::Center);
    cell.SetWhatsThisHelpID(80);

    auto& edit = f.txtElement[0];
    edit.SetText(QStringLiteral("9999"));
    edit.Move(360, 120, 720, 420);
    edit.SetBackColor(0x00FFFFC0);
    edit.SetForeColor(0x00C00000);
    edit.SetFont(Large);
    edit.SetAlignment(ui::Align::Center);
    // Four characters, matching the four-digit "9999" the cells are laid out for.
    edit.SetMaxLength(4);

    // The index label's left edge of 150 against the cell's 360 gives NrAbstand = 360 - 150 = 210
    // twips in PrepareFirstCell.
    auto& number = f.lblNr[0];
    number.SetCaption(QStringLiteral("1"));
    number.Move(150, 480, 180, 195);
    number.SetTransparent(true);
    number.SetAlignment(ui::Align::Right);
    number.SetWhatsThisHelpID(80);

    // lblZeiger[1] is used only after this call adds a second designed element.
    f.lblZeiger.AddDesigned();
    // "unten" spans 330 to 1230 and "oben" starts at 1230, so the two markers abut at the same
    // top.
    Marker(f.lblZeiger[0], QStringLiteral("unten"), 330, 900, 900, 285, Red, Yellow, 90);
    Marker(f.lblZeiger[1], QStringLiteral("oben"), 1230, 900, 900, 285, Red, Yellow, 90);
    Marker(f.lblMerk, QStringLiteral("Mitte"), 90, 1200, 720, 480, 0x00FF0000, 0x00FFFF80, 100);

    f.lblTemp.AddDesigned();
    // The tiles differ only in left edge and back colour; Load replaces tile 1's back colour with
    // FarbeAusserhalb.
    SwapTile(f.lblTemp[0], 3150, 0x00808080);
    SwapTile(f.lblTemp[1], 2580, 0x00404040);
}

void DesignButtonRow(frmVelmoraq& f) {
    // The "&" marks the access key, so "E&xit" answers to Alt+X.
    Button(f.cmdWeiter, QStringLiteral("&Weiter"), 3360, 1515, 110);
    Button(f.cmdNeu, QStringLiteral("&Neu erzeugen"), 7020, 1515, 60);
    Button(f.cmdSort, QStringLiteral("&Sortieren"), 8580, 1275, 70);
    Button(f.cmdTest, QStringLiteral("&Testen"), 10020, 1515, 92);
    Button(f.cmdEnde, QStringLiteral("E&xit"), 13350, 1515, 93);

    f.chkFreigabe.SetCaption(QStringLiteral("&Eingabe freigeben"));
    // The checkbox fills the gap between "&Weiter", which ends at 3360 + 1515 = 4875, and "&Neu
    // erzeugen" at 7020: it spans 4980 to 6915.
    f.chkFreigabe.Move(4980, 9780, 1935, 375);
    f.chkFreigabe.SetFont(Medium);
    f.chkFreigabe.SetWhatsThisHelpID(91);

    // The label spans 11580 to 12855, between "&Testen" and "E&xit" at 13350.
    f.lblTest.Move(11580, 9780, 1275, 255);
    f.lblTest.SetBorder(true);

    f.lblId.AddDesigned();
    CopyrightLabel(f.lblId[0], 9900, ui::ButtonText);
    CopyrightLabel(f.lblId[1], 9840, White);
}

// Below the button row, from the copyright's left edge to the right edge of "E&xit"; the top
// follows the button row at start-up.
void DesignSteeringBand(frmVelmoraq& f) {
    // The right edge 14865 is 13350 + 1515, where "E&xit" ends; the width is therefore 14865 - 180
    // = 14685.
    f.fraSteuerung.Move(180, 10215, 14865 - 180, 390);
    f.fraSteuerung.SetBackColor(ui::ActiveBorder);
    f.fraSteuerung.SetForeColor(ui::ButtonText);
    f.fraSteuerung.SetFont(Medium);
}

// Focus moves in the designed order; the controls not named here follow.
void DesignTabOrder(frmVelmoraq& f) {
    // Fourteen widgets, chained pairwise by thirteen setTabOrder calls; txtTOP must stay last
    // because LoadListingRows starts the listing rows' chain from it.
    QWidget* order[] = {f.cmdNeu.widget(),        f.cmdSort.widget(),     f.cmdTest.widget(),
                        f.cmdEnde.widget(),       f.txtErg1[0].widget(),  f.txtErg2[0].widget(),
                        f.txtEbene[0].widget(),   f.chkStop[0].widget(),  f.cmdWeiter.widget(),
                        f.txtElement[0].widget(), f.chkFreigabe.widget(), f.chkEinzel.widget(),
                        f.txtCode[0].widget(),    f.txtTOP.widget()};
    // Starting at 1 pairs each widget with the one before it.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Gives these ten controls their object names.
void NameControls(frmVelmoraq& f) {
    const std::pair<ui::Control*, const char*> controls[] = {
        {&f.txtTOP, "txtTOP"},       {&f.chkEinzel, "chkEinzel"}, {&f.chkFreigabe, "chkFreigabe"},
        {&f.cmdWeiter, "cmdWeiter"}, {&f.cmdEnde, "cmdEnde"},     {&f.cmdTest, "cmdTest"},
        {&f.cmdSort, "cmdSort"},     {&f.cmdNeu, "cmdNeu"},       {&f.lblMerk, "lblMerk"},
        {&f.lblTest, "lblTest"}};
    for (const auto& [control, name] : controls)
        control->SetName(QString::fromLatin1(name));
}

} // namespace

// Load reads these designed geometries, such as txtCode[0]'s left and width and lblElement[0]'s
// top, to place everything else.
void DesignControls(frmVelmoraq& f) {
    NameControls(f);
    DesignListing(f);
    DesignElementRow(f);
    DesignButtonRow(f);
    DesignSteeringBand(f);
    DesignTabOrder(f);
}
