// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/ActionBar.h"

#include "control/SteeringBand.h"
#include "practice/BandParts.h"
#include "practice/QuestionBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace Qt::Literals::StringLiterals;

namespace exercise {

namespace {

// The help topic "Selbst sortieren", for F1 and What's-This.
constexpr int HelpTopic = 170;

} // namespace

// The initialiser list follows the member declaration order. actions starts empty and is filled in
// the body. score and seed are parented to the band's right end rather than to this page, so they
// sit outside the stacked pages.
ActionBar::ActionBar(SteeringBand& band)
    : QWidget(band.pages), text(practice::BandLabel(u"lblSelbst"_s, this)),
      take(practice::BandButton(u"cmdPivotNehmen"_s, u"Pivot nehmen (Eingabe)"_s, {}, this)),
      actions{}, check(practice::BandButton(u"cmdPruefen"_s, u"Prüfen (P)"_s, {}, this)),
      solution(practice::BandButton(u"cmdLoesungZeigen"_s, u"Lösung zeigen (L)"_s, {}, this)),
      newNumbers(practice::BandButton(u"cmdNeueZahlen"_s, u"Neue Zahlen (Z)"_s, {}, this)),
      score(practice::BandLabel(u"lblSelbstSortiert"_s, band.rightEnd)),
      seed(practice::BandLabel(u"lblStartwert"_s, band.rightEnd)), band_(band) {
    setObjectName(u"fraSelbst"_s);
    setAccessibleName(u"Selbst sortieren"_s);
    QFont bold;
    bold.setBold(true);
    text->setFont(bold);
    for (QLabel* right : {score, seed})
        right->setContentsMargins(8, 0, 0, 0);
    text->setWordWrap(true);
    // A long explanation wraps and never widens the window.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // One button per ActionKeys entry, in table order, named and captioned from that entry.
    for (std::size_t i = 0; i < ActionKeys.size(); ++i)
        actions[i] = practice::BandButton(QString::fromUtf8(ActionKeys[i].name),
                                          QString::fromUtf8(ActionKeys[i].caption), {}, this);

    // The text gets stretch factor 1 and takes the spare width. After it come take, the eight
    // action buttons, then check, solution and newNumbers.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text, 1);
    layout->addWidget(take);
    for (QPushButton* action : actions)
        layout->addWidget(action);
    for (QPushButton* button : {check, solution, newNumbers})
        layout->addWidget(button);
    // The page joins the band's stack, and seed is added to the right end before score.
    band.pages->addWidget(this);
    band.rightEnd->layout()->addWidget(seed);
    band.rightEnd->layout()->addWidget(score);

    // The help topic goes on the page and on every child found at this point. score and seed are
    // not children of this page, so they get it separately.
    setProperty("WhatsThisHelpID", HelpTopic);
    for (QWidget* child : findChildren<QWidget*>())
        child->setProperty("WhatsThisHelpID", HelpTopic);
    score->setProperty("WhatsThisHelpID", HelpTopic);
    seed->setProperty("WhatsThisHelpID", HelpTopic);
    // Nothing of the bar takes room in the band before an exercise.
    for (QWidget* widget : findChildren<QPushButton*>())
        widget->hide();
    // Score and seed start hidden, and only ShowScore brings them back.
    HideScore();
}

// With an empty tip, the tooltip falls back to the text itself, while the accessible description
// receives the empty tip as it is.
void ActionBar::Say(const QString& said, const QString& tip) {
    practice::Tell(*text, said);
    text->setToolTip(tip.isEmpty() ? said : tip);
    text->setAccessibleDescription(tip);
}

// take shows only for Pivot. Each action button shows when its branch matches, so a Swap offer
// shows "Tauschen" and "Nicht tauschen". With no branch, no step button shows.
void ActionBar::Show(const Offer& offer) {
    take->setVisible(offer.branch == trace::Branch::Pivot);
    for (std::size_t i = 0; i < ActionKeys.size(); ++i)
        actions[i]->setVisible(offer.branch == ActionKeys[i].branch);
    check->setVisible(offer.check);
    solution->setVisible(offer.solution);
    newNumbers->setVisible(offer.newNumbers);
    band_.pages->setCurrentWidget(this);
}

// Only when this page is current does the stack go back to index 0; otherwise whichever page is
// current stays.
void ActionBar::Leave() {
    if (band_.pages->currentWidget() == this)
        band_.pages->setCurrentIndex(0);
}

// The seed label stays hidden for an empty seed text. The band's right end is shown on every call.
void ActionBar::ShowScore(const QString& scored, const QString& seedText) {
    score->setText(scored);
    score->show();
    seed->setText(seedText);
    seed->setVisible(!seedText.isEmpty());
    band_.rightEnd->show();
}

// Only the two labels are hidden; the band's right end keeps its visibility.
void ActionBar::HideScore() {
    score->hide();
    seed->hide();
}

} // namespace exercise
