// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Headless.h"
#include "app/Identity.h"
#include "app/frmVelmoraq.h"
#include "ui/Pacer.h"
#include "ui/Translations.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

namespace {

// Any one non-empty variable counts as a display; QT_QPA_PLATFORM counts as well because it
// chooses the Qt platform plugin itself.
bool DisplayIsSet() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Names the program for the desktop (window grouping, its entry and metadata) and for the
// places Qt derives from them.
void SetIdentity() {
    QApplication::setApplicationName(QString::fromUtf8(Identity::ApplicationName));
    QApplication::setApplicationVersion(QString::fromUtf8(Identity::Version));
    QApplication::setOrganizationName(QString::fromUtf8(Identity::OrganisationName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(Identity::DesktopId));
}

} // namespace

// Headless jobs are recognised before the display check, so they run without a display; only after
// that does a missing display end the program with status 1 and a hint on stderr.
int main(int argc, char* argv[]) {
    if (IsHeadlessJob(argc, argv))
        return RunHeadlessJob(argc, argv);
    if (!DisplayIsSet()) {
        std::fputs("velmoraq: Ohne Anzeige kann kein Fenster geöffnet werden; ohne Fenster "
                   "schreibt velmoraq Arbeitsblätter (velmoraq --help).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    SetIdentity();
    // Identity and style are set on the application before any window exists.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::LoadGermanTranslations();
    // This runs before the window is made, because the window's constructor already sizes itself
    // with ui::PixelsX and ui::PixelsY.
    ui::Screen::Init();

    // The window keeps a reference to the pacer, and the pacer is declared first, so it is
    // destroyed after the window.
    ui::Pacer pacer;
    frmVelmoraq window({QApplication::applicationDirPath(), &pacer});
    window.Form_Load();
    // The event loop's return value becomes the program's exit status.
    return QApplication::exec();
}
