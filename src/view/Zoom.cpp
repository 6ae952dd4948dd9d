// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/Zoom.h"

#include "app/RememberedSettings.h"
#include "ui/Presentation.h"
#include "ui/Twips.h"

#include <QScreen>
#include <algorithm>

namespace {

bool Fits(const frmVelmoraq& f, double zoom) {
    const QRect area = f.screen()->availableGeometry();
    return ui::Round(f.Width() * zoom / ui::Screen::TwipsPerPixelX) <= area.width() &&
           ui::Round(f.Height() * zoom / ui::Screen::TwipsPerPixelY) <= area.height();
}

int CurrentPercent() {
    return ui::Round(ui::Screen::Zoom * 100);
}

void UpdateZoomItems(frmVelmoraq& f) {
    const int current = CurrentPercent();
    bool larger = false;
    for (const auto& [percent, item] : ZoomSteps) {
        const bool fits = Fits(f, percent / 100.0);
        (f.*item).SetEnabled(fits);
        (f.*item).SetChecked(percent == current);
        larger = larger || (fits && percent > current);
    }
    f.menAnsichtVergroessern.SetEnabled(larger);
    f.menAnsichtVerkleinern.SetEnabled(current > ZoomSteps.front().percent);
    f.menAnsichtNormalgroesse.SetEnabled(Fits(f, 1.0));
}

// The window keeps its centre where it can and stays inside the screen's available area.
void ShowZoomed(frmVelmoraq& f, double zoom) {
    const QPoint centre = f.frameGeometry().center();
    ui::SetZoom(zoom);
    const QRect area = f.screen()->availableGeometry();
    QRect frame = f.frameGeometry();
    frame.moveCenter(centre);
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    f.move(frame.topLeft());
    UpdateZoomItems(f);
}

} // namespace

std::vector<int> ZoomPercents() {
    std::vector<int> percents;
    for (const auto& [percent, item] : ZoomSteps)
        percents.push_back(percent);
    return percents;
}

void menAnsichtZoom_Click(frmVelmoraq& f, int percent) {
    if (!Fits(f, percent / 100.0))
        return;
    ShowZoomed(f, percent / 100.0);
    remembered::Zoom.Save(percent);
}

void menAnsichtVergroessern_Click(frmVelmoraq& f) {
    const int current = CurrentPercent();
    for (const auto& [percent, item] : ZoomSteps)
        if (percent > current && Fits(f, percent / 100.0))
            return menAnsichtZoom_Click(f, percent);
}

void menAnsichtVerkleinern_Click(frmVelmoraq& f) {
    const int current = CurrentPercent();
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (step->percent < current)
            return menAnsichtZoom_Click(f, step->percent);
}

void menAnsichtNormalgroesse_Click(frmVelmoraq& f) {
    menAnsichtZoom_Click(f, 100);
}

void RestoreZoom(frmVelmoraq& f) {
    const int remembered = remembered::Zoom.Load();
    int zoom = ZoomSteps.front().percent;
    for (const auto& [percent, item] : ZoomSteps)
        if (percent <= remembered && Fits(f, percent / 100.0))
            zoom = percent;
    ui::SetZoom(zoom / 100.0);
    UpdateZoomItems(f);
}

// The steps count in the device's own pixels here: at 1 / scale the window shows exactly
// the design's pixels, at 1.25 / scale a quarter more, and so on.
bool ZoomToFitScaledScreen(frmVelmoraq& f) {
    if (ui::Screen::DevicePixelWidth() < 1024)
        return false;
    const double scale = f.screen()->devicePixelRatio();
    double zoom = 1.0 / scale;
    for (const auto& [percent, item] : ZoomSteps) {
        const double candidate = percent / 100.0 / scale;
        if (candidate < 1.0 && Fits(f, candidate))
            zoom = std::max(zoom, candidate);
    }
    ShowZoomed(f, zoom);
    return true;
}
