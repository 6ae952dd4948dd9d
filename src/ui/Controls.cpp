#include "ui/Controls.h"

#include "ui/Colour.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace ui {

namespace {

// The designed face "MS Sans Serif" is not on Linux. Liberation Sans stands in for it,
// drawn 10 % narrower to match its advance widths, so the longest value texts
// ("unten = 15 : 1015 >=") fit their columns as designed.
const char* const FontFamily = "Liberation Sans";
constexpr int FontStretch = 90;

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
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, back, ToQColor(backColour));
        palette.setColor(group, fore, ToQColor(foreColour));
    }
    palette.setColor(QPalette::Disabled, back, ToQColor(backColour));
    widget->setPalette(palette);
}

} // namespace

// ---- Control ------------------------------------------------------------

Control::Control(QWidget* widget) : widget_(widget) {
    SetFont(FontSpec{});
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

void Control::ApplyGeometry() {
    widget_->setGeometry(PixelsX(left_), PixelsY(top_), PixelsX(width_), PixelsY(height_));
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

void Control::ApplyColours() {
    SetPaletteColours(widget_, QPalette::Window, backColor_, QPalette::WindowText, foreColor_);
}

void Control::SetFont(FontSpec font) {
    font_ = font;
    QFont qfont(FontFamily);
    qfont.setPointSizeF(font.size);
    qfont.setStretch(FontStretch);
    qfont.setBold(font.bold);
    widget_->setFont(qfont);
}

void Control::SetFontBold(bool bold) {
    SetFont(FontSpec{font_.size, bold});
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
    if (event->type() == QEvent::FocusIn) {
        // Let the box take the focus first, so the handler's selection stands.
        static_cast<QObject*>(edit())->event(event);
        if (Call().GotFocus)
            Call().GotFocus(Index);
        return true;
    }
    if (event->type() != QEvent::KeyPress || !Call().KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    int keyAscii = 0;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (key->key() == Qt::Key_Backspace)
        keyAscii = 8;
    else if (!tab && !key->text().isEmpty() &&
             !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        keyAscii = key->text().at(0).unicode();
    else
        return false; // Tab, navigation, Delete and edit shortcuts are no characters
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
// A click anywhere in the control toggles it, not only on the box or its caption.
class WholeAreaCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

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

void CheckBox::ApplyColours() {
    if (pushButtonStyle_)
        SetPaletteColours(widget(), QPalette::Button, BackColor(), QPalette::ButtonText,
                          ForeColor());
    else
        Control::ApplyColours();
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

MenuItem::MenuItem(QWidget* container, const QString& caption)
    : container_(container), action_(new QAction(caption, container)) {
    container->addAction(action_);
    CallHandlersOf(*this);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // The check mark is the program's to set, not the menu's to toggle.
        action_->setChecked(checked_);
        if (Call().Click)
            Call().Click(Index);
    });
}

MenuItem::MenuItem(QWidget* container, QMenu* submenu)
    : container_(container), action_(submenu->menuAction()) {
    container->addAction(action_);
    CallHandlersOf(*this);
}

void MenuItem::SetName(const QString& name) {
    action_->setObjectName(name);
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
    action_->setCheckable(checked);
    action_->setChecked(checked);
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
    copy->HelpContextID = HelpContextID;
    copy->SetEnabled(Enabled());
    copy->SetVisible(false);
    return copy;
}

} // namespace ui

#include "Controls.moc"
