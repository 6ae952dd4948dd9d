#include "app/frmVelmoraq.h"
#include "sheet/CommandLine.h"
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

// A job of the command line opens no window, so it needs no display either.
void RunWithoutDisplayIfNoneIsSet() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char* argv[]) {
    const bool job = sheet::AsksForJob(argc, argv);
    if (job)
        RunWithoutDisplayIfNoneIsSet();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    LoadGermanTranslations(app);
    ui::Screen::Init();
    // The toolkit has taken out its own options; anything left is for the program.
    if (job || QApplication::arguments().size() > 1)
        return sheet::RunCommandLine(QApplication::arguments());

    ui::Pacer pacer;
    frmVelmoraq window({QApplication::applicationDirPath(), &pacer});
    window.Form_Load();
    return QApplication::exec();
}
