// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace practice {

// A button of a learner's bar in the steering band: it never takes the focus, so the keys stay
// with the activity, and it is as high as the band.
QPushButton* BandButton(const QString& name, const QString& caption, const QString& tip,
                        QWidget* parent);
// A label of plain text in the band.
QLabel* BandLabel(const QString& name, QWidget* parent);

} // namespace practice
