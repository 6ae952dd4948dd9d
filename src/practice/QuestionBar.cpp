// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/QuestionBar.h"

#include "control/SteeringBand.h"
#include "practice/BandParts.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace Qt::Literals::StringLiterals;

namespace practice {

namespace {

// The help topic on "Üben", for F1 and What's-This.
constexpr int HelpTopic = 160;

} // namespace

QuestionBar::QuestionBar(SteeringBand& band)
    : QWidget(band.pages), question(BandLabel(u"lblFrage"_s, this)),
      choice(BandLabel(u"lblAuswahl"_s, this)),
      yes(BandButton(u"cmdJa"_s, u"Ja"_s, u"Ja, es wird getauscht (Taste J)"_s, this)),
      no(BandButton(u"cmdNein"_s, u"Nein"_s, u"Nein, es wird nicht getauscht (Taste N)"_s, this)),
      depth(new QLineEdit(this)),
      answer(BandButton(u"cmdAntworten"_s, u"OK"_s, u"Antwort geben (Eingabetaste)"_s, this)),
      empty(BandButton(u"cmdLeer"_s, u"leer"_s,
                       u"Dieser Aufruf bearbeitet keinen Platz (Taste L)"_s, this)),
      goOn(BandButton(u"cmdFrageWeiter"_s, u"Weiter"_s, u"Der Lauf geht weiter (Eingabetaste)"_s,
                      this)),
      verdict(BandLabel(u"lblUrteil"_s, band.rightEnd)),
      score(BandLabel(u"lblVorhersagen"_s, band.rightEnd)), band_(band) {
    setObjectName(u"fraFrage"_s);
    setAccessibleName(u"Frage"_s);
    // Bold alone, so the size follows the band's zoom.
    QFont bold;
    bold.setBold(true);
    question->setFont(bold);
    verdict->setFont(bold);
    depth->setObjectName(u"txtTiefe"_s);
    depth->setAccessibleName(u"Tiefe des Baums"_s);
    // The validator and the length of 2 keep the box to 1 to 99, but an empty box still passes, so
    // Confirm parses the number again.
    depth->setValidator(new QIntValidator(1, 99, depth));
    depth->setMaxLength(2);
    depth->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Sets the first width now; changeEvent calls it again on every font change.
    FitZoom();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the question all spare width, so the controls keep their fixed size at the
    // right.
    layout->addWidget(question, 1);
    layout->addWidget(choice);
    for (QWidget* control : std::initializer_list<QWidget*>{yes, no, depth, answer, empty, goOn})
        layout->addWidget(control);
    // Leave switches back by index 0 rather than by widget.
    band.pages->addWidget(this);

    band.rightEnd->layout()->addWidget(verdict);
    band.rightEnd->layout()->addWidget(score);
    verdict->setContentsMargins(8, 0, 0, 0);
    score->setContentsMargins(8, 0, 0, 0);

    setProperty("WhatsThisHelpID", HelpTopic);
    // findChildren is recursive and finds the labels, buttons and box of this page; verdict and
    // score belong to rightEnd, so they get the property separately below.
    for (QWidget* child : findChildren<QWidget*>())
        child->setProperty("WhatsThisHelpID", HelpTopic);
    verdict->setProperty("WhatsThisHelpID", HelpTopic);
    score->setProperty("WhatsThisHelpID", HelpTopic);
}

void QuestionBar::Ask(const QString& text, const QString& chosen, Controls controls) {
    // Tell announces even an unchanged question, such as the same pivot question in the next call.
    Tell(*question, text);
    question->setToolTip(text);
    choice->setText(chosen);
    choice->setVisible(!chosen.isEmpty());
    yes->setVisible(controls == Controls::YesNo);
    no->setVisible(controls == Controls::YesNo);
    depth->setVisible(controls == Controls::Number);
    answer->setVisible(controls == Controls::Number);
    empty->setVisible(controls == Controls::Ranges);
    goOn->setVisible(controls == Controls::Confirm);
    // Each depth question starts with an empty box; other kinds leave its text as it is.
    if (controls == Controls::Number)
        depth->clear();
    band_.pages->setCurrentWidget(this);
}

void QuestionBar::ShowChoice(const QString& chosen) {
    choice->setText(chosen);
    choice->setVisible(!chosen.isEmpty());
}

void QuestionBar::Leave() {
    band_.pages->setCurrentIndex(0);
}

void QuestionBar::ShowScore(const QString& text, const QString& said) {
    // An empty `said` hides the verdict, as Deciding does to drop an old "Richtig!".
    verdict->setVisible(!said.isEmpty());
    if (!said.isEmpty())
        Tell(*verdict, said);
    score->setText(text);
    score->show();
    band_.rightEnd->show();
}

void QuestionBar::HideScore() {
    band_.rightEnd->hide();
}

// The box of the depth holds two digits at every zoom.
void QuestionBar::FitZoom() {
    // Measured in the box's own font, three eights plus 12 pixels, so the width grows and shrinks
    // with that font.
    depth->setFixedWidth(depth->fontMetrics().horizontalAdvance(u"888"_s) + 12);
}

void QuestionBar::changeEvent(QEvent* event) {
    // The base class runs first so the new font is in effect when FitZoom measures.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitZoom();
}

// A label tells a new text itself; the same text again is news too, such as the same
// question in the next call.
void Tell(QLabel& label, const QString& text) {
    if (label.text() != text) {
        label.setText(text);
        return;
    }
    // setText with the same text changes nothing, so the NameChanged event is sent by hand.
    QAccessibleEvent event(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace practice
