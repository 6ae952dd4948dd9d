// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// How a run of the program ended and what it printed.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// The user nobody may not reach the build folder (a clone in a private home folder): it runs
// a copy of the program, with the files beside it, in a folder under the temporary folder that
// everyone can enter. Empty when the copy cannot be made.
QString BinaryForNobody();

// The program as built, as a shell starts it for a class: no platform chosen, no display unless
// `display` names one. Run as root, `asOrdinaryUser` drops to the user nobody, for whom the
// file system's permissions hold.
Outcome Run(const QStringList& arguments, bool asOrdinaryUser = false, const QString& display = {});
