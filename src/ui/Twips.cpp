// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

double Screen::TwipsPerPixelX = 15.0;
double Screen::TwipsPerPixelY = 15.0;
double Screen::Zoom = 1.0;

void Screen::Init() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        TwipsPerPixelX = 1440.0 / screen->logicalDotsPerInchX();
        TwipsPerPixelY = 1440.0 / screen->logicalDotsPerInchY();
    }
}

double Screen::Width() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * TwipsPerPixelX : 0.0;
}

int Screen::DevicePixelWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? Round(screen->geometry().width() * screen->devicePixelRatio()) : 0;
}

} // namespace ui
