// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/SystemError.h"

#include <cerrno>

QString SystemErrorText(int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("Die Datei oder ihr Ordner ist nicht vorhanden.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Der Zugriff ist nicht erlaubt.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang für das Dateisystem.");
    case EROFS:
        return QStringLiteral("Das Dateisystem ist schreibgeschützt.");
    case EDQUOT:
        return QStringLiteral("Das Speicherkontingent (Quota) ist ausgeschöpft.");
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz frei.");
    case EFBIG:
        return QStringLiteral("Die Datei wird zu groß für das Dateisystem.");
    case EIO:
        return QStringLiteral(
            "Beim Lesen oder Schreiben des Datenträgers ist ein Ein-/Ausgabefehler "
            "aufgetreten.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen steht ein Ordner, keine gewöhnliche Datei.");
    // What a safe write returns for a name taken by something else than a regular file; a
    // pipe without a reader or a device gives ENXIO or ENODEV when opened.
    case EEXIST:
    case ENXIO:
    case ENODEV:
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei.");
    case ELOOP:
        return QStringLiteral("Unter diesem Namen steht eine Verknüpfung (ein symbolischer Link), "
                              "der nicht gefolgt wird.");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("Die Datei ist gerade in Gebrauch.");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return QStringLiteral("Dem System fehlen gerade die Mittel, die Datei zu öffnen.");
    default:
        return QStringLiteral("Das System meldet den Fehler Nummer %1.").arg(error);
    }
}
