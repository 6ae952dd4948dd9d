#include "app/Identity.h"
#include "app/frmVelmoraq.h"
#include "ui/Pacer.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// The toolkit's own texts (context menus, message box buttons) in German.
void LoadGermanTranslations(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

// Names the program for the desktop (window grouping, its entry and metadata) and for the
// places Qt derives from them.
void SetIdentity() {
    QApplication::setApplicationName(QString::fromUtf8(Identity::ApplicationName));
    QApplication::setApplicationVersion(QString::fromUtf8(Identity::Version));
    QApplication::setOrganizationName(QString::fromUtf8(Identity::OrganisationName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(Identity::DesktopId));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetIdentity();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    LoadGermanTranslations(app);
    ui::Screen::Init();

    ui::Pacer pacer;
    frmVelmoraq window({QApplication::applicationDirPath(), &pacer});
    window.Form_Load();
    return QApplication::exec();
}
