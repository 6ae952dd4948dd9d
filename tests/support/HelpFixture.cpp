// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/HelpFixture.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTextBrowser>

void CopyHelpFile(const QString& appPath) {
    QFile::copy(QStringLiteral(VELMORAQ_BUILD_DIR "/Velmoraq.HLP"),
                appPath + QStringLiteral("/Velmoraq.HLP"));
}

QList<QMainWindow*> HelpWindows() {
    QList<QMainWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HelpWindow"))
            windows.append(qobject_cast<QMainWindow*>(widget));
    return windows;
}

QString ShownTopic() {
    for (QMainWindow* window : HelpWindows())
        if (window->isVisible())
            return window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"))->documentTitle();
    return {};
}
