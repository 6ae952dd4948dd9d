// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVariant>
#include <algorithm>
#include <type_traits>
#include <vector>

// Values the program remembers between starts, in the user's settings file.
namespace ui {

// The stored value of `key`; an invalid value when the key is missing or the file cannot
// be read.
QVariant StoredSetting(const char* key);
void StoreSetting(const char* key, const QVariant& value);

// One remembered value: its key and the value it has when none is stored, or when the
// stored one is damaged or not among `allowed` (when given). A new setting is one line:
//     inline const ui::Setting<int> Tempo{"Ablauf/Tempo", 100, {50, 100, 200}};
template <class T> struct Setting {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int>, "a flag or a whole number");

    const char* key;
    T fallback;
    std::vector<T> allowed = {};

    T Load() const {
        const QVariant stored = StoredSetting(key);
        bool ok = false;
        T value = fallback;
        if constexpr (std::is_same_v<T, bool>) {
            const QString text = stored.toString();
            ok = text == QLatin1String("true") || text == QLatin1String("false");
            value = text == QLatin1String("true");
        } else {
            value = stored.toInt(&ok);
        }
        if (!ok ||
            (!allowed.empty() && std::find(allowed.begin(), allowed.end(), value) == allowed.end()))
            return fallback;
        return value;
    }

    void Save(T value) const { StoreSetting(key, QVariant(value)); }
};

// Tests keep the user's own settings file out of reach: settings live in `folder`.
void SetSettingsFolder(const QString& folder);

} // namespace ui
