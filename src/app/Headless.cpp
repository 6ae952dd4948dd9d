// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Headless.h"

#include "sheet/CommandLine.h"

#include <QByteArrayList>
#include <QGuiApplication>
#include <vector>

namespace {

// The toolkit's options that only shape the window, with and without a value.
const QByteArrayList WindowOptionsWithValue = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "geometry",
                                               "qwindowtitle",
                                               "title",
                                               "qwindowicon",
                                               "icon",
                                               "session",
                                               "display",
                                               "name",
                                               "style",
                                               "stylesheet"};
// These options take no value, so only the argument itself is skipped.
const QByteArrayList WindowOptions = {"reverse", "widgetcount", "nograb",
                                      "dograb",  "sync",        "testability"};

// "-style" and "--style" both name the option "style".
QByteArray OptionName(const QByteArray& argument) {
    // A leading "--" or "-" is stripped; any other argument yields an empty name, which neither
    // list holds, so a plain argument such as a worksheet path makes a job.
    if (argument.startsWith("--"))
        return argument.mid(2);
    return argument.startsWith('-') ? argument.mid(1) : QByteArray();
}

// Ignores every message it receives.
void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

bool IsHeadlessJob(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        // The name stops at "=", so "--style=fusion" and "-style" both give "style".
        const QByteArray name = OptionName(argv[i]).split('=').constFirst();
        const bool valueGiven = QByteArray(argv[i]).contains('=');
        // With no "=", the following argument is consumed as the value; a value option standing
        // last has none, falls through and makes the call a job.
        if (WindowOptionsWithValue.contains(name) && (valueGiven || ++i < argc))
            continue;
        if (!WindowOptions.contains(name))
            return true;
    }
    // Only window options were given, so the window starts.
    return false;
}

int RunHeadlessJob(int argc, char* argv[]) {
    // Installed before QGuiApplication is created, so the messages it emits while starting are
    // dropped as well.
    qInstallMessageHandler(DropMessage);
    // The offscreen platform, whatever DISPLAY, QT_QPA_PLATFORM or a -platform option says.
    char platformOption[] = "-platform";
    // Mutable arrays, because the argument vector holds non-const char pointers.
    char offscreen[] = "offscreen";
    std::vector<char*> arguments{argv[0], platformOption, offscreen};
    for (int i = 1; i < argc; ++i) {
        // A separate -platform and the argument after it are skipped, so the offscreen choice
        // stands alone.
        if (OptionName(argv[i]) == "platform")
            ++i;
        else
            arguments.push_back(argv[i]);
    }
    // The count excludes the terminating null pointer added next, keeping argv[argc] null.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // A job makes no widget: the worksheet's solution comes from the engine alone.
    QGuiApplication app(count, arguments.data());
    // QGuiApplication::arguments() no longer holds the options Qt consumed itself.
    return sheet::RunCommandLine(QGuiApplication::arguments());
}
