// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmVelmoraq.h"

#include "app/Design.h"
#include "app/Shutdown.h"
#include "calls/CallsWindow.h"
#include "calls/WireCalls.h"
#include "control/RunControl.h"
#include "control/SortRun.h"
#include "control/SteeringBand.h"
#include "control/WireControl.h"
#include "control/WireTrace.h"
#include "data/NumberCount.h"
#include "data/WireData.h"
#include "exercise/WireExercise.h"
#include "help/WireHelp.h"
#include "listing/LanguageMenu.h"
#include "practice/WirePractice.h"
#include "series/WireSeries.h"
#include "sheet/WireSheets.h"
#include "ui/Colour.h"
#include "ui/Presentation.h"
#include "ui/Twips.h"
#include "view/DimPast.h"
#include "view/WireView.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

frmVelmoraq::frmVelmoraq(const WindowSettings& settings)
    : AppPath(settings.AppPath), pacer(*settings.pacer), client(new QWidget(this)),
      frmAufrufe(new calls::CallsWindow(run, this)), steering(new SteeringBand(client)),
      fraSteuerung(steering) {
    Design();
    MakeMenus();
    DesignControls(*this);
    Wire();
}

void frmVelmoraq::Design() {
    // The icon lives in the program library's resources.
    Q_INIT_RESOURCE(velmoraq);
    setObjectName(QStringLiteral("frmVelmoraq"));
    setWindowTitle(QStringLiteral("Velmoraq"));
    setWindowIcon(QIcon(QStringLiteral(":/velmoraq.svg")));
    // Fixed border with a What's-This button, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    setCentralWidget(client);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(ui::ActiveBorder));
    client->setPalette(palette);
}

// The menu bar in its order; each subsystem's table makes its items.
void frmVelmoraq::MakeMenus() {
    for (const auto& rows :
         {SheetMenuRows(), ShutdownMenuRows(), DataMenuRows(), NumberCountMenuRows(),
          ViewMenuRows(), ListingMenuRows(), RunMenuRows(), CallsMenuRows(), DimMenuRows(),
          PracticeMenuRows(), ExerciseMenuRows(), SeriesMenuRows(), HelpMenuRows()})
        MakeMenuItems(*this, rows);
    setFixedSize(ui::PixelsX(14970), ui::PixelsY(10215) + menuBar()->sizeHint().height());
}

void frmVelmoraq::Wire() {
    // Esc presses the cancel button "E&xit" anywhere in the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { cmdEnde.Press(); });
    WireShutdown(*this);
    WireData(*this);
    WireListing(*this);
    WireTrace(*this);
    WireHelp(*this);
    WireSheets(*this);
    WireControl(*this);
    WireCalls(*this);
    WirePractice(*this);
    WireExercise(*this);
    connect(&ui::Presentation::Instance(), &ui::Presentation::ZoomChanged, this, [this] {
        ApplyMenuZoom();
        ApplyOuterSize();
    });
}

frmVelmoraq::~frmVelmoraq() {
    FinishRunNow(*this);
}

double frmVelmoraq::Width() const {
    return outerWidth_;
}
double frmVelmoraq::Height() const {
    return outerHeight_;
}

void frmVelmoraq::SetWidth(double twips) {
    outerWidth_ = twips;
    ApplyOuterSize();
}

void frmVelmoraq::SetHeight(double twips) {
    outerHeight_ = twips;
    ApplyOuterSize();
}

void frmVelmoraq::AddPanelRoom(QSize room, QPoint at) {
    if (panelRoom_.isNull())
        placeBeforePanel_ = pos();
    panelRoom_ = room;
    ApplyOuterSize();
    move(at);
}

void frmVelmoraq::RemovePanelRoom() {
    if (panelRoom_.isNull())
        return;
    const QPoint back = PlaceWithoutPanel();
    panelRoom_ = QSize(0, 0);
    ApplyOuterSize();
    move(back);
}

// A zoom while the panel was there may have grown the window: the place before the panel is
// kept on the screen.
QPoint frmVelmoraq::PlaceWithoutPanel() const {
    if (panelRoom_.isNull())
        return pos();
    const QRect area = screen()->availableGeometry();
    const QSize outer(ui::PixelsX(Width()), ui::PixelsY(Height()));
    return {
        std::max(area.left(), std::min(placeBeforePanel_.x(), area.right() + 1 - outer.width())),
        std::max(area.top(), std::min(placeBeforePanel_.y(), area.bottom() + 1 - outer.height()))};
}

// The outer size includes the frame a window manager draws; without one the window
// itself gets the whole size. A docked panel adds its room.
void frmVelmoraq::ApplyOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    const int width = outerWidth_ > 0
                          ? ui::PixelsX(outerWidth_) - frame.width() + panelRoom_.width()
                          : this->width();
    const int designed = ui::PixelsY(outerHeight_) - frame.height();
    const int height = outerHeight_ > 0 ? designed + BandShortfall(designed) + panelRoom_.height()
                                        : this->height();
    setFixedSize(width, height);
}

// The designed height leaves room below the buttons for the steering band only without a
// frame; a frame's title bar takes that room, and the window grows by what the band lacks,
// with three pixels below it as above it.
int frmVelmoraq::BandShortfall(int height) const {
    const int margin = ui::PixelsY(3 * ui::Screen::TwipsPerPixelY);
    const int bandBottom = menuBar()->sizeHint().height() + fraSteuerung.widget()->y() +
                           fraSteuerung.widget()->height() + margin;
    return std::max(0, bandBottom - height);
}

void frmVelmoraq::ApplyMenuZoom() {
    menuBar()->setFont(ui::ZoomedFont(menuBar()));
    for (QMenu* menu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->setFont(ui::ZoomedFont(menu));
}

// The outer rectangle, frame included, in the middle of the screen.
void frmVelmoraq::Centre() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int outerHeight = std::max(ui::PixelsY(Height()), frameGeometry().height());
    move(screen.x() + (screen.width() - ui::PixelsX(Width())) / 2,
         screen.y() + (screen.height() - outerHeight) / 2);
}

void frmVelmoraq::ShowCentred() {
    Centre();
    show();
}

// A window manager tells the size of its frame only after the window is mapped; the
// window learns it with the next move or resize. Then the outer size and the centring
// are applied anew, once for each new frame, so a window the user moved stays put.
void frmVelmoraq::FollowFrame() {
    const QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame == appliedFrame_)
        return;
    appliedFrame_ = frame;
    ApplyOuterSize();
    Centre();
}

void frmVelmoraq::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ApplyOuterSize();
}

void frmVelmoraq::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FollowFrame();
}

void frmVelmoraq::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FollowFrame();
}

void frmVelmoraq::closeEvent(QCloseEvent* event) {
    int cancel = 1;
    Form_QueryUnload(*this, cancel, 0);
    if (cancel)
        event->ignore();
}
