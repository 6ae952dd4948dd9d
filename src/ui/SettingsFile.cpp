// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SettingsFile.h"

namespace ui {

namespace {

const QString RootSection = QStringLiteral("General");

bool PlainCharacter(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') ||
           ch == u'_' || ch == u'-' || ch == u'.';
}

QString Escaped(const QString& name) {
    QString escaped;
    for (const QChar ch : name) {
        if (ch == u'/')
            escaped += u'\\';
        else if (PlainCharacter(ch.unicode()))
            escaped += ch;
        else if (ch.unicode() <= 0xFF)
            escaped += QStringLiteral("%%1").arg(ch.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            escaped += QStringLiteral("%U%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return escaped;
}

// The character of an escape "%XX" or "%UXXXX" at `at`, and the length of the escape.
std::optional<std::pair<QChar, qsizetype>> EscapeAt(const QString& text, qsizetype at) {
    const bool wide = text.mid(at + 1, 1) == u"U";
    const qsizetype digits = wide ? 4 : 2;
    const qsizetype start = at + (wide ? 2 : 1);
    if (start + digits > text.size())
        return std::nullopt;
    bool ok = false;
    const ushort code = text.mid(start, digits).toUShort(&ok, 16);
    if (!ok)
        return std::nullopt;
    return std::pair{QChar(code), start + digits - at};
}

QString Unescaped(const QString& text) {
    QString name;
    for (qsizetype i = 0; i < text.size();) {
        const auto escape = text[i] == u'%' ? EscapeAt(text, i) : std::nullopt;
        if (escape) {
            name += escape->first;
            i += escape->second;
        } else {
            name += text[i] == u'\\' ? QChar(u'/') : text[i];
            ++i;
        }
    }
    return name;
}

// A group named "General" is written "%General", apart from the keys outside any group.
QString GroupOfSection(const QString& section) {
    if (section == RootSection)
        return {};
    if (section == u'%' + RootSection)
        return RootSection;
    return Unescaped(section);
}

QString SectionOfGroup(const QString& group) {
    if (group.isEmpty())
        return RootSection;
    if (group == RootSection)
        return u'%' + RootSection;
    return Escaped(group);
}

// "Ansicht/Zoom" is the key "Zoom" in the group "Ansicht".
std::pair<QString, QString> Split(const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return {QString(), key};
    return {key.left(slash), key.mid(slash + 1)};
}

// A value in quotes is written so because of blanks at its ends.
QString Unquoted(const QString& value) {
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

SettingsFile SettingsFile::Parse(const QByteArray& bytes) {
    SettingsFile file;
    QString group;
    for (const QString& raw : QString::fromUtf8(bytes).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = GroupOfSection(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u';') || equals <= 0)
            continue;
        file.groups_[group][Unescaped(line.left(equals).trimmed())] =
            line.mid(equals + 1).trimmed();
    }
    return file;
}

QByteArray SettingsFile::Text() const {
    QStringList sections;
    for (auto group = groups_.begin(); group != groups_.end(); ++group) {
        if (group->isEmpty())
            continue;
        QString section = u'[' + SectionOfGroup(group.key()) + QStringLiteral("]\n");
        for (auto entry = group->begin(); entry != group->end(); ++entry)
            section += Escaped(entry.key()) + u'=' + entry.value() + u'\n';
        sections.append(section);
    }
    return sections.join(u'\n').toUtf8();
}

std::optional<QString> SettingsFile::Value(const QString& key) const {
    const auto [group, name] = Split(key);
    const auto entries = groups_.constFind(group);
    if (entries == groups_.constEnd() || !entries->contains(name))
        return std::nullopt;
    return Unquoted(entries->value(name));
}

void SettingsFile::SetValue(const QString& key, const QString& value) {
    const auto [group, name] = Split(key);
    groups_[group][name] = value;
}

} // namespace ui
