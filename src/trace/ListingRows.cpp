#include "trace/ListingRows.h"

#include "app/frmVelmoraq.h"
#include "trace/PastTexts.h"
#include "ui/Colour.h"
#include "ui/Twips.h"
#include "view/Accessibility.h"

using ui::Black;
using ui::Red;
using ui::White;
using ui::Yellow;

namespace {

// Marks or unmarks the four text columns of row z, each back colour before its fore colour.
void ColourRow(frmVelmoraq& f, int z, std::int32_t back, std::int32_t fore) {
    for (auto* column : {&f.txtCode, &f.txtErg1, &f.txtErg2, &f.txtEbene}) {
        (*column)[z].SetBackColor(back);
        (*column)[z].SetForeColor(fore);
    }
}

} // namespace

void Meldung(frmVelmoraq& f, int z, const QString& t) {
    f.txtEbene[z].SetText(t);
    NoteWritten(f, trace::Column::Ebene, z);
}

void Wert1(frmVelmoraq& f, int z, const QString& t) {
    if (t.isEmpty())
        return;
    f.txtErg1[z].SetText(t);
    NoteWritten(f, trace::Column::Erg1, z);
}

void Wert2(frmVelmoraq& f, int z, const QString& t) {
    if (t.isEmpty())
        return;
    f.txtErg2[z].SetText(t);
    NoteWritten(f, trace::Column::Erg2, z);
}

void LoescheZeilen(frmVelmoraq& f, int first, int last) {
    const QString blank = QStringLiteral(" ");
    for (int z = first; z <= last; ++z) {
        Wert1(f, z, blank);
        Wert2(f, z, blank);
        Meldung(f, z, blank);
    }
}

QString ZeigerWert(const frmVelmoraq& f, const QString& prefix, std::int32_t p) {
    return prefix + QString::number(p + 1) + QStringLiteral(" : ") + QString::number(f.Daten[p]);
}

void Mittig(ui::Label& erstes, const ui::Label& zweites) {
    erstes.SetLeft(zweites.Left() + ui::Round(zweites.Width()) / 2 - ui::Round(erstes.Width()) / 2);
}

QCoro::Task<> Markiere(frmVelmoraq& f, int z, QString Erg1, QString Erg2) {
    ColourRow(f, z, Yellow, Red);
    Wert1(f, z, Erg1);
    Wert2(f, z, Erg2);
    AnnounceMarkedRow(f, z);
    MarkPastTexts(f);
    emit f.run.Marked(z);
    // A run finishing to the end ignores its stops.
    if (f.chkStop[z].Value() == 1 && !f.pacer.Hurrying()) {
        f.Halt = true;
        f.cmdWeiter.SetEnabled(true);
    }
    co_await f.pacer.UntilReleased(f.Halt);
    co_await f.pacer.Pump();
    // Read after the wait, so "Einzelschritt" changed at a stop counts for this pause.
    if (f.EinzelModus || z <= 23)
        co_await f.pacer.Sleep(800);
    ColourRow(f, z, White, Black);
}

// The handlers below need no pump of their own: they return to the event loop at once,
// and a released run resumes from there, after the handler.

void chkStop_Click(frmVelmoraq& f, int Index) {
    auto& box = f.chkStop[Index];
    if (box.Value() != 0) {
        box.SetCaption(QStringLiteral("Stopp"));
        return;
    }
    f.Halt = false;
    box.SetCaption(QString());
    // Nothing waits any more, so there is nothing for "&Weiter" to do.
    f.cmdWeiter.SetEnabled(false);
    f.pacer.Wake();
}

void cmdWeiter_Click(frmVelmoraq& f) {
    f.Halt = false;
    f.pacer.Wake();
    f.cmdWeiter.SetEnabled(false);
}

void chkEinzel_Click(frmVelmoraq& f) {
    f.EinzelModus = f.chkEinzel.Value() == 1;
}
