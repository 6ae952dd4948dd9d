#include "listing/SprachDateienSuchen.h"

#include "app/frmVelmoraq.h"
#include "common/PfadDatei.h"
#include "listing/ProgramTextFile.h"

#include <QDir>
#include <algorithm>

namespace {

const QString Allgemein = QStringLiteral("Allgemein");

// Ordinary, visible files whose extension is .PLC in any case (files come from Windows),
// ordered by name so the menu is the same at every start.
QStringList LanguageFileNames(const QString& folder) {
    QStringList names = QDir(folder).entryList({QStringLiteral("*.PLC")}, QDir::Files);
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
    // A read-only installation cannot take the export; the program works on without it.
    WriteProgramTextFile(exportPath, Allgemein, f.ProgrammText);

    f.SprachDateien = {exportPath};
    f.SprachNamen = {Allgemein};
    for (const QString& name : LanguageFileNames(f.AppPath)) {
        const QString path = PfadDatei(f.AppPath, name);
        if (const auto language = ReadLanguageName(path))
            OfferLanguage(f, path, *language);
    }
}
