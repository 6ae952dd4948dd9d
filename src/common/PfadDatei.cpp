// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/PfadDatei.h"

#include <QDir>

QString PfadDatei(const QString& ordner, const QString& datei) {
    const QChar separator = QDir::separator();
    return ordner.endsWith(separator) ? ordner + datei : ordner + separator + datei;
}
