#include "app/frmVelmoraq.h"

#include "app/Design.h"
#include "app/Shutdown.h"
#include "calls/CallsWindow.h"
#include "calls/WireCalls.h"
#include "control/RunControl.h"
#include "control/SortRun.h"
#include "control/WireControl.h"
#include "control/WireTrace.h"
#include "data/WireData.h"
#include "help/WireHelp.h"
#include "listing/LanguageMenu.h"
#include "sheet/WireSheets.h"
#include "ui/Colour.h"
#include "ui/Presentation.h"
#include "ui/Twips.h"
#include "view/WireView.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

frmVelmoraq::frmVelmoraq(const WindowSettings& settings)
    : AppPath(settings.AppPath), pacer(*settings.pacer), client(new QWidget(this)),
      mnuDatei(new QMenu(this)), mnuBearbeiten(new QMenu(this)), mnuNeueDaten(new QMenu(this)),
      mnuAnsicht(new QMenu(this)), mnuProgrammText(new QMenu(this)), mnuAblauf(new QMenu(this)),
      mnuTempo(new QMenu(this)), mnuHilfe(new QMenu(this)), mnuThemen(new QMenu(this)),
      mnuProg(new QMenu(this)), menDatei(menuBar(), mnuDatei),
      menDateiArbeitsblatt(mnuDatei, QStringLiteral("&Arbeitsblatt …")),
      menDateiProtokollSpeichern(mnuDatei, QStringLiteral("&Protokoll speichern …")),
      menDateiBeenden(mnuDatei, QStringLiteral("&Beenden")),
      menBearbeiten(menuBar(), mnuBearbeiten), menBearbeitenNeueDaten(mnuBearbeiten, mnuNeueDaten),
      menBearbeitenNeuErzeugen(mnuNeueDaten, QStringLiteral("&Neu erzeugen")),
      menBearbeitenGuenstigeDaten(mnuNeueDaten, QStringLiteral("&Günstige Daten")),
      menBearbeitenUnGuenstigeDaten(mnuNeueDaten, QStringLiteral("&Ungünstige Daten")),
      menBearbeitenSchlechtesterFall(mnuNeueDaten, QStringLiteral("&Schlechtester Fall")),
      menBearbeitenSortieren(mnuBearbeiten, QStringLiteral("&Sortieren")),
      menBearbeitenFreigeben(mnuBearbeiten, QStringLiteral("&Eingabe Freigabe")),
      menAnsicht(menuBar(), mnuAnsicht),
      menAnsichtVergroessern(mnuAnsicht, QStringLiteral("Vergrößern")),
      menAnsichtVerkleinern(mnuAnsicht, QStringLiteral("Verkleinern")),
      menAnsichtNormalgroesse(mnuAnsicht, QStringLiteral("Normalgröße")),
      menAnsichtZoom100(mnuAnsicht, QStringLiteral("100 %")),
      menAnsichtZoom125(mnuAnsicht, QStringLiteral("125 %")),
      menAnsichtZoom150(mnuAnsicht, QStringLiteral("150 %")),
      menAnsichtZoom175(mnuAnsicht, QStringLiteral("175 %")),
      menAnsichtZoom200(mnuAnsicht, QStringLiteral("200 %")),
      menAnsichtZeilennummern(mnuAnsicht, QStringLiteral("Zeilennummern")),
      menAnsichtHoherKontrast(mnuAnsicht, QStringLiteral("Hoher Kontrast")),
      menAnsichtFestbreitenschrift(mnuAnsicht,
                                   QStringLiteral("Programmtext in Festbreitenschrift")),
      menProgrammText(menuBar(), mnuProgrammText),
      menProgrammTextSprache(
          QStringLiteral("menProgrammTextSprache"),
          std::make_unique<ui::MenuItem>(mnuProgrammText, QStringLiteral("Allgemein"))),
      menAblauf(menuBar(), mnuAblauf), menAblaufPause(mnuAblauf, QStringLiteral("&Pause")),
      menAblaufSchritt(mnuAblauf, QStringLiteral("&Nächster Schritt")),
      menAblaufZurueck(mnuAblauf, QStringLiteral("Schritt &zurück")),
      menAblaufEnde(mnuAblauf, QStringLiteral("Bis zum &Ende")),
      menAblaufTempo(mnuAblauf, mnuTempo),
      menAblaufTempoStufe(QStringLiteral("menAblaufTempoStufe"),
                          std::make_unique<ui::MenuItem>(mnuTempo, QStringLiteral("Sehr langsam"))),
      menHilfe(menuBar(), mnuHilfe), menHilfeWhatThis(mnuHilfe, QStringLiteral("&?")),
      menHilfeHilfe(mnuHilfe, QStringLiteral("Über Hilfe / Dokumentation")),
      menHilfeInhalt(mnuHilfe, QStringLiteral("&Inhaltsverzeichnis")),
      menHilfeThemen(mnuHilfe, mnuThemen),
      menHilfeThemenWarum(mnuThemen, QStringLiteral("&Warum Quicksort?")),
      menHilfeThemenAlgorithmus(mnuThemen, QStringLiteral("Der Quicksort-&Algorithmus")),
      menHilfeThemenStruktogramm(mnuThemen, QStringLiteral("Das &Struktogramm")),
      menHilfeThemenVBCode(mnuThemen, QStringLiteral("Visual BASIC &Kodierung")),
      menHilfeProg(mnuHilfe, mnuProg), menHilfeProgVelmoraq(mnuProg, QStringLiteral("&Velmoraq")),
      menHilfeProgSprachen(mnuProg, QStringLiteral("&Programmiersprachen")),
      menHilfeProgAllgemein(mnuProg, QStringLiteral("Algorithmus &Allgemein")),
      menHilfeProgVerbesserung(mnuProg, QStringLiteral("&Verbesserungsvorschlag")),
      menHilfeAutor(mnuHilfe, QStringLiteral("&Autor")),
      menAblaufAufrufe(mnuAblauf, QStringLiteral("&Aufrufe")),
      menAblaufAbblenden(mnuAblauf, QStringLiteral("Alte Werte abblenden")),
      frmAufrufe(new calls::CallsWindow(run, int(Daten.size()), this)) {
    mnuDatei->setTitle(QStringLiteral("&Datei"));
    mnuBearbeiten->setTitle(QStringLiteral("&Bearbeiten"));
    mnuNeueDaten->setTitle(QStringLiteral("&NeueDaten"));
    mnuAnsicht->setTitle(QStringLiteral("&Ansicht"));
    mnuAnsicht->insertSeparator(menAnsichtZoom100.action());
    mnuAnsicht->insertSeparator(menAnsichtZeilennummern.action());
    menAnsichtVergroessern.action()->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    menAnsichtVerkleinern.action()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    menAnsichtNormalgroesse.action()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuProgrammText->setTitle(QStringLiteral("&Programmtext"));
    mnuAblauf->setTitle(QStringLiteral("Ab&lauf"));
    mnuAblauf->insertSeparator(menAblaufEnde.action());
    mnuAblauf->insertSeparator(menAblaufTempo.action());
    mnuAblauf->insertSeparator(menAblaufAufrufe.action());
    mnuTempo->setTitle(QStringLiteral("&Tempo"));
    mnuHilfe->setTitle(QStringLiteral("&?"));
    mnuThemen->setTitle(QStringLiteral("&Themen"));
    mnuProg->setTitle(QStringLiteral("Zum &Programm"));
    menDatei.HelpContextID = 10;
    menAnsicht.HelpContextID = 120;
    menDateiArbeitsblatt.action()->setShortcut(QKeySequence::Print);
    menDateiProtokollSpeichern.action()->setShortcut(QKeySequence::Save);
    mnuDatei->insertSeparator(menDateiBeenden.action());

    // The icon lives in the program library's resources.
    Q_INIT_RESOURCE(velmoraq);
    setObjectName(QStringLiteral("frmVelmoraq"));
    setWindowTitle(QStringLiteral("Velmoraq"));
    setWindowIcon(QIcon(QStringLiteral(":/velmoraq.svg")));
    // Fixed border with a What's-This button, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    setCentralWidget(client);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(ui::ActiveBorder));
    client->setPalette(palette);
    setFixedSize(ui::PixelsX(14970), ui::PixelsY(10215) + menuBar()->sizeHint().height());

    DesignControls(*this);

    // Esc presses the cancel button "E&xit" anywhere in the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { cmdEnde.Press(); });
    WireShutdown(*this);
    WireData(*this);
    WireListing(*this);
    WireTrace(*this);
    WireHelp(*this);
    WireView(*this);
    WireSheets(*this);
    WireControl(*this);
    WireCalls(*this);
    connect(&ui::Presentation::Instance(), &ui::Presentation::ZoomChanged, this, [this] {
        ApplyMenuZoom();
        ApplyOuterSize();
    });
}

frmVelmoraq::~frmVelmoraq() {
    FinishRunNow(*this);
}

double frmVelmoraq::Width() const {
    return outerWidth_;
}
double frmVelmoraq::Height() const {
    return outerHeight_;
}

void frmVelmoraq::SetWidth(double twips) {
    outerWidth_ = twips;
    ApplyOuterSize();
}

void frmVelmoraq::SetHeight(double twips) {
    outerHeight_ = twips;
    ApplyOuterSize();
}

// The outer size includes the frame a window manager draws; without one the window
// itself gets the whole size.
void frmVelmoraq::ApplyOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    const int width = outerWidth_ > 0 ? ui::PixelsX(outerWidth_) - frame.width() : this->width();
    const int height =
        outerHeight_ > 0 ? ui::PixelsY(outerHeight_) - frame.height() : this->height();
    setFixedSize(width, height);
}

void frmVelmoraq::ApplyMenuZoom() {
    menuBar()->setFont(ui::ZoomedFont(menuBar()));
    for (QMenu* menu : {mnuDatei, mnuBearbeiten, mnuNeueDaten, mnuAnsicht, mnuProgrammText,
                        mnuAblauf, mnuTempo, mnuHilfe, mnuThemen, mnuProg})
        menu->setFont(ui::ZoomedFont(menu));
}

// The outer rectangle, frame included, in the middle of the screen.
void frmVelmoraq::Centre() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - ui::PixelsX(Width())) / 2,
         screen.y() + (screen.height() - ui::PixelsY(Height())) / 2);
}

void frmVelmoraq::ShowCentred() {
    Centre();
    show();
}

// A window manager tells the size of its frame only after the window is mapped; the
// window learns it with the next move or resize. Then the outer size and the centring
// are applied anew, once for each new frame, so a window the user moved stays put.
void frmVelmoraq::FollowFrame() {
    const QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame == appliedFrame_)
        return;
    appliedFrame_ = frame;
    ApplyOuterSize();
    Centre();
}

void frmVelmoraq::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ApplyOuterSize();
}

void frmVelmoraq::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FollowFrame();
}

void frmVelmoraq::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FollowFrame();
}

void frmVelmoraq::closeEvent(QCloseEvent* event) {
    int cancel = 1;
    Form_QueryUnload(*this, cancel, 0);
    if (cancel)
        event->ignore();
}
