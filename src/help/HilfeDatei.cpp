#include "help/HilfeDatei.h"

#include "app/frmVelmoraq.h"
#include "common/PfadDatei.h"

namespace {
QString& ApplicationHelpFile() {
    static QString path;
    return path;
}
} // namespace

void HilfeDateiSetzen(frmVelmoraq& f) {
    f.HilfeDatei = PfadDatei(f.AppPath, QStringLiteral("Velmoraq.HLP"));
    SetAppHelpFile(f.HilfeDatei);
}

QString AppHelpFile() {
    return ApplicationHelpFile();
}

void SetAppHelpFile(const QString& path) {
    ApplicationHelpFile() = path;
}
