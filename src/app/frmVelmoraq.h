// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ProgramState.h"
#include "trace/RunState.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/HelpDialog.h"
#include "ui/Pacer.h"

#include <QMainWindow>
#include <QString>
#include <memory>

namespace calls {
class CallsWindow;
}
namespace practice {
class Quiz;
}
namespace series {
class SeriesWindow;
}
namespace exercise {
class SelfSort;
}
class SteeringBand;
struct WindowRun;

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
    // The traced run: its progress, its stage and its signals.
    RunState run;
    // The engine of the current or last run, with the window's answers to it.
    std::unique_ptr<WindowRun> traced;
    // The order of the element row's labels as the window last showed a stage's.
    std::vector<int> shownStacking;

    // Runs the start-up sequence once.
    void Form_Load();
    // Loads controls and numbers as the start-up does, but never shows the window and touches
    // no file: a window in which a run goes on unseen, such as a worksheet's solution.
    void LoadUnseen();

private:
    enum Files { WithFiles, WithoutFiles };
    void Load(Files files);

    QWidget* const client;
    void Design();
    void MakeMenus();
    void Wire();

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
    // Row numbers in the stop column, one a listing row.
    ui::ControlArray<ui::Label> lblZeilennummer{QStringLiteral("lblZeilennummer"),
                                                std::make_unique<ui::Label>(client)};

    // Menus, made from the menu tables of the subsystems.
    ui::MenuItem menDatei;
    ui::MenuItem menDateiArbeitsblatt;
    ui::MenuItem menDateiProtokollSpeichern;
    ui::MenuItem menDateiBeenden;
    ui::MenuItem menBearbeiten;
    ui::MenuItem menBearbeitenNeueDaten;
    ui::MenuItem menBearbeitenNeuErzeugen;
    ui::MenuItem menBearbeitenGuenstigeDaten;
    ui::MenuItem menBearbeitenUnGuenstigeDaten;
    ui::MenuItem menBearbeitenSchlechtesterFall;
    ui::MenuItem menBearbeitenBeispiel;
    ui::MenuItem menBearbeitenGleicheZahlen;
    ui::MenuItem menBearbeitenSortieren;
    ui::MenuItem menBearbeitenFreigeben;
    ui::MenuItem menBearbeitenAnzahl;
    ui::ControlArray<ui::MenuItem> menBearbeitenAnzahlZahlen{
        QStringLiteral("menBearbeitenAnzahlZahlen")};
    ui::MenuItem menAnsicht;
    ui::MenuItem menAnsichtVergroessern;
    ui::MenuItem menAnsichtVerkleinern;
    ui::MenuItem menAnsichtNormalgroesse;
    ui::MenuItem menAnsichtZoom100;
    ui::MenuItem menAnsichtZoom125;
    ui::MenuItem menAnsichtZoom150;
    ui::MenuItem menAnsichtZoom175;
    ui::MenuItem menAnsichtZoom200;
    ui::MenuItem menAnsichtZeilennummern;
    ui::MenuItem menAnsichtHoherKontrast;
    ui::MenuItem menAnsichtFestbreitenschrift;
    ui::MenuItem menProgrammText;
    ui::ControlArray<ui::MenuItem> menProgrammTextSprache{QStringLiteral("menProgrammTextSprache")};
    ui::MenuItem menAblauf;
    ui::MenuItem menAblaufPause;
    ui::MenuItem menAblaufSchritt;
    ui::MenuItem menAblaufZurueck;
    ui::MenuItem menAblaufEnde;
    ui::MenuItem menAblaufPivot;
    ui::ControlArray<ui::MenuItem> menAblaufPivotRegel{QStringLiteral("menAblaufPivotRegel")};
    ui::MenuItem menAblaufTempo;
    ui::ControlArray<ui::MenuItem> menAblaufTempoStufe{QStringLiteral("menAblaufTempoStufe")};
    ui::MenuItem menUeben;
    ui::MenuItem menUebenVorhersagen;
    ui::MenuItem menUebenFragen;
    ui::ControlArray<ui::MenuItem> menUebenFragenArt{QStringLiteral("menUebenFragenArt")};
    ui::MenuItem menUebenVersuchsreihe;
    ui::MenuItem menUebenSelbstSortieren;
    ui::MenuItem menUebenSofortPruefen;
    ui::MenuItem menUebenAmEndePruefen;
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
    // The last items of "Ab&lauf", after a separator.
    ui::MenuItem menAblaufAufrufe;
    ui::MenuItem menAblaufAbblenden;

    // The window "Aufrufe": the tree of the run's calls and what the run has cost.
    calls::CallsWindow* const frmAufrufe;
    // The steering band below the button row, placed and zoomed as a control.
    SteeringBand* const steering;
    ui::Control fraSteuerung;
    // "Vorhersagen": asks the learner where the run decides; made with the steering band.
    practice::Quiz* quiz = nullptr;
    // The window "Versuchsreihe", made when it is first opened.
    series::SeriesWindow* frmVersuchsreihe = nullptr;
    // "Selbst sortieren": the learner takes the run's steps; made with the steering band.
    exercise::SelfSort* selfSort = nullptr;

    // The window's outer size in twips (frame, title and menu bar included).
    double Width() const;
    double Height() const;
    void SetWidth(double twips);
    void SetHeight(double twips);
    // Shows the window in its designed start-up position, centred on the screen.
    void ShowCentred();
    // A docked panel adds its room to the client area, right or below; the window moves to
    // `at` to stay on the screen, and back to where it stood when the panel goes.
    void AddPanelRoom(QSize room, QPoint at);
    void RemovePanelRoom();
    QSize PanelRoom() const { return panelRoom_; }
    // The outer top-left corner as it is, or as it was before a panel moved the window.
    QPoint PlaceWithoutPanel() const;
    // What the window grows below its designed height so the steering band fits.
    int BandShortfall(int height) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyOuterSize();
    // The menus grow with the zoom, as the controls do.
    void ApplyMenuZoom();
    void Centre();
    void FollowFrame();
    double outerWidth_ = 0;
    double outerHeight_ = 0;
    QSize appliedFrame_;
    QSize panelRoom_{0, 0};
    QPoint placeBeforePanel_;
};
