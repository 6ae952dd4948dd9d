// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace ui {

// The text of the settings file in the INI format the toolkit's QSettings writes: a group in
// brackets, then one "key=value" a line; names escaped as "%XX" and "%UXXXX", "/" inside a
// key as "\", keys outside any group under [General]. Values are flags and whole numbers and
// kept as written, so keys of other versions survive a save unchanged.
class SettingsFile {
public:
    // Reads what it can: lines that are no group and no "key=value" are passed over.
    static SettingsFile Parse(const QByteArray& bytes);
    QByteArray Text() const;

    // The value of a key such as "Ansicht/Zoom"; nothing when it is missing.
    std::optional<QString> Value(const QString& key) const;
    void SetValue(const QString& key, const QString& value);

private:
    // Group name (empty outside any group), then key within it, then the value as written.
    QMap<QString, QMap<QString, QString>> groups_;
};

} // namespace ui
