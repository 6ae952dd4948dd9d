#include "ui/Settings.h"

#include <QSettings>

namespace ui {

namespace {

// The user's configuration place: velmoraq/velmoraq.ini under ~/.config on Linux.
QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velmoraq"),
                     QStringLiteral("velmoraq"));
}

} // namespace

QVariant StoredSetting(const char* key) {
    const QSettings settings = UserSettings();
    if (settings.status() != QSettings::NoError)
        return {};
    return settings.value(QLatin1String(key));
}

void StoreSetting(const char* key, const QVariant& value) {
    QSettings settings = UserSettings();
    settings.setValue(QLatin1String(key), value);
}

void SetSettingsFolder(const QString& folder) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace ui
