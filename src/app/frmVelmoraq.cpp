#include "app/frmVelmoraq.h"

#include "app/Design.h"
#include "app/Shutdown.h"
#include "control/WireControl.h"
#include "data/WireData.h"
#include "help/WireHelp.h"
#include "listing/LanguageMenu.h"
#include "trace/Wiring.h"
#include "ui/Colour.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

frmVelmoraq::frmVelmoraq(const WindowSettings& settings)
    : AppPath(settings.AppPath), pacer(*settings.pacer), client(new QWidget(this)),
      mnuDatei(new QMenu(this)), mnuBearbeiten(new QMenu(this)), mnuNeueDaten(new QMenu(this)),
      mnuProgrammText(new QMenu(this)), mnuAblauf(new QMenu(this)), mnuTempo(new QMenu(this)),
      mnuHilfe(new QMenu(this)), mnuThemen(new QMenu(this)), mnuProg(new QMenu(this)),
      menDatei(menuBar(), mnuDatei), menDateiBeenden(mnuDatei, QStringLiteral("&Beenden")),
      menBearbeiten(menuBar(), mnuBearbeiten), menBearbeitenNeueDaten(mnuBearbeiten, mnuNeueDaten),
      menBearbeitenNeuErzeugen(mnuNeueDaten, QStringLiteral("&Neu erzeugen")),
      menBearbeitenGuenstigeDaten(mnuNeueDaten, QStringLiteral("&Günstige Daten")),
      menBearbeitenUnGuenstigeDaten(mnuNeueDaten, QStringLiteral("&Ungünstige Daten")),
      menBearbeitenSortieren(mnuBearbeiten, QStringLiteral("&Sortieren")),
      menBearbeitenFreigeben(mnuBearbeiten, QStringLiteral("&Eingabe Freigabe")),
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
      menHilfeAutor(mnuHilfe, QStringLiteral("&Autor")) {
    mnuDatei->setTitle(QStringLiteral("&Datei"));
    mnuBearbeiten->setTitle(QStringLiteral("&Bearbeiten"));
    mnuNeueDaten->setTitle(QStringLiteral("&NeueDaten"));
    mnuProgrammText->setTitle(QStringLiteral("&Programmtext"));
    mnuAblauf->setTitle(QStringLiteral("Ab&lauf"));
    mnuAblauf->insertSeparator(menAblaufEnde.action());
    mnuAblauf->insertSeparator(menAblaufTempo.action());
    mnuTempo->setTitle(QStringLiteral("&Tempo"));
    mnuHilfe->setTitle(QStringLiteral("&?"));
    mnuThemen->setTitle(QStringLiteral("&Themen"));
    mnuProg->setTitle(QStringLiteral("Zum &Programm"));
    menDatei.HelpContextID = 10;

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
    WireControl(*this);
}

frmVelmoraq::~frmVelmoraq() = default;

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

void frmVelmoraq::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ApplyOuterSize();
    // A window manager may report its frame only after the window is mapped.
    QTimer::singleShot(0, this, [this] { ApplyOuterSize(); });
}

void frmVelmoraq::closeEvent(QCloseEvent* event) {
    int cancel = 1;
    Form_QueryUnload(*this, cancel, 0);
    if (cancel)
        event->ignore();
}
