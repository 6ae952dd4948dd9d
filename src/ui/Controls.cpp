// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Controls.h"

#include "ui/Colour.h"
#include "ui/DesignFace.h"
#include "ui/Presentation.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>

namespace ui {

namespace {

// Code in characters of one width, drawn narrower than the design face, so that the longest
// rows of every shipped language fit the code column at every zoom.
const char* const MonospacedFamily = "DejaVu Sans Mono";
constexpr int MonospacedStretch = 75;

const char* const HelpContextProperty = "HelpContextID";

Qt::Alignment ToQt(Align alignment) {
    switch (alignment) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Left:
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void SetPaletteColours(QWidget* widget, QPalette::ColorRole back, std::int32_t backColour,
                       QPalette::ColorRole fore, std::int32_t foreColour) {
    const ColourPair shown = ShownColours({backColour, foreColour});
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, back, ToQColor(shown.back));
        palette.setColor(group, fore, ToQColor(shown.fore));
    }
    palette.setColor(QPalette::Disabled, back, ToQColor(shown.back));
    widget->setPalette(palette);
}

} // namespace

// ---- Control ------------------------------------------------------------

Control::Control(QWidget* widget) : widget_(widget) {
    SetFont(FontSpec{});
    // The widget ends with the control, and the connections with the widget.
    const Presentation& presentation = Presentation::Instance();
    QObject::connect(&presentation, &Presentation::ZoomChanged, widget, [this] {
        ApplyGeometry();
        ApplyFont();
    });
    QObject::connect(&presentation, &Presentation::ColoursChanged, widget,
                     [this] { ApplyColours(); });
}

Control::~Control() {
    delete widget_.data();
}

void Control::SetName(const QString& name) {
    widget_->setObjectName(name);
}

void Control::SetLeft(double twips) {
    left_ = twips;
    ApplyGeometry();
}

void Control::SetTop(double twips) {
    top_ = twips;
    ApplyGeometry();
}

void Control::SetWidth(double twips) {
    width_ = twips;
    ApplyGeometry();
}

void Control::SetHeight(double twips) {
    height_ = twips;
    ApplyGeometry();
}

void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

// The edges are mapped rather than the sizes, so controls laid edge to edge stay so at
// every zoom.
void Control::ApplyGeometry() {
    const int left = PixelsX(left_);
    const int top = PixelsY(top_);
    widget_->setGeometry(left, top, PixelsX(left_ + width_) - left, PixelsY(top_ + height_) - top);
}

bool Control::Visible() const {
    return !widget_->isHidden();
}
void Control::SetVisible(bool visible) {
    widget_->setVisible(visible);
}
bool Control::Enabled() const {
    return widget_->isEnabled();
}
void Control::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void Control::SetBackColor(std::int32_t colour) {
    backColor_ = colour;
    ApplyColours();
}

void Control::SetForeColor(std::int32_t colour) {
    foreColor_ = colour;
    ApplyColours();
}

// Each kind of widget paints its face and its text with roles of its own (a check box fills
// with Button, a label with Window); the colours go where they are painted.
void Control::ApplyColours() {
    SetPaletteColours(widget_, widget_->backgroundRole(), backColor_, widget_->foregroundRole(),
                      foreColor_);
}

QFont ToQFont(FontSpec font) {
    const DesignFace& face = DesignFaceFound();
    QFont qfont(font.monospaced ? QString::fromLatin1(MonospacedFamily) : face.family);
    qfont.setStyleHint(font.monospaced ? QFont::Monospace : QFont::SansSerif);
    qfont.setPointSizeF(font.size * Screen::Zoom);
    qfont.setStretch(font.monospaced ? MonospacedStretch : face.stretch);
    qfont.setBold(font.bold);
    return qfont;
}

void Control::SetFont(FontSpec font) {
    font_ = font;
    ApplyFont();
}

void Control::ApplyFont() {
    widget_->setFont(ToQFont(font_));
}

void Control::SetFontBold(bool bold) {
    FontSpec font = font_;
    font.bold = bold;
    SetFont(font);
}

void Control::ZOrder(int position) {
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

int Control::StackPosition() const {
    return static_cast<int>(widget_->parentWidget()->children().indexOf(widget_.data()));
}

void Control::SetWhatsThisHelpID(int id) {
    whatsThisHelpID_ = id;
    widget_->setProperty("WhatsThisHelpID", id);
}

void Control::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::CopyFrom(const Control& other) {
    SetWhatsThisHelpID(other.whatsThisHelpID_);
    SetFont(other.font_);
    backColor_ = other.backColor_;
    foreColor_ = other.foreColor_;
    ApplyColours();
    Move(other.left_, other.top_, other.width_, other.height_);
    SetEnabled(other.Enabled());
    widget_->setFocusPolicy(other.widget_->focusPolicy());
    SetVisible(false);
}

// ---- Label --------------------------------------------------------------

Label::Label(QWidget* parent) : Control(new QLabel(parent)) {
    label()->setTextFormat(Qt::PlainText);
    label()->setAutoFillBackground(true);
    SetBackColor(ButtonFace);
    SetForeColor(ButtonText);
    SetAlignment(Align::Left);
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(widget());
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    // A caption of several lines is written with CR LF; the label breaks at LF.
    QString shown = caption;
    shown.remove(QLatin1Char('\r'));
    label()->setText(shown);
    if (!label()->accessibleName().isEmpty())
        label()->setAccessibleDescription(shown);
}

void Label::SetAlignment(Align alignment) {
    alignment_ = alignment;
    label()->setAlignment(ToQt(alignment));
}

void Label::SetBorder(bool border) {
    border_ = border;
    label()->setFrameStyle(border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    label()->setLineWidth(1);
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    label()->setAutoFillBackground(!transparent);
}

void Label::SetClickThrough(bool clickThrough) {
    label()->setAttribute(Qt::WA_TransparentForMouseEvents, clickThrough);
}

void Label::SetAccessibleName(const QString& name) {
    label()->setAccessibleName(name);
    label()->setAccessibleDescription(label()->text());
}

void Label::ApplyColours() {
    Control::ApplyColours();
    label()->setAutoFillBackground(!transparent_);
}

std::unique_ptr<Label> Label::Clone() const {
    auto copy = std::make_unique<Label>(widget()->parentWidget());
    copy->transparent_ = transparent_;
    copy->CopyFrom(*this);
    copy->SetCaption(caption_);
    copy->SetAlignment(alignment_);
    copy->SetBorder(border_);
    copy->SetClickThrough(label()->testAttribute(Qt::WA_TransparentForMouseEvents));
    return copy;
}

// ---- TextBox ------------------------------------------------------------

class TextBoxEvents : public QObject {
    Q_OBJECT

public:
    TextBoxEvents(TextBox* box, QObject* parent) : QObject(parent), box_(box) {}
    bool eventFilter(QObject*, QEvent* event) override { return box_->FilterEvent(event); }

private:
    TextBox* box_;
};

TextBox::TextBox(QWidget* parent)
    : Control(new QLineEdit(parent)), events_(new TextBoxEvents(this, widget())) {
    edit()->installEventFilter(events_);
    CallHandlersOf(*this);
    QObject::connect(edit(), &QLineEdit::textChanged, edit(), [this] {
        if (Call().Change)
            Call().Change(Index);
    });
    SetBackColor(WindowBackground);
    SetForeColor(WindowText);
}

// Control deletes the widget after this object is gone; a focused box still gets its
// focus-out then, which must not reach the event filter of a destroyed TextBox.
TextBox::~TextBox() {
    delete events_;
}

QLineEdit* TextBox::edit() const {
    return static_cast<QLineEdit*>(widget());
}

bool TextBox::FilterEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        return FocusIn(static_cast<QFocusEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return FocusingClick(static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        return Call().KeyPress && CharacterKey(static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool TextBox::FocusIn(QFocusEvent* event) {
    // Let the box take the focus first, so the handler's selection stands.
    static_cast<QObject*>(edit())->event(event);
    if (Call().GotFocus) {
        Call().GotFocus(Index);
        focusingClick_ = event->reason() == Qt::MouseFocusReason;
    }
    return true;
}

// The click that gives the box the focus would put the insertion point under the mouse
// and so undo the selection GotFocus made; the box does not see that click.
bool TextBox::FocusingClick(QMouseEvent* event) {
    if (!focusingClick_)
        return false;
    if (event->type() == QEvent::MouseButtonPress && event->button() != Qt::LeftButton) {
        focusingClick_ = false;
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        focusingClick_ = false;
    return true;
}

// Raises KeyPress for a typed character; true when the handler dropped it. Backspace counts
// as a character; Delete does not, although X11 sends it with the text U+007F. Tab,
// navigation and shortcuts with Ctrl, Alt or Meta are no characters either: the editing
// shortcuts keep working, and Change guards what they do to the text.
bool TextBox::CharacterKey(QKeyEvent* key) {
    int keyAscii = 0;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool shortcut =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key->key() == Qt::Key_Backspace)
        keyAscii = 8;
    else if (!tab && !shortcut && key->key() != Qt::Key_Delete && !key->text().isEmpty())
        keyAscii = key->text().at(0).unicode();
    else
        return false;
    Call().KeyPress(Index, keyAscii);
    return keyAscii == 0;
}

QString TextBox::Text() const {
    return edit()->text();
}
void TextBox::SetText(const QString& text) {
    edit()->setText(text);
    // A text set from code gets the insertion point before its first character, so a text
    // wider than its box shows its beginning.
    edit()->setCursorPosition(0);
}

int TextBox::SelStart() const {
    return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}

int TextBox::SelLength() const {
    return edit()->selectedText().size();
}
void TextBox::SetSelStart(int start) {
    edit()->setCursorPosition(start);
}
void TextBox::SetSelLength(int length) {
    edit()->setSelection(SelStart(), length);
}
void TextBox::SetAlignment(Align alignment) {
    edit()->setAlignment(ToQt(alignment));
}
void TextBox::SetLocked(bool locked) {
    edit()->setReadOnly(locked);
}
void TextBox::SetBorder(bool border) {
    edit()->setFrame(border);
}
void TextBox::SetMaxLength(int length) {
    edit()->setMaxLength(length);
}
void TextBox::SetAccessibleName(const QString& name) {
    edit()->setAccessibleName(name);
}

// The description carries the news; a news equal to the last is still told.
void TextBox::Announce(const QString& text) {
    if (edit()->accessibleDescription() != text) {
        edit()->setAccessibleDescription(text);
        return;
    }
    QAccessibleEvent event(edit(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TextBox::ApplyColours() {
    SetPaletteColours(edit(), QPalette::Base, BackColor(), QPalette::Text, ForeColor());
}

std::unique_ptr<TextBox> TextBox::Clone() const {
    auto copy = std::make_unique<TextBox>(widget()->parentWidget());
    copy->CopyFrom(*this);
    copy->edit()->setText(edit()->text());
    copy->edit()->setAlignment(edit()->alignment());
    copy->edit()->setReadOnly(edit()->isReadOnly());
    copy->edit()->setFrame(edit()->hasFrame());
    copy->edit()->setMaxLength(edit()->maxLength());
    return copy;
}

// ---- CheckBox -----------------------------------------------------------

namespace {
// The box of a check box grows with the zoom, as its caption does.
class ZoomedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing:
            return Round(size * Screen::Zoom);
        default:
            return size;
        }
    }
};

// One for all check boxes, over the application's style; it ends with the application.
QStyle* CheckBoxStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ZoomedStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

// A click anywhere in the control toggles it, not only on the box or its caption.
class WholeAreaCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit WholeAreaCheckBox(QWidget* parent) : QCheckBox(parent) { setStyle(CheckBoxStyle()); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QAbstractButton* MakeCheckButton(QWidget* parent, bool pushButtonStyle) {
    if (!pushButtonStyle)
        return new WholeAreaCheckBox(parent);
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    return button;
}
} // namespace

CheckBox::CheckBox(QWidget* parent, bool pushButtonStyle)
    : Control(MakeCheckButton(parent, pushButtonStyle)), pushButtonStyle_(pushButtonStyle) {
    button()->setAutoFillBackground(!pushButtonStyle);
    CallHandlersOf(*this);
    QObject::connect(button(), &QAbstractButton::toggled, button(), [this] {
        if (Call().Click)
            Call().Click(Index);
    });
    SetBackColor(ButtonFace);
    SetForeColor(ButtonText);
}

QAbstractButton* CheckBox::button() const {
    return static_cast<QAbstractButton*>(widget());
}

void CheckBox::SetCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(caption);
}

int CheckBox::Value() const {
    return button()->isChecked() ? 1 : 0;
}
void CheckBox::SetValue(int value) {
    button()->setChecked(value != 0);
}

void CheckBox::SetBoxRight(bool right) {
    boxRight_ = right;
    button()->setLayoutDirection(right ? Qt::RightToLeft : Qt::LeftToRight);
}

void CheckBox::SetAccessibleName(const QString& name) {
    button()->setAccessibleName(name);
}

void CheckBox::DescribeWith(const TextBox& box) {
    auto* edit = static_cast<QLineEdit*>(box.widget());
    button()->setAccessibleDescription(edit->text().trimmed());
    QObject::connect(edit, &QLineEdit::textChanged, button(),
                     [button = button()](const QString& text) {
                         button->setAccessibleDescription(text.trimmed());
                     });
}

std::unique_ptr<CheckBox> CheckBox::Clone() const {
    auto copy = std::make_unique<CheckBox>(widget()->parentWidget(), pushButtonStyle_);
    copy->CopyFrom(*this);
    copy->SetCaption(caption_);
    copy->SetBoxRight(boxRight_);
    copy->button()->setChecked(button()->isChecked());
    return copy;
}

// ---- CommandButton ------------------------------------------------------

CommandButton::CommandButton(QWidget* parent) : Control(new QPushButton(parent)) {
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { Press(); });
    SetBackColor(ButtonFace);
    SetForeColor(ButtonText);
    button()->setAutoDefault(false);
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}

void CommandButton::SetCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(caption);
}

void CommandButton::Press() {
    if (Click)
        Click();
}

// ---- MenuItem -----------------------------------------------------------

MenuItem::MenuItem() {
    CallHandlersOf(*this);
}

MenuItem::MenuItem(QWidget* container, const QString& caption) : MenuItem() {
    Make(container, caption);
}

void MenuItem::Make(QWidget* container, const QString& caption) {
    container_ = container;
    action_ = new QAction(caption, container);
    container->addAction(action_);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // The check mark is the program's to set, not the menu's to toggle.
        action_->setChecked(checked_);
        if (Call().Click)
            Call().Click(Index);
    });
}

void MenuItem::MakeSubmenu(QWidget* container, QMenu* submenu) {
    container_ = container;
    action_ = submenu->menuAction();
    container->addAction(action_);
}

void MenuItem::SetName(const QString& name) {
    action_->setObjectName(name);
}

int MenuItem::HelpContextID() const {
    return HelpContextIDOf(*action_);
}
void MenuItem::SetHelpContextID(int id) {
    action_->setProperty(HelpContextProperty, id);
}
int MenuItem::HelpContextIDOf(const QAction& action) {
    return action.property(HelpContextProperty).toInt();
}

QString MenuItem::Caption() const {
    return action_->text();
}
void MenuItem::SetCaption(const QString& caption) {
    action_->setText(caption);
}
bool MenuItem::Checked() const {
    return checked_;
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    action_->setCheckable(checked || checkable_);
    action_->setChecked(checked);
}

void MenuItem::SetCheckable(bool checkable) {
    checkable_ = checkable;
    action_->setCheckable(checked_ || checkable_);
}

void MenuItem::SetShortcut(const QKeySequence& key) {
    action_->setShortcut(key);
}

bool MenuItem::Enabled() const {
    return action_->isEnabled();
}
void MenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}
bool MenuItem::Visible() const {
    return action_->isVisible();
}
void MenuItem::SetVisible(bool visible) {
    action_->setVisible(visible);
}

void MenuItem::SetShortcuts(const QList<QKeySequence>& keys) {
    action_->setShortcuts(keys);
}

std::unique_ptr<MenuItem> MenuItem::Clone() const {
    auto copy = std::make_unique<MenuItem>(container_, Caption());
    copy->SetHelpContextID(HelpContextID());
    copy->SetEnabled(Enabled());
    copy->SetVisible(false);
    return copy;
}

} // namespace ui

#include "Controls.moc"
