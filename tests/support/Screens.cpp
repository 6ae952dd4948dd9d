// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Screens.h"

#include <QApplication>
#include <QTest>

int RunOnScreen(QObject& test, const char* screenFile, int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=" VELMORAQ_SOURCE_DIR "/tests/support/") + screenFile);
    QApplication app(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
