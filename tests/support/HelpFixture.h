// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class QMainWindow;

// Copies the built help file into an application folder (a TestWindow's prepare step).
void CopyHelpFile(const QString& appPath);
// The help windows that exist, shown or not.
QList<QMainWindow*> HelpWindows();
// The title of the page in the shown help window, empty when none is shown.
QString ShownTopic();
