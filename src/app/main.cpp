#include "app/frmVelmoraq.h"
#include "sheet/CommandLine.h"
#include "ui/Pacer.h"
#include "ui/Translations.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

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
    ui::LoadGermanTranslations();
    ui::Screen::Init();
    // The toolkit has taken out its own options; anything left is for the program.
    if (job || QApplication::arguments().size() > 1)
        return sheet::RunCommandLine(QApplication::arguments());

    ui::Pacer pacer;
    frmVelmoraq window({QApplication::applicationDirPath(), &pacer});
    window.Form_Load();
    return QApplication::exec();
}
