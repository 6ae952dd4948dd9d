#pragma once

#include "app/ProgramState.h"
#include "trace/RunState.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/HelpDialog.h"
#include "ui/Pacer.h"

#include <QMainWindow>
#include <QMenu>
#include <QString>

// Where the window finds its files and how it paces a run; tests point both elsewhere.
struct WindowSettings {
    QString AppPath;
    ui::Pacer* pacer = nullptr;
};

// The one window: its controls, its menus and the program state. Handlers live in the
// folders of their subsystems and take the window; the window only wires events to them.
class frmVelmoraq : public QMainWindow, public ProgramState {
    Q_OBJECT

public:
    explicit frmVelmoraq(const WindowSettings& settings);
    ~frmVelmoraq() override;

    // The application folder.
    const QString AppPath;
    ui::Pacer& pacer;
    // The traced run: its progress, its calls and its signals.
    RunState run;

    // Runs the start-up sequence once.
    void Form_Load();

private:
    QWidget* const client;
    QMenu* const mnuDatei;
    QMenu* const mnuBearbeiten;
    QMenu* const mnuNeueDaten;
    QMenu* const mnuProgrammText;
    QMenu* const mnuAblauf;
    QMenu* const mnuTempo;
    QMenu* const mnuHilfe;
    QMenu* const mnuThemen;
    QMenu* const mnuProg;

public:
    // Controls, in their designed order.
    ui::TextBox txtTOP{client};
    ui::ControlArray<ui::TextBox> txtCode{QStringLiteral("txtCode"),
                                          std::make_unique<ui::TextBox>(client)};
    ui::CheckBox chkEinzel{client};
    ui::HelpDialog cdlHelp;
    ui::CheckBox chkFreigabe{client, true};
    ui::ControlArray<ui::TextBox> txtElement{QStringLiteral("txtElement"),
                                             std::make_unique<ui::TextBox>(client)};
    ui::CommandButton cmdWeiter{client};
    ui::ControlArray<ui::CheckBox> chkStop{QStringLiteral("chkStop"),
                                           std::make_unique<ui::CheckBox>(client)};
    ui::ControlArray<ui::TextBox> txtEbene{QStringLiteral("txtEbene"),
                                           std::make_unique<ui::TextBox>(client)};
    ui::ControlArray<ui::TextBox> txtErg2{QStringLiteral("txtErg2"),
                                          std::make_unique<ui::TextBox>(client)};
    ui::ControlArray<ui::TextBox> txtErg1{QStringLiteral("txtErg1"),
                                          std::make_unique<ui::TextBox>(client)};
    ui::CommandButton cmdEnde{client};
    ui::CommandButton cmdTest{client};
    ui::CommandButton cmdSort{client};
    ui::CommandButton cmdNeu{client};
    ui::ControlArray<ui::Label> lblZeiger{QStringLiteral("lblZeiger"),
                                          std::make_unique<ui::Label>(client)};
    ui::ControlArray<ui::Label> lblTemp{QStringLiteral("lblTemp"),
                                        std::make_unique<ui::Label>(client)};
    ui::ControlArray<ui::Label> lblId{QStringLiteral("lblId"), std::make_unique<ui::Label>(client)};
    ui::ControlArray<ui::Label> lblNr{QStringLiteral("lblNr"), std::make_unique<ui::Label>(client)};
    ui::Label lblMerk{client};
    ui::ControlArray<ui::Label> lblElement{QStringLiteral("lblElement"),
                                           std::make_unique<ui::Label>(client)};
    ui::Label lblTest{client};

    // Menus.
    ui::MenuItem menDatei;
    ui::MenuItem menDateiBeenden;
    ui::MenuItem menBearbeiten;
    ui::MenuItem menBearbeitenNeueDaten;
    ui::MenuItem menBearbeitenNeuErzeugen;
    ui::MenuItem menBearbeitenGuenstigeDaten;
    ui::MenuItem menBearbeitenUnGuenstigeDaten;
    ui::MenuItem menBearbeitenSortieren;
    ui::MenuItem menBearbeitenFreigeben;
    ui::MenuItem menProgrammText;
    ui::ControlArray<ui::MenuItem> menProgrammTextSprache;
    ui::MenuItem menAblauf;
    ui::MenuItem menAblaufPause;
    ui::MenuItem menAblaufSchritt;
    ui::MenuItem menAblaufZurueck;
    ui::MenuItem menAblaufEnde;
    ui::MenuItem menAblaufTempo;
    ui::ControlArray<ui::MenuItem> menAblaufTempoStufe;
    ui::MenuItem menHilfe;
    ui::MenuItem menHilfeWhatThis;
    ui::MenuItem menHilfeHilfe;
    ui::MenuItem menHilfeInhalt;
    ui::MenuItem menHilfeThemen;
    ui::MenuItem menHilfeThemenWarum;
    ui::MenuItem menHilfeThemenAlgorithmus;
    ui::MenuItem menHilfeThemenStruktogramm;
    ui::MenuItem menHilfeThemenVBCode;
    ui::MenuItem menHilfeProg;
    ui::MenuItem menHilfeProgVelmoraq;
    ui::MenuItem menHilfeProgSprachen;
    ui::MenuItem menHilfeProgAllgemein;
    ui::MenuItem menHilfeProgVerbesserung;
    ui::MenuItem menHilfeAutor;

    // The window's outer size in twips (frame, title and menu bar included).
    double Width() const;
    double Height() const;
    void SetWidth(double twips);
    void SetHeight(double twips);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyOuterSize();
    double outerWidth_ = 0;
    double outerHeight_ = 0;
};
