#pragma once

#include <QString>
#include <cstdint>
#include <qcoro/qcorotask.h>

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

// Highlights row z, writes Erg1 and Erg2 into its value columns (an empty text keeps the
// column), waits while a stop on the row holds the run, pauses, and makes the row plain again.
// The texts are taken by value: the marking outlives the caller's expression.
QCoro::Task<> Markiere(frmVelmoraq& f, int z, QString Erg1, QString Erg2);

// The stop protocol: one Halt flag for all rows, released by "&Weiter" or by unchecking
// any stop box.
void chkStop_Click(frmVelmoraq& f, int Index);
void cmdWeiter_Click(frmVelmoraq& f);
void chkEinzel_Click(frmVelmoraq& f);

// The prefix, the 1-based position, " : " and the value at that position.
QString ZeigerWert(const frmVelmoraq& f, const QString& prefix, std::int32_t p);
// Centres `erstes` horizontally over `zweites`, with whole-twip halves of both widths.
void Mittig(ui::Label& erstes, const ui::Label& zweites);
