// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StageView.h"

#include "app/frmVelmoraq.h"
#include "trace/ListingRows.h"

#include <algorithm>
#include <numeric>

using trace::ElementRowLabel;

namespace {

// The four columns of the listing, the code column first.
template <class Window> auto Columns(Window& f) {
    return std::array{&f.txtCode, &f.txtErg1, &f.txtErg2, &f.txtEbene};
}

// The label of the element row with this ElementRowLabel number, in a row of `cells` cells.
template <class Window> auto& LabelNumber(Window& f, int cells, int label) {
    if (label < ElementRowLabel::Tile(cells, 0))
        return f.lblElement[label];
    if (label < ElementRowLabel::Index(cells, 0))
        return f.lblTemp[label - ElementRowLabel::Tile(cells, 0)];
    if (label < ElementRowLabel::Pointer(cells, 0))
        return f.lblNr[label - ElementRowLabel::Index(cells, 0)];
    if (label < ElementRowLabel::Pivot(cells))
        return f.lblZeiger[label - ElementRowLabel::Pointer(cells, 0)];
    return f.lblMerk;
}

trace::LabelView ViewOf(const ui::Label& label) {
    return {label.Caption(), label.BackColor(), label.ForeColor(), label.Left(),
            label.Top(),     label.Width(),     label.Visible()};
}

// Each control is set only where it differs from the stage: most of a frame stays as it was.
void Show(ui::Label& label, const trace::LabelView& view) {
    if (label.Caption() != view.caption)
        label.SetCaption(view.caption);
    if (label.BackColor() != view.back)
        label.SetBackColor(view.back);
    if (label.ForeColor() != view.fore)
        label.SetForeColor(view.fore);
    if (label.Left() != view.left)
        label.SetLeft(view.left);
    if (label.Top() != view.top)
        label.SetTop(view.top);
    if (label.Visible() != view.visible)
        label.SetVisible(view.visible);
}

} // namespace

// The code column keeps the texts of the chosen language; each back colour before its fore
// colour.
void ShowListingRows(frmVelmoraq& f, const trace::Stage& stage) {
    const auto columns = Columns(f);
    // Row 0 is the header, not the run's.
    for (int z = 1; z < trace::ListingRowCount; ++z) {
        const trace::RowView& row = stage.rows[static_cast<std::size_t>(z)];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            auto& box = (*columns[c])[z];
            const auto column = static_cast<trace::RowColumn>(c);
            if (c > 0 && box.Text() != row.Text(column))
                box.SetText(row.Text(column));
            if (box.BackColor() != row.back[c])
                box.SetBackColor(row.back[c]);
            if (box.ForeColor() != row.fore[c])
                box.SetForeColor(row.fore[c]);
        }
    }
}

namespace {

// Bringing each label to the front, the backmost first, restores their order.
void ShowStacking(frmVelmoraq& f, int cells, const std::vector<int>& stacking) {
    if (f.shownStacking == stacking)
        return;
    for (int label : stacking)
        LabelNumber(f, cells, label).ZOrder(0);
    f.shownStacking = stacking;
}

// The stage has a label for each cell of the row; the window's cells beyond stay hidden.
void ShowElementRow(frmVelmoraq& f, const trace::Stage& stage) {
    const auto cells = static_cast<int>(stage.cells.size());
    for (int i = 0; i < cells; ++i)
        Show(f.lblElement[i], stage.cells[static_cast<std::size_t>(i)]);
    for (std::size_t i = 0; i < 2; ++i) {
        Show(f.lblTemp[static_cast<int>(i)], stage.tiles[i]);
        Show(f.lblZeiger[static_cast<int>(i)], stage.pointers[i]);
    }
    Show(f.lblMerk, stage.pivot);
    ShowStacking(f, cells, stage.stacking);
}

} // namespace

trace::Stage StageOfWindow(frmVelmoraq& f) {
    trace::Stage stage;
    const auto columns = Columns(f);
    for (int z = 0; z < trace::ListingRowCount; ++z) {
        trace::RowView& row = stage.rows[static_cast<std::size_t>(z)];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto& box = (*columns[c])[z];
            if (c > 0)
                row.Text(static_cast<trace::RowColumn>(c)) = box.Text();
            row.back[c] = box.BackColor();
            row.fore[c] = box.ForeColor();
        }
    }
    const int cells = f.NumberCount;
    for (int i = 0; i < cells; ++i)
        stage.cells.push_back(ViewOf(f.lblElement[i]));
    for (std::size_t i = 0; i < 2; ++i) {
        stage.tiles[i] = ViewOf(f.lblTemp[static_cast<int>(i)]);
        stage.pointers[i] = ViewOf(f.lblZeiger[static_cast<int>(i)]);
    }
    stage.pivot = ViewOf(f.lblMerk);
    stage.stacking.resize(static_cast<std::size_t>(ElementRowLabel::Count(cells)));
    std::iota(stage.stacking.begin(), stage.stacking.end(), 0);
    std::stable_sort(stage.stacking.begin(), stage.stacking.end(), [&f, cells](int a, int b) {
        return LabelNumber(f, cells, a).StackPosition() < LabelNumber(f, cells, b).StackPosition();
    });
    stage.test = f.lblTest.Caption();
    f.shownStacking = stage.stacking;
    stage.TauschZahl = f.TauschZahl;
    const auto numbers = RowNumbers(f);
    stage.Daten.assign(numbers.begin(), numbers.end());
    return stage;
}

void ShowStage(frmVelmoraq& f, const trace::Stage& stage) {
    ShowListingRows(f, stage);
    if (stage.Shown())
        ShowElementRow(f, stage);
    if (f.lblTest.Caption() != stage.test)
        f.lblTest.SetCaption(stage.test);
}

void ShowTestResult(frmVelmoraq& f, const QString& caption) {
    f.run.stage.test = caption;
    f.lblTest.SetCaption(caption);
}

void BlankListingValues(frmVelmoraq& f) {
    trace::BlankRows(f.run.stage, 1, f.LetzteZeile);
    ShowListingRows(f, f.run.stage);
}
