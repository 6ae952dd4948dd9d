// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/ShowCalls.h"

#include "app/RememberedSettings.h"
#include "calls/CallsWindow.h"
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace {

// The frame a window manager draws around a window; the window "Aufrufe" gets one like the
// main window's, which is known before "Aufrufe" is first shown.
QSize Decoration(const frmVelmoraq& f) {
    return f.frameGeometry().size() - f.geometry().size();
}

// The larger of the two parts of `code` that leave `box` free: left of it, or above it.
QRect LargestFreeOf(QRect code, QRect box) {
    if (!code.intersects(box))
        return code;
    QRect left = code;
    left.setRight(box.left() - 1);
    QRect above = code;
    above.setBottom(box.top() - 1);
    const auto area = [](QRect r) { return r.isValid() ? qint64(r.width()) * r.height() : 0; };
    return area(left) >= area(above) ? left : above;
}

bool ClearOf(QRect window, const calls::MainAreas& main, QPoint mainAt) {
    return std::none_of(main.keepClear.begin(), main.keepClear.end(),
                        [&](QRect area) { return window.intersects(area.translated(mainAt)); });
}

bool OnAScreen(QRect window) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().contains(window);
    });
}

// The place of the window of its own, frame included: where it stands now, or where the user
// left it at an earlier start.
std::optional<QRect> KnownPlace(const frmVelmoraq& f) {
    const calls::CallsWindow& window = *f.frmAufrufe;
    if (window.isVisible() && window.isWindow())
        return window.frameGeometry();
    const int width = remembered::CallsWidth.Load();
    const int height = remembered::CallsHeight.Load();
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return QRect(QPoint(remembered::CallsLeft.Load(), remembered::CallsTop.Load()),
                 QSize(width, height) + Decoration(f));
}

void ShowPanel(frmVelmoraq& f, const calls::CallsPlace& place, const calls::MainAreas& main) {
    const bool below = place.fit == calls::Fit::PanelBelow;
    f.AddPanelRoom(below ? QSize(0, place.rect.height()) : QSize(place.rect.width(), 0),
                   place.mainAt);
    const QPoint at = below ? QPoint(0, main.client.height()) : QPoint(main.client.width(), 0);
    f.frmAufrufe->ShowAsPanel(f.centralWidget(), QRect(at, place.rect.size()));
}

void ShowWindow(frmVelmoraq& f, QRect frame) {
    f.RemovePanelRoom();
    f.frmAufrufe->ShowAsWindow(frame.topLeft(), frame.size() - Decoration(f));
}

} // namespace

calls::MainAreas MainAreasOf(const frmVelmoraq& f) {
    const QWidget* client = f.centralWidget();
    const QPoint clientAt = f.geometry().topLeft() - f.frameGeometry().topLeft() + client->pos();
    const QSize decoration = Decoration(f);
    const int designed = ui::PixelsY(f.Height());
    const QSize frame = f.Width() > 0
                            ? QSize(ui::PixelsX(f.Width()),
                                    designed + f.BandShortfall(designed - decoration.height()))
                            : f.frameGeometry().size() - f.PanelRoom();
    const auto inFrame = [&](const ui::Control& control) {
        return control.widget()->geometry().translated(clientAt);
    };
    QRect columns;
    for (int z = 0; z <= f.LetzteZeile; ++z)
        columns |= inFrame(f.txtErg1[z]) | inFrame(f.txtErg2[z]) | inFrame(f.txtEbene[z]);
    QRect buttons;
    for (const ui::Control* control :
         std::initializer_list<const ui::Control*>{&f.cmdWeiter, &f.chkFreigabe, &f.cmdNeu,
                                                   &f.cmdSort, &f.cmdTest, &f.lblTest, &f.cmdEnde})
        buttons |= inFrame(*control);
    const QRect singleStep = inFrame(f.chkEinzel);
    const QRect code(inFrame(f.txtCode[1]).topLeft(),
                     inFrame(f.txtCode[f.LetzteZeile]).bottomRight());
    return {.frame = frame,
            .client = QRect(clientAt, QSize(frame.width() - decoration.width(),
                                            frame.height() - decoration.height() - client->y())),
            .keepClear = {columns, buttons, singleStep},
            .mayCover = LargestFreeOf(code, singleStep)};
}

void ShowCalls(frmVelmoraq& f) {
    calls::CallsWindow& window = *f.frmAufrufe;
    const calls::MainAreas main = MainAreasOf(f);
    const QPoint mainAt = f.PlaceWithoutPanel();
    if (const auto known = KnownPlace(f);
        known && OnAScreen(*known) && ClearOf(*known, main, mainAt))
        return ShowWindow(f, *known);
    const QSize decoration = Decoration(f);
    const calls::CallsPlace place =
        calls::PlaceCalls(window.WantedSize() + decoration, window.LeastSize() + decoration, mainAt,
                          main, f.screen()->availableGeometry());
    if (place.fit == calls::Fit::PanelBelow || place.fit == calls::Fit::PanelRight)
        return ShowPanel(f, place, main);
    ShowWindow(f, place.rect);
}

void HideCalls(frmVelmoraq& f) {
    f.frmAufrufe->hide();
    f.RemovePanelRoom();
}

void RememberCallsPlace(const frmVelmoraq& f) {
    const calls::CallsWindow& window = *f.frmAufrufe;
    if (!window.isWindow())
        return;
    remembered::CallsLeft.Save(window.x());
    remembered::CallsTop.Save(window.y());
    remembered::CallsWidth.Save(window.width());
    remembered::CallsHeight.Save(window.height());
}
