// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/WireSeries.h"

#include "app/RememberedSettings.h"
#include "data/Presets.h"
#include "data/RowSize.h"
#include "series/SeriesWindow.h"
#include "series/WorstPanel.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using F = frmVelmoraq;

namespace {

// The gap in pixels between the main window and the series window. Four gaps are also the offset
// used when the window is placed over the main window.
constexpr int Gap = 8;

// A place counts only if the whole rectangle lies inside the available area of a single screen.
bool OnAScreen(QRect frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().contains(frame);
    });
}

// Where the user left it, if that is still on a screen.
std::optional<QRect> RememberedPlace() {
    // Each of the four values must be present, and a width or height of 0 or less counts as no
    // place at all.
    const QRect place(remembered::SeriesLeft.Load(), remembered::SeriesTop.Load(),
                      remembered::SeriesWidth.Load(), remembered::SeriesHeight.Load());
    if (place.width() <= 0 || place.height() <= 0 || !OnAScreen(place))
        return std::nullopt;
    return place;
}

// Its wanted size as far as the screen allows, right of the main window where there is room,
// else over it, kept on the screen.
QRect FirstPlace(const frmVelmoraq& f, const series::SeriesWindow& window) {
    // The size is capped at 95 % of the screen the main window is on. The window goes to the right
    // of the main frame, or 32 px down and right of its top-left corner when it would not fit. It
    // is then clamped onto the screen. For example, a main frame ending at x = 800 puts the window
    // at x = 808 if it fits there.
    const QRect screen = f.screen()->availableGeometry();
    const QSize size = window.WantedSize().boundedTo(screen.size() * 0.95);
    const QRect main = f.frameGeometry();
    QPoint at(main.right() + Gap, main.top());
    if (at.x() + size.width() > screen.right())
        at = main.topLeft() + QPoint(4 * Gap, 4 * Gap);
    // std::clamp needs an upper bound not below the lower one; std::max keeps that true even when
    // the size equals the screen.
    at.setX(
        std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - size.width())));
    at.setY(
        std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - size.height())));
    return {at, size};
}

// Stores the frame position and the client size as the window reports them.
void RememberPlace(const series::SeriesWindow& window) {
    remembered::SeriesLeft.Save(window.x());
    remembered::SeriesTop.Save(window.y());
    remembered::SeriesWidth.Save(window.width());
    remembered::SeriesHeight.Save(window.height());
}

// Created once with the main window as parent and stored in f.frmVersuchsreihe, so later clicks
// reuse it.
series::SeriesWindow& MakeWindow(frmVelmoraq& f) {
    auto* window = new series::SeriesWindow(QThreadPool::globalInstance(), &f);
    // The window takes the current contrast at once and follows every later toggle of the menu
    // item.
    window->ShowHighContrast(f.menAnsichtHoherKontrast.Checked());
    QObject::connect(f.menAnsichtHoherKontrast.action(), &QAction::toggled, window,
                     &series::SeriesWindow::ShowHighContrast);
    QObject::connect(window, &series::SeriesWindow::PlaceSettled, window,
                     [window] { RememberPlace(*window); });
    series::WorstPanel& worst = window->Worst();
    // The take-over button works only while the main window is not running. It is updated now and
    // again whenever a run starts or finishes.
    const auto followRun = [&f, &worst] { worst.SetMainWindow(!f.run.Running); };
    followRun();
    QObject::connect(&f.run, &RunState::Started, &worst, followRun);
    QObject::connect(&f.run, &RunState::Finished, &worst, followRun);
    QObject::connect(&worst, &series::WorstPanel::TakeOver, &f,
                     [&f](const std::vector<std::int32_t>& numbers, const QString& name) {
                         TakeOverRow(f, numbers, name);
                     });
    f.frmVersuchsreihe = window;
    return *window;
}

} // namespace

MenuRows SeriesMenuRows() {
    return {{.item = &F::menUebenVersuchsreihe,
             .in = &F::menUeben,
             .name = u"menUebenVersuchsreihe"_s,
             .caption = u"Versuchs&reihe …"_s,
             .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_V},
             .helpId = 180,
             .click = Handler(menUebenVersuchsreihe_Click),
             .separatorBefore = true}};
}

// Checked again at the moment of taking over, because the run state or the row may have changed
// since the button was enabled. A row with fewer than FewestNumbers or more than MostNumbers
// numbers is ignored.
void TakeOverRow(frmVelmoraq& f, const std::vector<std::int32_t>& numbers, const QString& name) {
    const int n = int(numbers.size());
    if (f.run.Running || n < FewestNumbers || n > MostNumbers)
        return;
    LoadNumbers(f, numbers, name);
}

void menUebenVersuchsreihe_Click(frmVelmoraq& f) {
    // Creates the window on first use. A hidden window gets its remembered place, or else a first
    // place, before showing. A visible one keeps its place and is only raised and activated.
    series::SeriesWindow& window = f.frmVersuchsreihe ? *f.frmVersuchsreihe : MakeWindow(f);
    if (!window.isVisible()) {
        const QRect place = RememberedPlace().value_or(FirstPlace(f, window));
        window.resize(place.size());
        window.move(place.topLeft());
        window.show();
    }
    window.raise();
    window.activateWindow();
}
