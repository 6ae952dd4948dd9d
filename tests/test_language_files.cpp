// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/PfadDatei.h"
#include "listing/ProgramTextFile.h"
#include "support/TestWindow.h"
#include "ui/Presentation.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <climits>

// The language files that ship with the program, as the build puts them next to it.
namespace {

const QString BuildDir = QStringLiteral(VELMORAQ_BUILD_DIR);

struct Shipped {
    const char* file;
    const char* name;
};

constexpr Shipped ShippedFiles[] = {
    {"C.PLC", "C"},           {"CPP.PLC", "C++"},
    {"Java.PLC", "Java"},     {"JavaScript.PLC", "JavaScript"},
    {"Pascal.PLC", "Pascal"}, {"Python.PLC", "Python"},
};

LanguageListing ReadShipped(const QString& file) {
    return ReadLanguageListing(PfadDatei(BuildDir, file), 31);
}

// Rows 1 to 29: the two procedures.
QString Procedures(const QStringList& rows) {
    return rows.mid(1, 29).join(u'\n');
}

// Fifteen numbers a line; the drivers sort every line and print it.
const QList<QList<int>> Inputs = {
    {5, -3, 12, 0, -3, 7, 7, 100, -50, 2, 12, 5, -1, 0, 33},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {INT_MAX, INT_MIN, 0, -1, 1, INT_MAX, INT_MIN, 1001, 1015, 1003, -7, 7, -7, 42, 0},
};

QByteArray InputText() {
    QByteArray text;
    for (const QList<int>& numbers : Inputs) {
        QStringList line;
        for (int n : numbers)
            line.append(QString::number(n));
        text += line.join(u' ').toLatin1() + '\n';
    }
    return text;
}

QList<QList<int>> Sorted() {
    QList<QList<int>> sorted = Inputs;
    for (QList<int>& numbers : sorted)
        std::sort(numbers.begin(), numbers.end());
    return sorted;
}

QList<QList<int>> ParseOutput(const QByteArray& output) {
    QList<QList<int>> lines;
    for (const QByteArray& line : output.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QList<int> numbers;
        for (const QByteArray& word : line.simplified().split(' '))
            numbers.append(word.toInt());
        lines.append(numbers);
    }
    return lines;
}

// Runs a command in `folder`; its standard output, or a failure naming what went wrong.
QByteArray Run(const QStringList& command, const QString& folder, const QByteArray& input = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(10000)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot start %1").arg(command.first())), __FILE__,
                     __LINE__);
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("%1 failed:\n%2%3")
                                    .arg(command.join(u' '),
                                         QString::fromLocal8Bit(process.readAllStandardOutput()),
                                         QString::fromLocal8Bit(process.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

// Pixels from the box's left edge to the end of its text; a line edit keeps two pixels
// between its contents' edge and the text.
int TextWidth(const QLineEdit* edit) {
    return 2 + edit->fontMetrics().horizontalAdvance(edit->text());
}

// Pixels of the box not covered by another visible control beside it.
int FreeWidth(const QLineEdit* edit) {
    int free = edit->width();
    for (const QWidget* other :
         edit->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != edit && other->isVisible() && other->geometry().intersects(edit->geometry()))
            free = std::min(free, other->x() - edit->x());
    return free;
}

} // namespace

class LanguageFilesTest : public QObject {
    Q_OBJECT

private slots:
    void shippedFilesAreOfferedInOrder() {
        TestWindow w([](const QString& app) {
            for (const Shipped& shipped : ShippedFiles)
                QVERIFY(QFile::copy(PfadDatei(BuildDir, QString::fromLatin1(shipped.file)),
                                    PfadDatei(app, QString::fromLatin1(shipped.file))));
        });
        QStringList captions;
        for (int k = 0; k <= w->menProgrammTextSprache.UBound(); ++k)
            captions.append(w->menProgrammTextSprache[k].Caption());
        QCOMPARE(captions, (QStringList{QStringLiteral("Allgemein"), QStringLiteral("C"),
                                        QStringLiteral("C++"), QStringLiteral("Java"),
                                        QStringLiteral("JavaScript"), QStringLiteral("Pascal"),
                                        QStringLiteral("Python")}));
    }

    void layout_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        for (const Shipped& shipped : ShippedFiles)
            QTest::newRow(shipped.file)
                << QString::fromLatin1(shipped.file) << QString::fromUtf8(shipped.name);
    }

    // Row for row like the built-in listing: the trace marks rows by number.
    void layout() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        const LanguageListing listing = ReadShipped(file);
        QCOMPARE(listing.problem, QString());
        QCOMPARE(listing.name, name);
        QCOMPARE(listing.rows.size(), 31);
        for (int i = 0; i <= 30; ++i)
            QVERIFY2(listing.rows[i].trimmed().isEmpty() == (i == 0 || i == 23 || i == 30),
                     qPrintable(QStringLiteral("row %1: \"%2\"").arg(i).arg(listing.rows[i])));
        // What the key rows do, in every language.
        const QList<std::pair<int, QString>> keys = {
            {3, QStringLiteral("min < max")},      {4, QStringLiteral("pivot")},
            {5, QStringLiteral("unten")},          {6, QStringLiteral("oben")},
            {8, QStringLiteral("unten] < pivot")}, {9, QStringLiteral("unten")},
            {11, QStringLiteral("oben] > pivot")}, {12, QStringLiteral("oben")},
            {14, QStringLiteral("unten <= oben")}, {15, QStringLiteral("ausche(")},
            {19, QStringLiteral("min, oben)")},    {20, QStringLiteral("unten, max)")},
            {26, QStringLiteral("emp")},           {27, QStringLiteral("rstes")},
            {28, QStringLiteral("weites")},
        };
        for (const auto& [row, text] : keys)
            QVERIFY2(listing.rows[row].contains(text, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("row %1 \"%2\" lacks \"%3\"")
                                    .arg(row)
                                    .arg(listing.rows[row], text)));
    }

    // Every row shows whole in the code column, and ends before any control that lies over
    // its box ("Einzelschritt" on row 24). A row too wide for its box would show its end only.
    // So at every zoom and in both faces of the listing.
    void rowsFitTheCodeColumn_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("monospaced");
        QList<const char*> files{""};
        for (const Shipped& shipped : ShippedFiles)
            files.append(shipped.file);
        for (const char* file : files)
            for (bool monospaced : {false, true})
                for (int percent : {100, 125, 150, 175, 200})
                    QTest::addRow("%s %d %% %s", *file ? file : "built-in listing", percent,
                                  monospaced ? "monospaced" : "as designed")
                        << QString::fromLatin1(file) << percent << monospaced;
    }

    void rowsFitTheCodeColumn() {
        QFETCH(QString, file);
        QFETCH(int, percent);
        QFETCH(bool, monospaced);
        TestWindow w([&](const QString& app) {
            if (!file.isEmpty())
                QVERIFY(QFile::copy(PfadDatei(BuildDir, file), PfadDatei(app, file)));
        });
        w->menProgrammTextSprache[w->menProgrammTextSprache.UBound()].action()->trigger();
        QVERIFY(w.messages.empty());
        if (monospaced)
            w->menAnsichtFestbreitenschrift.action()->trigger();
        QCOMPARE(QFontInfo(w->txtCode[5].widget()->font()).fixedPitch(), monospaced);
        // Whether a text fits its box does not depend on the screen: zoomed directly, past
        // the steps this screen offers.
        ui::SetZoom(percent / 100.0);
        for (int i = 0; i <= 30; ++i) {
            auto* edit = qobject_cast<QLineEdit*>(w->txtCode[i].widget());
            edit->grab(); // lays the text out as shown
            const int firstShown = edit->cursorPositionAt(QPoint(0, edit->height() / 2));
            QVERIFY2(firstShown == 0,
                     qPrintable(QStringLiteral("row %1 (%2 px in %3) shows from character %4: %5")
                                    .arg(i)
                                    .arg(edit->fontMetrics().horizontalAdvance(edit->text()))
                                    .arg(edit->width())
                                    .arg(firstShown)
                                    .arg(edit->text())));
            const int free = FreeWidth(edit);
            QVERIFY2(TextWidth(edit) <= free,
                     qPrintable(QStringLiteral("row %1 needs %2 px, %3 px are free: %4")
                                    .arg(i)
                                    .arg(TextWidth(edit))
                                    .arg(free)
                                    .arg(edit->text())));
        }
    }

    void sortsWithTheMachinesToolchain_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QStringList>("build");
        QTest::addColumn<QStringList>("run");
        QTest::newRow("C") << QStringLiteral("C.PLC") << QStringLiteral("sortiere.c")
                           << QStringLiteral(R"(#include <stdio.h>

void Tausche(int *Erstes, int *Zweites);

%1

int main(void) {
    int Data[15];
    for (;;) {
        for (int i = 0; i < 15; i++)
            if (scanf("%d", &Data[i]) != 1)
                return 0;
        QuickSort(Data, 0, 14);
        for (int i = 0; i < 15; i++)
            printf("%d ", Data[i]);
        printf("\n");
    }
}
)") << QStringList{QStringLiteral("gcc"),       QStringLiteral("-std=c11"),
                   QStringLiteral("-Wall"),     QStringLiteral("-Wextra"),
                   QStringLiteral("-pedantic"), QStringLiteral("-Werror"),
                   QStringLiteral("-o"),        QStringLiteral("sortiere"),
                   QStringLiteral("sortiere.c")}
                           << QStringList{QStringLiteral("./sortiere")};
        QTest::newRow("C++") << QStringLiteral("CPP.PLC") << QStringLiteral("sortiere.cpp")
                             << QStringLiteral(R"(#include <iostream>
#include <vector>

void Tausche(int& Erstes, int& Zweites);

%1

int main() {
    std::vector<int> Data(15);
    for (;;) {
        for (int& value : Data)
            if (!(std::cin >> value))
                return 0;
        QuickSort(Data, 0, 14);
        for (int value : Data)
            std::cout << value << ' ';
        std::cout << '\n';
    }
}
)") << QStringList{QStringLiteral("g++"),         QStringLiteral("-std=c++20"),
                   QStringLiteral("-Wall"),       QStringLiteral("-Wextra"),
                   QStringLiteral("-pedantic"),   QStringLiteral("-Werror"),
                   QStringLiteral("-o"),          QStringLiteral("sortiere"),
                   QStringLiteral("sortiere.cpp")}
                             << QStringList{QStringLiteral("./sortiere")};
        QTest::newRow("Java") << QStringLiteral("Java.PLC") << QStringLiteral("Sortiere.java")
                              << QStringLiteral(R"(import java.util.Scanner;

public class Sortiere {
%1

    public static void main(String[] args) {
        Scanner in = new Scanner(System.in);
        while (in.hasNextInt()) {
            int[] data = new int[15];
            for (int i = 0; i < 15; i++)
                data[i] = in.nextInt();
            quickSort(data, 0, 14);
            StringBuilder line = new StringBuilder();
            for (int value : data)
                line.append(value).append(' ');
            System.out.println(line);
        }
    }
}
)")
                              << QStringList{QStringLiteral("javac"), QStringLiteral("-Xlint:all"),
                                             QStringLiteral("-Werror"),
                                             QStringLiteral("Sortiere.java")}
                              << QStringList{QStringLiteral("java"), QStringLiteral("-cp"),
                                             QStringLiteral("."), QStringLiteral("Sortiere")};
        QTest::newRow("JavaScript") << QStringLiteral("JavaScript.PLC")
                                    << QStringLiteral("sortiere.js")
                                    << QStringLiteral(R"('use strict';

%1

const lines = require('fs').readFileSync(0, 'utf8').split('\n');
for (const line of lines.filter((text) => text.trim() !== '')) {
    const data = line.trim().split(/\s+/).map(Number);
    quickSort(data, 0, data.length - 1);
    console.log(data.join(' '));
}
)") << QStringList{} << QStringList{QStringLiteral("node"), QStringLiteral("sortiere.js")};
        QTest::newRow("Pascal") << QStringLiteral("Pascal.PLC") << QStringLiteral("sortiere.pas")
                                << QStringLiteral(R"(program Sortiere;
{$mode objfpc}

procedure Tausche(var Erstes, Zweites: Integer); forward;

%1

var
    Data: array[0..14] of Integer;
    i: Integer;
begin
    while not SeekEof do begin
        for i := 0 to 14 do
            Read(Data[i]);
        QuickSort(Data, 0, 14);
        for i := 0 to 14 do
            Write(Data[i], ' ');
        WriteLn;
    end;
end.
)")
                                << QStringList{QStringLiteral("fpc"), QStringLiteral("-Sew"),
                                               QStringLiteral("-osortiere"),
                                               QStringLiteral("sortiere.pas")}
                                << QStringList{QStringLiteral("./sortiere")};
        QTest::newRow("Python") << QStringLiteral("Python.PLC") << QStringLiteral("sortiere.py")
                                << QStringLiteral(R"(import sys

%1


for line in sys.stdin:
    data = [int(word) for word in line.split()]
    if data:
        quick_sort(data, 0, len(data) - 1)
        print(*data)
)") << QStringList{}
                                << QStringList{QStringLiteral("python3"), QStringLiteral("-W"),
                                               QStringLiteral("error"),
                                               QStringLiteral("sortiere.py")};
    }

    // The listing shown to students is code that works: its two procedures, with a small
    // driver around them, sort fifteen numbers.
    void sortsWithTheMachinesToolchain() {
        QFETCH(QString, file);
        QFETCH(QString, source);
        QFETCH(QString, driver);
        QFETCH(QStringList, build);
        QFETCH(QStringList, run);
        for (const QStringList& command : {build, run})
            if (!command.isEmpty() && !command.first().startsWith(QStringLiteral("./")) &&
                QStandardPaths::findExecutable(command.first()).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed; %2 is not checked")
                                     .arg(command.first(), file)));

        const LanguageListing listing = ReadShipped(file);
        QCOMPARE(listing.problem, QString());
        QTemporaryDir folder;
        QFile program(folder.filePath(source));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(driver.arg(Procedures(listing.rows)).toUtf8());
        program.close();

        if (!build.isEmpty()) {
            Run(build, folder.path());
            if (QTest::currentTestFailed())
                return;
        }
        QStringList command = run;
        if (command.first().startsWith(QStringLiteral("./")))
            command.first() = folder.filePath(command.first().mid(2));
        const QByteArray output = Run(command, folder.path(), InputText());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ParseOutput(output), Sorted());
    }
};

QTEST_MAIN(LanguageFilesTest)
#include "test_language_files.moc"
