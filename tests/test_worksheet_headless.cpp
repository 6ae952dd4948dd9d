// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Worksheets for a whole class in one process without a single widget: the process has no
// QApplication, so any widget made on the way would end it at once.
#include "app/BuiltInListing.h"
#include "sheet/Worksheet.h"
#include "sheet/WorksheetPages.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class WorksheetHeadlessTest : public QObject {
    Q_OBJECT

private slots:
    void thirtySheetsWithoutAWidget() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::array<std::int32_t, 15> numbers{};
        for (int sheet = 0; sheet < 30; ++sheet) {
            for (int i = 0; i < 15; ++i)
                numbers[static_cast<std::size_t>(i)] = 1001 + (i * 7 + sheet) % 15;
            const auto rule = trace::PivotRules()[static_cast<std::size_t>(sheet % 5)].rule;
            const sheet::Worksheet worksheet = sheet::MakeWorksheet(
                numbers, QStringLiteral("Allgemein"), BuiltInListing(), true, rule, 7);
            QCOMPARE(worksheet.calls.Rule(), rule);
            const QString path = folder.filePath(QStringLiteral("blatt%1.pdf").arg(sheet));
            QCOMPARE(sheet::WriteWorksheetPdf(path, worksheet), QString());
            QFile pdf(path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
        }
        QVERIFY(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
        QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    WorksheetHeadlessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_worksheet_headless.moc"
