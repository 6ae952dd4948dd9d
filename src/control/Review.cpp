#include "control/Review.h"

#include "app/frmVelmoraq.h"

#include <algorithm>
#include <numeric>

namespace {

// The four text columns of the listing, the code column first.
template <class Window> auto Columns(Window& f) {
    return std::array{&f.txtCode, &f.txtErg1, &f.txtErg2, &f.txtEbene};
}

// The labels of the element row that may lie over one another, in the order of
// Snapshot::stacking.
template <class Window> auto ElementRowLabels(Window& f) {
    std::vector<decltype(&f.lblMerk)> labels;
    for (auto* array : {&f.lblElement, &f.lblTemp, &f.lblNr, &f.lblZeiger})
        for (int i = 0; i < array->Count(); ++i)
            labels.push_back(&(*array)[i]);
    labels.push_back(&f.lblMerk);
    return labels;
}

trace::LabelView View(const ui::Label& label) {
    return {label.Caption(), label.BackColor(), label.ForeColor(),
            label.Left(),    label.Top(),       label.Visible()};
}

void Show(ui::Label& label, const trace::LabelView& view) {
    label.SetCaption(view.caption);
    label.SetBackColor(view.back);
    label.SetForeColor(view.fore);
    label.SetLeft(view.left);
    label.SetTop(view.top);
    label.SetVisible(view.visible);
}

// The code column keeps the texts of the chosen language.
void ShowRows(frmVelmoraq& f, const trace::Snapshot& s) {
    const auto columns = Columns(f);
    for (int z = 0; z < static_cast<int>(s.rows.size()); ++z) {
        const trace::RowView& row = s.rows[static_cast<std::size_t>(z)];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            auto& box = (*columns[c])[z];
            if (c > 0)
                box.SetText(row.texts[c]);
            box.SetBackColor(row.back[c]);
            box.SetForeColor(row.fore[c]);
        }
    }
}

void ShowElementRow(frmVelmoraq& f, const trace::Snapshot& s) {
    for (int i = 0; i <= 14; ++i)
        Show(f.lblElement[i], s.cells[static_cast<std::size_t>(i)]);
    for (int i = 0; i <= 1; ++i) {
        Show(f.lblTemp[i], s.tiles[static_cast<std::size_t>(i)]);
        Show(f.lblZeiger[i], s.pointers[static_cast<std::size_t>(i)]);
    }
    Show(f.lblMerk, s.pivot);
    // Bringing each label to the front, the backmost first, restores their order.
    const auto labels = ElementRowLabels(f);
    std::vector<std::size_t> backToFront(labels.size());
    std::iota(backToFront.begin(), backToFront.end(), 0);
    std::sort(backToFront.begin(), backToFront.end(),
              [&](std::size_t a, std::size_t b) { return s.stacking[a] < s.stacking[b]; });
    for (std::size_t i : backToFront)
        labels[i]->ZOrder(0);
}

void ShowSnapshot(frmVelmoraq& f, const trace::Snapshot& s) {
    ShowRows(f, s);
    ShowElementRow(f, s);
    f.lblTest.SetCaption(s.test);
}

// "&Testen" may be pressed in the past; its result belongs to the present.
void KeepTestResult(frmVelmoraq& f) {
    const auto& shown = f.run.Timeline[static_cast<std::size_t>(f.run.ShownMarking)];
    if (f.lblTest.Caption() != shown.test)
        f.run.Present->test = f.lblTest.Caption();
}

void ShowMarking(frmVelmoraq& f, int marking) {
    if (Reviewing(f))
        KeepTestResult(f);
    f.run.ShownMarking = marking;
    ShowSnapshot(f, f.run.Timeline[static_cast<std::size_t>(marking)]);
    emit f.run.Shown();
}

int LastMarking(const frmVelmoraq& f) {
    return static_cast<int>(f.run.Timeline.size()) - 1;
}

// From the present, the marking before it: the last one recorded, unless the window still
// shows exactly that marking.
int MarkingBeforePresent(const frmVelmoraq& f, const trace::Snapshot& present) {
    const int last = LastMarking(f);
    return last >= 0 && present.LooksLike(f.run.Timeline.back()) ? last - 1 : last;
}

} // namespace

trace::Snapshot Capture(const frmVelmoraq& f) {
    trace::Snapshot s;
    const auto columns = Columns(f);
    for (int z = 0; z < static_cast<int>(s.rows.size()); ++z) {
        trace::RowView& row = s.rows[static_cast<std::size_t>(z)];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto& box = (*columns[c])[z];
            row.texts[c] = box.Text();
            row.back[c] = box.BackColor();
            row.fore[c] = box.ForeColor();
        }
    }
    for (int i = 0; i <= 14; ++i)
        s.cells[static_cast<std::size_t>(i)] = View(f.lblElement[i]);
    for (int i = 0; i <= 1; ++i) {
        s.tiles[static_cast<std::size_t>(i)] = View(f.lblTemp[i]);
        s.pointers[static_cast<std::size_t>(i)] = View(f.lblZeiger[i]);
    }
    s.pivot = View(f.lblMerk);
    for (const ui::Label* label : ElementRowLabels(f))
        s.stacking.push_back(label->StackPosition());
    s.test = f.lblTest.Caption();
    s.TauschZahl = f.TauschZahl;
    s.calls = f.run.Calls;
    s.Daten = f.Daten;
    return s;
}

bool Reviewing(const frmVelmoraq& f) {
    return f.run.ShownMarking >= 0;
}

bool CanStepBack(const frmVelmoraq& f) {
    return Reviewing(f) ? f.run.ShownMarking > 0 : MarkingBeforePresent(f, Capture(f)) >= 0;
}

void menAblaufZurueck_Click(frmVelmoraq& f) {
    if (!f.run.Running || !f.pacer.Holding())
        return;
    if (Reviewing(f)) {
        if (f.run.ShownMarking > 0)
            ShowMarking(f, f.run.ShownMarking - 1);
        return;
    }
    trace::Snapshot present = Capture(f);
    const int target = MarkingBeforePresent(f, present);
    if (target < 0)
        return;
    f.run.Present = std::move(present);
    f.run.LastPastMarking = target;
    ShowMarking(f, target);
}

void StepForward(frmVelmoraq& f) {
    if (!Reviewing(f))
        return;
    if (f.run.ShownMarking >= f.run.LastPastMarking)
        ReturnToPresent(f);
    else
        ShowMarking(f, f.run.ShownMarking + 1);
}

void ReturnToPresent(frmVelmoraq& f) {
    if (!Reviewing(f))
        return;
    KeepTestResult(f);
    ShowSnapshot(f, *f.run.Present);
    f.run.Present.reset();
    f.run.ShownMarking = -1;
    f.run.LastPastMarking = -1;
    emit f.run.Shown();
}
