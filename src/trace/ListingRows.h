#pragma once

#include <QString>
#include <cstdint>

class frmVelmoraq;
namespace ui {
class Label;
}

// Writers of the value and message columns of one listing row.
void Meldung(frmVelmoraq& f, int z, const QString& t);
// The value writers ignore the empty text: a cell is blanked with " ".
void Wert1(frmVelmoraq& f, int z, const QString& t);
void Wert2(frmVelmoraq& f, int z, const QString& t);
// Blanks the value and message columns of rows first..last.
void LoescheZeilen(frmVelmoraq& f, int first, int last);

// The prefix, the 1-based position, " : " and the value at that position.
QString ZeigerWert(const frmVelmoraq& f, const QString& prefix, std::int32_t p);
// Centres `erstes` horizontally over `zweites`, with whole-twip halves of both widths.
void Mittig(ui::Label& erstes, const ui::Label& zweites);
