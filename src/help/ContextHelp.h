#pragma once

#include <QObject>

class frmVelmoraq;
class QKeyEvent;
class QMenu;
class QWidget;

// Help on the window's controls: in What's-This mode a click on a control opens the topic
// of its help number (a control without one opens nothing); F1 opens the topic of the
// focused control or of the open menu, else the contents; Shift+F1 enters What's-This mode.
class ContextHelp : public QObject {
public:
    explicit ContextHelp(frmVelmoraq& f);
    ~ContextHelp() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HelpKey(QWidget& widget, const QKeyEvent& key);
    bool WhatsThis(QWidget& widget, QEvent& event);
    bool BelongsToWindow(const QObject* object) const;
    int MenuHelpID(const QMenu& menu) const;
    void ShowControlHelp(int helpId);

    frmVelmoraq& f_;
};
