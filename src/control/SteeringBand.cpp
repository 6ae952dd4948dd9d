// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/SteeringBand.h"

#include "ui/Controls.h"
#include "ui/TimelineSlider.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The help topic of the band, for F1 and What's-This.
constexpr int HelpTopic = 150;

// The caption is taken by value, and every '&' is dropped: "&Pause" becomes "Pause".
QString WithoutMnemonic(QString caption) {
    return caption.remove(u'&');
}

// "Schritt zurück (Pfeil links, Bild auf)": the item's caption and every key that chooses it.
QString ToolTipOf(const QAction& action) {
    // Each shortcut of the action is written in the platform's native text and joined after the
    // caption, inside parentheses.
    QStringList keys;
    for (const QKeySequence& key : action.shortcuts())
        keys.append(key.toString(QKeySequence::NativeText));
    return WithoutMnemonic(action.text()) + u" ("_s + keys.join(u", "_s) + u')';
}

QIcon IconOf(QStyle::StandardPixmap pixmap) {
    return QApplication::style()->standardIcon(pixmap);
}

// The button shows the item's state: its caption as name and tip, enabled with it; "&Pause"
// and "&Fortsetzen" each have their own picture.
void Follow(QToolButton& button, const QAction& action) {
    // Follow runs once when the band is connected and again on every changed signal of the action,
    // so the button stays in step with its item.
    button.setEnabled(action.isEnabled());
    button.setAccessibleName(WithoutMnemonic(action.text()));
    button.setToolTip(ToolTipOf(action));
    // The comparison uses the caption with its mnemonic. Only the pause item switches between
    // these two captions, so the other buttons keep the icon the constructor gave them.
    if (action.text() == u"&Pause"_s)
        button.setIcon(IconOf(QStyle::SP_MediaPause));
    else if (action.text() == u"&Fortsetzen"_s)
        button.setIcon(IconOf(QStyle::SP_MediaPlay));
}

// The row is parented to the stack here; the constructor adds it as a page once it is filled.
QWidget* SteeringRow(QStackedWidget* pages) {
    auto* row = new QWidget(pages);
    row->setObjectName(u"fraSteuerzeile"_s);
    return row;
}

} // namespace

SteeringBand::SteeringBand(QWidget* parent)
    : QWidget(parent), timeline(new ui::TimelineSlider(this)), status(new QLabel(this)),
      pages(new QStackedWidget(this)), rightEnd(new QWidget(this)) {
    setObjectName(u"fraSteuerung"_s);
    setAccessibleName(u"Steuerleiste"_s);
    // The names, the icons and buttons_ share one order (back, pause, next, end), and Steer takes
    // its items in the same order, so index i joins all four.
    const char* const names[] = {"cmdSchrittZurueck", "cmdPause", "cmdNaechsterSchritt",
                                 "cmdBisZumEnde"};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaSeekBackward, QStyle::SP_MediaPause,
                                            QStyle::SP_MediaSeekForward,
                                            QStyle::SP_MediaSkipForward};
    QWidget* row = SteeringRow(pages);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QToolButton(row);
        buttons_[i]->setObjectName(QString::fromLatin1(names[i]));
        buttons_[i]->setIcon(IconOf(icons[i]));
        buttons_[i]->setAutoRaise(false);
        // A fixed width and an expanding height let the buttons fill the band's height without
        // taking width from the timeline.
        buttons_[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        layout->addWidget(buttons_[i]);
    }
    // The slider is created with the band as its parent and then moved into the row, where the
    // row's layout places it.
    timeline->setParent(row);
    timeline->setObjectName(u"sldZeitleiste"_s);
    timeline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    timeline->setAccessibleName(u"Zeitleiste"_s);
    timeline->setToolTip(u"Zeitleiste: Pos1 erster Schritt, Ende Gegenwart"_s);
    layout->addSpacing(6);
    // Stretch 1 gives the timeline all the spare width of the row.
    layout->addWidget(timeline, 1);
    status->setParent(row);
    status->setObjectName(u"lblStatus"_s);
    QFont bold;
    bold.setBold(true);
    // A default QFont with bold set makes the status text bold.
    status->setFont(bold);
    layout->addSpacing(6);
    layout->addWidget(status);
    pages->addWidget(row);

    auto* band = new QHBoxLayout(this);
    band->setContentsMargins(0, 0, 0, 0);
    // The page stack stretches, while the right end keeps its natural width.
    band->addWidget(pages, 1);
    band->addWidget(rightEnd);
    // Empty until a bar puts its scores there.
    new QHBoxLayout(rightEnd);
    rightEnd->layout()->setContentsMargins(0, 0, 0, 0);
    // The right end stays hidden until something is put into it.
    rightEnd->hide();

    // FitZoom needs the buttons and the status label, so it runs only after they exist.
    FitZoom();
    setProperty("WhatsThisHelpID", HelpTopic);
    // The topic is set on every child that exists at this point, so F1 finds it over any part of
    // the band.
    for (QWidget* child : findChildren<QWidget*>())
        child->setProperty("WhatsThisHelpID", HelpTopic);
}

void SteeringBand::Steer(ui::MenuItem& back, ui::MenuItem& pause, ui::MenuItem& next,
                         ui::MenuItem& end) {
    // The items are in the same order as buttons_, so button i triggers item i.
    const std::array<ui::MenuItem*, 4> items = {&back, &pause, &next, &end};
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* action = items[i]->action();
        QToolButton* button = buttons_[i];
        // A click triggers the action itself, so the button runs the same handler as the menu item
        // and its keys.
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        // The button is the context of this connection, so the connection ends when the button is
        // destroyed.
        connect(action, &QAction::changed, button, [button, action] { Follow(*button, *action); });
        Follow(*button, *action);
    }
}

void SteeringBand::ShowStatus(const QString& text) {
    // The text is set only when it changes, so repeated calls with the same status leave the label
    // as it is.
    if (status->text() != text)
        status->setText(text);
}

// The pictures grow with the text, and the longest status fits at every zoom, so the timeline
// keeps its length while the status changes.
void SteeringBand::FitZoom() {
    // The icon side follows the font's line height: a font 16 pixels high gives 16 by 16 icons.
    const int side = fontMetrics().height();
    for (QToolButton* button : buttons_)
        button->setIconSize(QSize(side, side));
    // The width is measured on a sample status with three-digit counts, so statuses up to that
    // length do not resize the label.
    status->setMinimumWidth(
        status->fontMetrics().horizontalAdvance(u"Rückblick: Schritt 888 von 888"_s));
}

void SteeringBand::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The base class handles the event first; a font change, such as a zoom, then resizes the
    // icons and the status width.
    if (event->type() == QEvent::FontChange)
        FitZoom();
}
