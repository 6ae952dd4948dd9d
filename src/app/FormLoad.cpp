// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BuiltInListing.h"
#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "data/NumberCount.h"
#include "data/Shuffle.h"
#include "help/AppHelpFile.h"
#include "listing/ShowPivotRow.h"
#include "listing/SprachDateienSuchen.h"
#include "trace/ListingRows.h"
#include "ui/App.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"
#include "view/WireView.h"
#include "view/Zoom.h"

using ui::Round;

namespace {

// One pixel across and one pixel down, in twips.
double OnePixelAcross() {
    return ui::Screen::TwipsPerPixelX;
}
double OnePixelDown() {
    return ui::Screen::TwipsPerPixelY;
}

QString RowName(int row, const QString& column) {
    return QStringLiteral("Zeile %1, %2").arg(row).arg(column);
}

void NameRow(frmVelmoraq& f, int i) {
    f.txtCode[i].SetAccessibleName(RowName(i, QStringLiteral("Programmtext")));
    f.txtErg1[i].SetAccessibleName(RowName(i, QStringLiteral("Werte 1")));
    f.txtErg2[i].SetAccessibleName(RowName(i, QStringLiteral("Werte 2")));
    f.txtEbene[i].SetAccessibleName(RowName(i, QStringLiteral("Meldung")));
}

// The value and message columns follow the code column, one pixel apart; the
// message column ends where "E&xit" ends.
void LayOutHeaderColumns(frmVelmoraq& f) {
    f.txtErg1[0].SetLeft(f.txtCode[0].Left() + f.txtCode[0].Width() + OnePixelAcross());
    f.txtErg2[0].SetLeft(f.txtErg1[0].Left() + f.txtErg1[0].Width() + OnePixelAcross());
    f.txtEbene[0].SetLeft(f.txtErg2[0].Left() + f.txtErg2[0].Width() + OnePixelAcross());
    f.txtEbene[0].SetWidth(f.cmdEnde.Left() + f.cmdEnde.Width() - f.txtEbene[0].Left());
}

// Rows 1 to LetzteZeile, edge to edge below the designed header position. In the tab
// order they follow the last designed control, row by row, so Tab reaches every designed
// control before the long run of listing rows.
void LoadListingRows(frmVelmoraq& f) {
    QWidget* tabPredecessor = f.txtTOP.widget();
    for (int i = 1; i <= f.LetzteZeile; ++i) {
        f.txtCode.Load(i);
        f.txtErg1.Load(i);
        f.txtErg2.Load(i);
        f.txtEbene.Load(i);
        f.chkStop.Load(i);
        const std::initializer_list<ui::Control*> row = {
            &f.txtCode[i], &f.txtErg1[i], &f.txtErg2[i], &f.txtEbene[i], &f.chkStop[i]};
        for (ui::Control* c : row) {
            c->SetVisible(true);
            QWidget::setTabOrder(tabPredecessor, c->widget());
            tabPredecessor = c->widget();
        }
        const double top = f.txtCode[i - 1].Top() + f.txtCode[i - 1].Height();
        for (ui::Control* c : row)
            c->SetTop(top);
        f.txtCode[i].SetText(f.ProgrammText[i]);
        NameRow(f, i);
    }
}

// Cell 0 is the model of the others: the swap tiles and edit box 0 lie on it, hidden.
void PrepareFirstCell(frmVelmoraq& f) {
    f.lblTemp[0].SetTop(f.lblElement[0].Top());
    f.lblTemp[1].SetTop(f.lblElement[0].Top());
    f.NrAbstand = Round(f.lblElement[0].Left() - f.lblNr[0].Left());
    f.lblTemp[0].SetVisible(false);
    f.lblTemp[1].SetVisible(false);
    f.txtElement[0].SetVisible(false);
    f.txtElement[0].SetLeft(f.lblElement[0].Left());
    f.txtElement[0].SetTop(f.lblElement[0].Top());
}

// Each cell three pixels and an index label's width after the previous one.
void LoadElementRow(frmVelmoraq& f) {
    for (int i = 1; i <= 14; ++i) {
        f.lblElement.Load(i);
        f.lblNr.Load(i);
        f.txtElement.Load(i);
        f.lblElement[i].SetVisible(true);
        f.lblNr[i].SetVisible(true);
        f.lblElement[i].SetLeft(f.lblElement[i - 1].Left() + f.lblElement[i - 1].Width() +
                                3 * OnePixelAcross() + f.NrAbstand);
        f.txtElement[i].SetLeft(f.lblElement[i].Left());
        f.txtElement[i].SetTop(f.lblElement[i].Top());
        f.txtElement[i].SetAccessibleName(QStringLiteral("Zahl %1").arg(i + 1));
        // Tab leads from one edit box to the next, as the numbers are typed.
        QWidget::setTabOrder(f.txtElement[i - 1].widget(), f.txtElement[i].widget());
        f.lblNr[i].SetLeft(f.lblElement[i].Left() - f.NrAbstand);
        f.lblNr[i].SetCaption(QString::number(i + 1));
    }
}

// The buttons stand 10 pixels below the last listing row.
void LayOutButtonRow(frmVelmoraq& f) {
    const auto& last = f.txtCode[f.LetzteZeile];
    f.cmdWeiter.SetTop(last.Top() + last.Height() + 10 * OnePixelDown());
    const double top = f.cmdWeiter.Top();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.chkFreigabe, &f.cmdNeu, &f.cmdSort,
                                                              &f.cmdTest, &f.cmdEnde, &f.lblTest})
        c->SetTop(top);
}

// The steering band three pixels below the buttons.
void LayOutSteeringBand(frmVelmoraq& f) {
    f.fraSteuerung.SetTop(f.cmdWeiter.Top() + f.cmdWeiter.Height() + 3 * OnePixelDown());
}

// The white copy one pixel up and left of the black one gives a raised look.
void LayOutCopyright(frmVelmoraq& f) {
    f.lblId[0].SetCaption(ui::App::LegalCopyright());
    f.lblId[0].SetTop(f.cmdWeiter.Top() + f.cmdWeiter.Height() - f.lblId[0].Height());
    f.lblId[1].SetCaption(ui::App::LegalCopyright());
    f.lblId[1].SetLeft(f.lblId[0].Left() - OnePixelAcross());
    f.lblId[1].SetTop(f.lblId[0].Top() - OnePixelDown());
}

// Geometry of the animated swap.
void SetSwapGeometry(frmVelmoraq& f) {
    f.ZeileOben = Round(f.lblElement[0].Top());
    f.HubOben = Round(f.ZeileOben - f.lblElement[0].Height() - 3 * OnePixelDown());
    f.SchrittHoch = Round(-OnePixelDown());
    f.SchrittRunter = -f.SchrittHoch;
    f.SchrittRechts = Round(OnePixelAcross());
}

// True when the screen is wide enough, at the system's scale or at a smaller zoom of the
// window's own; otherwise says so and ends.
bool ScreenWideEnough(frmVelmoraq& f) {
    const int width = Round(ui::Screen::Width()) / Round(ui::Screen::TwipsPerPixelX);
    if (width >= 1024 || ZoomToFitScaledScreen(f))
        return true;
    ui::MsgBox(
        QStringLiteral("Die Bildschirm-Auflösung ist\r\ndann doch etwas zu klein!\r\nSchade!"),
        ui::MsgIcon::Stop, QStringLiteral("Fehler"));
    ui::App::End();
    return false;
}

// "Einzelschritt" stands at the right end of the code column in row 24, the first row of
// Tausche, in front of the row.
void PlaceSingleStepBox(frmVelmoraq& f) {
    f.chkEinzel.SetLeft(f.txtCode[0].Left() + f.txtCode[0].Width() - f.chkEinzel.Width());
    f.chkEinzel.SetTop(f.txtErg1[24].Top());
    f.chkEinzel.ZOrder(0);
}

void LayOutHeaderRow(frmVelmoraq& f) {
    f.txtCode[0].SetText(QStringLiteral("    Programmtext: Allgemein"));
    f.txtErg1[0].SetText(QStringLiteral("   Werte"));
    f.txtErg2[0].SetText(QStringLiteral("   Werte"));
    f.txtEbene[0].SetText(QStringLiteral("   Meldungen"));
    for (auto* column : {&f.txtCode, &f.txtErg1, &f.txtErg2, &f.txtEbene})
        (*column)[0].SetFontBold(true);
    for (auto* column : {&f.txtCode, &f.txtErg1, &f.txtErg2, &f.txtEbene})
        (*column)[0].SetTop((*column)[1].Top() - (*column)[0].Height() - OnePixelDown());
}

} // namespace

// Start-up up to the shuffle. Without files the help file and the program-text files are
// left alone, so an unseen window changes nothing outside itself.
void frmVelmoraq::Load(Files files) {
    FarbeAusserhalb = 13619151;
    setWindowTitle(
        QStringLiteral("Velmoraq Version %1.%2").arg(ui::App::Major).arg(ui::App::Minor));
    lblTemp[1].SetBackColor(FarbeAusserhalb);
    EinzelModus = false;
    chkEinzel.SetValue(0);
    if (files == WithFiles)
        UseHelpFileOfAppFolder(*this);

    ProgrammText = BuiltInListing();
    LetzteZeile = static_cast<std::int32_t>(ProgrammText.size()) - 1;
    CodeZeilen = QStringList(LetzteZeile + 1, QString());

    NameRow(*this, 0);
    txtElement[0].SetAccessibleName(QStringLiteral("Zahl 1"));
    LayOutHeaderColumns(*this);
    LoadListingRows(*this);
    for (int i = 0; i <= LetzteZeile; ++i)
        if (ProgrammText[i].isEmpty())
            chkStop[i].SetVisible(false);

    if (files == WithFiles)
        SprachDateienSuchen(*this);
    menProgrammTextSprache[0].SetChecked(true);
    ShowPivotRow(*this);
    cmdWeiter.SetEnabled(false);

    PrepareFirstCell(*this);
    LoadElementRow(*this);
    LayOutButtonRow(*this);
    LayOutSteeringBand(*this);
    LayOutCopyright(*this);

    SetHeight(cmdWeiter.Top() + cmdWeiter.Height() + 55 * OnePixelDown());
    // The designed formula adds the last cell's height, not its width; the window's width
    // depends on it, so it stays.
    SetWidth(lblElement[14].Left() + lblElement[14].Height() + 4 * lblNr[0].Left() +
             5 * OnePixelAcross());
    SetSwapGeometry(*this);

    // The row as long as in the last session: 1001 to 1000 + n, then shuffled.
    RestoreNumberCount(*this);
    for (int i = 0; i < NumberCount; ++i)
        Daten[i] = 1001 + i;
    // The stage describes the window from the start; a run changes it from there.
    run.stage = StageOfWindow(*this);
    Neu(*this);
}

void frmVelmoraq::Form_Load() {
    Load(WithFiles);
    StartView(*this);
    ShowCentred();
    if (!ScreenWideEnough(*this))
        return;

    PlaceSingleStepBox(*this);
    LayOutHeaderRow(*this);
    PlaceMarkers(*this);
    txtTOP.SetTop(txtCode[0].Top());
    txtTOP.SetLeft(txtCode[0].Left() - txtTOP.Width() - OnePixelAcross());
    cmdNeu.SetFocus();
}

void frmVelmoraq::LoadUnseen() {
    Load(WithoutFiles);
}
