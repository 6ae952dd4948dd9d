// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// A control array has one set of handlers for all its items, whenever they are set.
#include "ui/ControlArray.h"
#include "ui/Controls.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>

class ControlArrayTest : public QObject {
    Q_OBJECT

private slots:
    // Items loaded before and after the handler is set all call it with their index.
    void oneHandlerServesEveryItem() {
        QWidget parent;
        ui::ControlArray<ui::CheckBox> boxes{QStringLiteral("chk"),
                                             std::make_unique<ui::CheckBox>(&parent)};
        boxes.Load(1);
        QList<int> clicked;
        boxes.Click = [&](int index) { clicked << index; };
        boxes.Load(2);
        for (int i : {2, 0, 1})
            boxes[i].SetValue(1);
        QCOMPARE(clicked, (QList<int>{2, 0, 1}));
    }

    // A handler replaced later is the one every item calls.
    void replacedHandlerReachesLoadedItems() {
        QWidget parent;
        ui::ControlArray<ui::TextBox> boxes{QStringLiteral("txt"),
                                            std::make_unique<ui::TextBox>(&parent)};
        boxes.Change = [](int) { QFAIL("the first handler was replaced"); };
        boxes.Load(1);
        int changed = -1;
        boxes.Change = [&](int index) { changed = index; };
        boxes[1].SetText(QStringLiteral("1003"));
        QCOMPARE(changed, 1);
    }

    void menuItemsShareTheArrayHandler() {
        QMenu menu;
        ui::ControlArray<ui::MenuItem> items{
            QStringLiteral("men"), std::make_unique<ui::MenuItem>(&menu, QStringLiteral("A"))};
        items.Load(1);
        items.Load(2);
        int chosen = -1;
        items.Click = [&](int index) { chosen = index; };
        items[2].action()->trigger();
        QCOMPARE(chosen, 2);
    }
};

QTEST_MAIN(ControlArrayTest)
#include "test_control_array.moc"
