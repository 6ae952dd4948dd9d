#include "trace/PastTexts.h"

#include "app/frmVelmoraq.h"
#include "ui/Colour.h"

namespace {

ui::TextBox& Box(frmVelmoraq& f, trace::Column column, int z) {
    switch (column) {
    case trace::Column::Erg1:
        return f.txtErg1[z];
    case trace::Column::Erg2:
        return f.txtErg2[z];
    case trace::Column::Ebene:
        break;
    }
    return f.txtEbene[z];
}

trace::Author Now(const frmVelmoraq& f) {
    const trace::CallTree& calls = f.run.Calls;
    const int current = calls.Current();
    return {current, current < 0 ? 0 : calls.Nodes()[current].passes};
}

// Only grey is ever changed back: with the switch off, the colours stay as the run set them.
void ShowAsPast(ui::TextBox& box, bool past) {
    if (past)
        box.SetForeColor(ui::Grey);
    else if (box.ForeColor() == ui::Grey)
        box.SetForeColor(ui::Black);
}

} // namespace

namespace trace {

bool IsPast(Author written, Author now) {
    return written.call != now.call || (written.pass > 0 && written.pass < now.pass);
}

} // namespace trace

void NoteWritten(frmVelmoraq& f, trace::Column column, int z) {
    f.run.Past.written[z][static_cast<int>(column)] = Now(f);
    ShowAsPast(Box(f, column, z), false);
}

void MarkPastTexts(frmVelmoraq& f) {
    f.run.Past.now = Now(f);
    RepaintPastTexts(f);
}

void RepaintPastTexts(frmVelmoraq& f) {
    const trace::PastTexts& past = f.run.Past;
    for (int z = 1; z <= f.LetzteZeile; ++z) {
        if (f.txtCode[z].BackColor() == ui::Yellow)
            continue;
        for (auto column : {trace::Column::Erg1, trace::Column::Erg2, trace::Column::Ebene}) {
            const trace::Author written = past.written[z][static_cast<int>(column)];
            ShowAsPast(Box(f, column, z), past.dim && trace::IsPast(written, past.now));
        }
    }
}
