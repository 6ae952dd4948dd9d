// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/BandParts.h"

#include <QLabel>
#include <QPushButton>

namespace practice {

// Each band button is made the same way; the object name is how other code and its help can find
// it.
QPushButton* BandButton(const QString& name, const QString& caption, const QString& tip,
                        QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    // Fixed width from the caption, but stretched vertically to whatever height the band's layout
    // gives.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

QLabel* BandLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text, so a text containing '<' is never taken for rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace practice
