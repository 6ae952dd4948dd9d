// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QEvent;
class QFocusEvent;
class QFont;
class QKeyEvent;
class QMouseEvent;
class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

// Control-like wrappers over Qt widgets: twips geometry, &H00BBGGRR colours,
// captions with & mnemonics, and the events the program's handlers use.
namespace ui {

enum class Align { Left, Right, Center };

// Font of a control as designed: "MS Sans Serif" is shown in a free sans-serif face.
struct FontSpec {
    double size = 8.25;
    bool bold = false;
    // A face whose characters all have one width, for program code.
    bool monospaced = false;
};

// The face that stands in for the designed one, for windows the design does not know.
QFont ToQFont(FontSpec font);

class Control {
public:
    explicit Control(QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }
    // The control's name, kept as the widget's object name.
    void SetName(const QString& name);

    // Position in the control array, 0 for a single control.
    int Index = 0;
    // Help topic shown in What's-This mode; 0 for none. Also kept as the widget's
    // property "WhatsThisHelpID", so the help subsystem finds it from a widget.
    int WhatsThisHelpID() const { return whatsThisHelpID_; }
    void SetWhatsThisHelpID(int id);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top, double width, double height);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    std::int32_t BackColor() const { return backColor_; }
    std::int32_t ForeColor() const { return foreColor_; }
    void SetBackColor(std::int32_t colour);
    void SetForeColor(std::int32_t colour);

    FontSpec Font() const { return font_; }
    void SetFont(FontSpec font);
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool bold);

    // 0 brings the control to the front, 1 sends it to the back.
    void ZOrder(int position = 0);
    // Rank among the controls of its container, 0 at the back.
    int StackPosition() const;
    void SetFocus();

protected:
    // Copies the common properties of `other` onto this control; used by Load.
    void CopyFrom(const Control& other);
    virtual void ApplyColours();

private:
    void ApplyGeometry();
    void ApplyFont();

    QPointer<QWidget> widget_;
    int whatsThisHelpID_ = 0;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::int32_t backColor_ = 0;
    std::int32_t foreColor_ = 0;
    FontSpec font_;
};

class Label : public Control {
public:
    explicit Label(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetAlignment(Align alignment);
    void SetBorder(bool border);
    // A transparent label shows what lies behind it.
    void SetTransparent(bool transparent);
    // A label laid over another control passes its clicks to it.
    void SetClickThrough(bool clickThrough);
    // A label with a name of its own tells its caption as its description.
    void SetAccessibleName(const QString& name);

    std::unique_ptr<Label> Clone() const;

private:
    void ApplyColours() override;
    QLabel* label() const;

    QString caption_;
    Align alignment_ = Align::Left;
    bool border_ = false;
    bool transparent_ = false;
};

// A control calls the handlers it was given: its own, or those of its control array, which
// serve every item and receive the item's index. An item's own handlers are then unused.
template <class Handlers> class HandledBy {
public:
    void CallHandlersOf(const Handlers& handlers) { handlers_ = &handlers; }

protected:
    const Handlers& Call() const { return *handlers_; }

private:
    const Handlers* handlers_ = nullptr;
};

struct TextBoxHandlers {
    // Handlers receive the control's Index.
    std::function<void(int)> Change;
    std::function<void(int)> GotFocus;
    // May set the character code to 0 to drop the key.
    std::function<void(int, int& keyAscii)> KeyPress;
};

class TextBox : public Control, public TextBoxHandlers, public HandledBy<TextBoxHandlers> {
public:
    using Handlers = TextBoxHandlers;
    explicit TextBox(QWidget* parent);
    ~TextBox() override;

    QString Text() const;
    void SetText(const QString& text);
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int start);
    void SetSelLength(int length);
    void SetAlignment(Align alignment);
    // A locked box takes the focus but refuses typing.
    void SetLocked(bool locked);
    void SetBorder(bool border);
    void SetMaxLength(int length);
    void SetAccessibleName(const QString& name);
    // Tells assistive technology `text` about this box without moving the focus.
    void Announce(const QString& text);

    std::unique_ptr<TextBox> Clone() const;

private:
    void ApplyColours() override;
    QLineEdit* edit() const;
    bool FilterEvent(QEvent* event);
    bool FocusIn(QFocusEvent* event);
    bool FocusingClick(QMouseEvent* event);
    bool CharacterKey(QKeyEvent* key);
    friend class TextBoxEvents;
    QObject* events_;
    bool focusingClick_ = false;
};

struct ClickHandler {
    // Receives the control's Index.
    std::function<void(int)> Click;
};

class CheckBox : public Control, public ClickHandler, public HandledBy<ClickHandler> {
public:
    using Handlers = ClickHandler;
    // A push-button check box is drawn as a button that stays down while checked.
    CheckBox(QWidget* parent, bool pushButtonStyle = false);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // 0 unchecked, 1 checked. Setting a new value from code raises Click.
    int Value() const;
    void SetValue(int value);
    // Puts the box to the right of its caption.
    void SetBoxRight(bool right);
    void SetAccessibleName(const QString& name);
    // The box is described by the text of `box`, as it changes.
    void DescribeWith(const TextBox& box);

    std::unique_ptr<CheckBox> Clone() const;

private:
    QAbstractButton* button() const;

    QString caption_;
    bool pushButtonStyle_;
    bool boxRight_ = false;
};

class CommandButton : public Control {
public:
    explicit CommandButton(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // Presses the button from code: its Click handler runs at once, enabled or not.
    void Press();

    std::function<void()> Click;

private:
    QPushButton* button() const;
    QString caption_;
};

class MenuItem : public ClickHandler, public HandledBy<ClickHandler> {
public:
    using Handlers = ClickHandler;
    // An item of a window's menu table, made by Make or MakeSubmenu before any other use.
    MenuItem();
    // `container` is the menu bar or the menu that holds the item.
    MenuItem(QWidget* container, const QString& caption);
    void Make(QWidget* container, const QString& caption);
    // An item that opens a submenu.
    void MakeSubmenu(QWidget* container, QMenu* submenu);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    QAction* action() const { return action_; }
    void SetName(const QString& name);
    int Index = 0;
    // The help number of an item, kept with its action, so that an open menu finds its own.
    int HelpContextID() const;
    void SetHelpContextID(int id);
    static int HelpContextIDOf(const QAction& action);

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Checked() const;
    void SetChecked(bool checked);
    // An item that switches something on and off shows its check box also while unchecked.
    void SetCheckable(bool checkable);
    // The key is shown beside the caption and works wherever the item's action does.
    void SetShortcut(const QKeySequence& key);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    // Keys that choose the item; the menu shows the first one.
    void SetShortcuts(const QList<QKeySequence>& keys);

    // A copy added to the same menu after the last item, hidden.
    std::unique_ptr<MenuItem> Clone() const;

private:
    QWidget* container_ = nullptr;
    QPointer<QAction> action_;
    bool checked_ = false;
    bool checkable_ = false;
};

} // namespace ui
