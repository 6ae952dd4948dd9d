// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing/SprachDateienSuchen.h"

#include "app/frmVelmoraq.h"
#include "common/PfadDatei.h"
#include "listing/ProgramTextFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString Allgemein = QStringLiteral("Allgemein");

// Ordinary, visible files whose extension is .PLC in any case (files come from Windows),
// ordered by name so the menu is the same at every start. A link counts by what it leads
// to: one to a pipe or device is no language file. A name that is not valid UTF-8 cannot
// be opened by its decoded form and is left out.
QStringList LanguageFileNames(const QString& folder) {
    QStringList names;
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.PLC")}, QDir::Files))
        if (file.isFile())
            names.append(file.fileName());
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

// A menu shows "&" as a mnemonic; the language name is shown as written.
QString MenuCaption(QString name) {
    return name.replace(u'&', QStringLiteral("&&"));
}

void OfferLanguage(frmVelmoraq& f, const QString& path, const QString& name) {
    const int k = static_cast<int>(f.SprachNamen.size());
    f.SprachDateien.append(path);
    f.SprachNamen.append(name);
    f.menProgrammTextSprache.Load(k);
    f.menProgrammTextSprache[k].SetVisible(true);
    f.menProgrammTextSprache[k].SetCaption(MenuCaption(name));
}

} // namespace

void SprachDateienSuchen(frmVelmoraq& f) {
    const QString exportPath = PfadDatei(f.AppPath, Allgemein + QStringLiteral(".PLO"));
    // A read-only installation cannot take the export, nor does a folder, link or pipe in its
    // place; the program works on without it.
    WriteProgramTextFile(exportPath, Allgemein, f.ProgrammText);

    f.SprachDateien = {exportPath};
    f.SprachNamen = {Allgemein};
    for (const QString& name : LanguageFileNames(f.AppPath)) {
        const QString path = PfadDatei(f.AppPath, name);
        if (const auto language = ReadLanguageName(path))
            OfferLanguage(f, path, *language);
    }
}
