// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpViewer.h"

#include "help/HelpWindow.h"
#include "ui/HelpDialog.h"
#include "ui/MessageBox.h"

#include <QDir>

namespace {
const QString MessageTitle = QStringLiteral("Hilfe");
}

HelpViewer::HelpViewer(QObject* parent) : QObject(parent) {}

HelpViewer::~HelpViewer() = default;

void HelpViewer::Show(const ui::HelpDialog& request) {
    QString error;
    if (!file_.Open(request.HelpFile, error)) {
        ui::MsgBox(error, ui::MsgIcon::Stop, MessageTitle);
        return;
    }
    const bool contents = request.HelpCommand == ui::HelpDialog::HelpContents;
    const QUrl page = contents ? file_.Contents() : file_.Topic(request.HelpContext);
    const QString topic = contents ? QStringLiteral("Das Inhaltsverzeichnis")
                                   : QStringLiteral("Das Hilfethema %1").arg(request.HelpContext);
    const QString path = QDir::toNativeSeparators(request.HelpFile);
    if (page.isEmpty()) {
        ui::MsgBox(QStringLiteral("%1 fehlt in der Hilfedatei\r\n%2.").arg(topic, path),
                   ui::MsgIcon::Stop, MessageTitle);
        return;
    }
    // A file damaged in the middle opens, yet some of its pages cannot be read.
    if (file_.Data(page).isEmpty()) {
        ui::MsgBox(QStringLiteral("%1 lässt sich nicht lesen: Die Hilfedatei\r\n%2\r\nist "
                                  "beschädigt.")
                       .arg(topic, path),
                   ui::MsgIcon::Stop, MessageTitle);
        return;
    }
    if (!window_)
        window_ = std::make_unique<HelpWindow>(file_);
    window_->ShowPage(page);
}
