// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>

namespace ui {

namespace {

SaveFileHook& Hook() {
    static SaveFileHook hook;
    return hook;
}

// "HTML-Seite (*.html *.htm)" gives "html".
QString FirstExtension(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

void SetSaveFileHook(SaveFileHook hook) {
    Hook() = std::move(hook);
}

QString SaveFileName(const QString& title, const QString& suggestedPath,
                     const QStringList& filters) {
    if (Hook())
        return Hook()(title, suggestedPath);
    QFileDialog dialog(QApplication::activeWindow(), title, suggestedPath,
                       filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FirstExtension(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FirstExtension(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace ui
