#include "view/Zoom.h"

#include "app/frmVelmoraq.h"
#include "ui/Presentation.h"
#include "ui/Twips.h"
#include "view/ViewSettings.h"

#include <QScreen>
#include <algorithm>

namespace {

struct StepItem {
    int percent;
    ui::MenuItem frmVelmoraq::*item;
};

constexpr StepItem StepItems[] = {{100, &frmVelmoraq::menAnsichtZoom100},
                                  {125, &frmVelmoraq::menAnsichtZoom125},
                                  {150, &frmVelmoraq::menAnsichtZoom150},
                                  {175, &frmVelmoraq::menAnsichtZoom175},
                                  {200, &frmVelmoraq::menAnsichtZoom200}};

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
    for (const auto& [percent, item] : StepItems) {
        const bool fits = Fits(f, percent / 100.0);
        (f.*item).SetEnabled(fits);
        (f.*item).SetChecked(percent == current);
        larger = larger || (fits && percent > current);
    }
    f.menAnsichtVergroessern.SetEnabled(larger);
    f.menAnsichtVerkleinern.SetEnabled(current > ZoomSteps.front());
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

void menAnsichtZoom_Click(frmVelmoraq& f, int percent) {
    if (!Fits(f, percent / 100.0))
        return;
    ShowZoomed(f, percent / 100.0);
    view::ZoomSetting.Save(percent);
}

void menAnsichtVergroessern_Click(frmVelmoraq& f) {
    const int current = CurrentPercent();
    for (int percent : ZoomSteps)
        if (percent > current && Fits(f, percent / 100.0))
            return menAnsichtZoom_Click(f, percent);
}

void menAnsichtVerkleinern_Click(frmVelmoraq& f) {
    const int current = CurrentPercent();
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < current)
            return menAnsichtZoom_Click(f, *step);
}

void menAnsichtNormalgroesse_Click(frmVelmoraq& f) {
    menAnsichtZoom_Click(f, 100);
}

void RestoreZoom(frmVelmoraq& f) {
    const int remembered = view::ZoomSetting.Load();
    int zoom = ZoomSteps.front();
    for (int percent : ZoomSteps)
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
    for (int percent : ZoomSteps) {
        const double candidate = percent / 100.0 / scale;
        if (candidate < 1.0 && Fits(f, candidate))
            zoom = std::max(zoom, candidate);
    }
    ShowZoomed(f, zoom);
    return true;
}
