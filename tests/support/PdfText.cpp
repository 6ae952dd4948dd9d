// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning(
            "%s failed: %s", qPrintable(program),
            qPrintable(process.errorString() + QString::fromUtf8(process.readAllStandardError())));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString PdfText(const QString& path, int firstPage, int lastPage) {
    QStringList arguments = {QStringLiteral("-layout"), QStringLiteral("-enc"),
                             QStringLiteral("UTF-8")};
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0)
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    arguments << path << QStringLiteral("-");
    return Run(QStringLiteral("pdftotext"), arguments);
}

int PdfPages(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    return pages.match(Run(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
}

QList<int> LoneNumbers(const QString& text) {
    static const QRegularExpression lone(QStringLiteral("^\\s*(\\d+)\\s*$"));
    QList<int> numbers;
    for (const QString& line : text.split(u'\n')) {
        const auto match = lone.match(line);
        if (match.hasMatch())
            numbers.append(match.captured(1).toInt());
    }
    return numbers;
}
