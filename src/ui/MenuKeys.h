// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <vector>

class QWidget;

namespace ui {

class MenuItem;

// The keys of enabled menu items win over the window's focused control: a text box or a
// button with the focus does not take Space, the arrows or a letter for itself while an item
// with that key is enabled. A disabled item leaves its keys to the controls, and an open
// menu keeps its own keys.
class MenuKeys : public QObject {
    Q_OBJECT

public:
    MenuKeys(QWidget& window, std::vector<const MenuItem*> items);
    ~MenuKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Claims(const QKeyCombination& key) const;

    QWidget& window_;
    std::vector<const MenuItem*> items_;
};

} // namespace ui
