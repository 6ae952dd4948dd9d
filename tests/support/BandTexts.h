// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/frmVelmoraq.h"
#include "control/SteeringBand.h"

#include <QAccessible>
#include <QLabel>
#include <QStringList>

// The text of the label `name` in the steering band (a question's or the exercise's bar).
inline QString BandText(frmVelmoraq& f, const char* name) {
    return f.steering->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// What a screen reader was told, "object=name" for every change of an accessible name, while
// RecordNames is QAccessible's update handler.
inline QStringList Said;
inline void RecordNames(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged && event->object())
        Said.append(event->object()->objectName() + u'=' +
                    event->accessibleInterface()->text(QAccessible::Name));
}
