// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"
#include "support/TraceObserver.h"

#include "control/SortRun.h"
#include "data/Presets.h"
#include "sheet/ProtocolMenu.h"
#include "ui/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <sys/fsuid.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The fields of one CSV line: separated by semicolons, quoted where needed.
QStringList CsvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes, a doubled quote stands for one quote character, so the field "a""b"
        // yields a"b and the second quote is skipped.
        if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
            field += u'"';
            ++i;
        } else if (c == u'"') {
            // A single quote only toggles the quoted state and is not kept, so a semicolon between
            // quotes stays part of the field.
            quoted = !quoted;
        } else if (c == u';' && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is appended after the loop, so "a;" gives two fields, "a" and an empty one,
    // and an empty line gives one empty field.
    fields.append(field);
    return fields;
}

// What the window showed at one marking: the marked row, the texts of its code, result and level
// boxes, and the fifteen numbers at that moment. Together they are the expected content of one
// protocol line.
struct Marking {
    int row;
    QString code;
    QString value1;
    QString value2;
    QString message;
    std::array<std::int32_t, 15> numbers;
};

// Saves the protocol through the menu item, the dialog answered with `path`.
void SaveProtocol(frmVelmoraq& f, const QString& path) {
    // The hook answers the save dialog with `path` and is cleared afterwards, so a later dialog in
    // the same test is not answered by it. An empty `path` acts as a cancelled dialog.
    ui::SetSaveFileHook([path](const QString&, const QString&) { return path; });
    f.menDateiProtokollSpeichern.action()->trigger();
    ui::SetSaveFileHook({});
}

QByteArray Read(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so the checks on its content fail
    // instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lets the file system judge this thread as an ordinary user, so that a read-only folder is
// read-only for the test as well when it runs as root.
class OrdinaryUser {
public:
    // Only when the effective uid is root are the file-system ids changed. The group is set while
    // the file-system uid is still root, and the destructor restores them in reverse order.
    OrdinaryUser() : root_(geteuid() == 0) {
        if (!root_)
            return;
        setfsgid(Nobody);
        setfsuid(Nobody);
    }
    ~OrdinaryUser() {
        if (!root_)
            return;
        setfsuid(0);
        setfsgid(0);
    }

private:
    static constexpr int Nobody = 65534;
    // Records whether the ids were changed, so the destructor restores them only in that case.
    bool root_;
};

} // namespace

// "&Protokoll speichern …": every marking of the run in a file a spreadsheet or a browser opens.
class ProtocolTest : public QObject {
    Q_OBJECT

private slots:
    void csvOfAFavourableRun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        menBearbeitenGuenstigeDaten_Click(f);
        // Copy of the numbers before the run, to compare with the first protocol line.
        const auto atStart = f.Daten;
        std::vector<Marking> markings;
        // Every marking records what the window shows at that moment, in the order the run makes
        // them.
        ObserveTrace(f, {.Marked = [&](int z) {
                         markings.push_back({z, f.txtCode[z].Text(), f.txtErg1[z].Text(),
                                             f.txtErg2[z].Text(), f.txtEbene[z].Text(), f.Daten});
                     }});
        // The menu item is disabled before any run and becomes enabled once the run has ended.
        QVERIFY(!f.menDateiProtokollSpeichern.Enabled());
        cmdSort_Click(f);
        QVERIFY(!f.run.Running);
        QVERIFY(f.menDateiProtokollSpeichern.Enabled());

        const QString path = w.folder.filePath(u"lauf.csv"_s);
        SaveProtocol(f, path);

        QVERIFY(w.messages.empty());
        const QByteArray bytes = Read(path);
        // The file starts with the UTF-8 byte order mark.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
        // Every line, the last included, ends with CRLF, so splitting leaves one empty string at
        // the end.
        QCOMPARE(lines.takeLast(), QString());
        // One header line plus one line per marking.
        QCOMPARE(lines.size(), static_cast<qsizetype>(markings.size()) + 1);
        QCOMPARE(
            CsvFields(lines.takeFirst()),
            (QStringList{u"Schritt"_s, u"Zeile"_s,   u"Programmtext"_s, u"Wert 1"_s,  u"Wert 2"_s,
                         u"Meldung"_s, u"Zahl 1"_s,  u"Zahl 2"_s,       u"Zahl 3"_s,  u"Zahl 4"_s,
                         u"Zahl 5"_s,  u"Zahl 6"_s,  u"Zahl 7"_s,       u"Zahl 8"_s,  u"Zahl 9"_s,
                         u"Zahl 10"_s, u"Zahl 11"_s, u"Zahl 12"_s,      u"Zahl 13"_s, u"Zahl 14"_s,
                         u"Zahl 15"_s}));
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const QStringList fields = CsvFields(lines[k]);
            const Marking& marking = markings[k];
            QCOMPARE(fields.size(), 21);
            // Steps are counted from 1, in the order of the markings.
            QCOMPARE(fields[0], QString::number(k + 1));
            QCOMPARE(fields[1], QString::number(marking.row));
            QCOMPARE(fields[2], marking.code);
            QCOMPARE(fields[3], marking.value1);
            QCOMPARE(fields[4], marking.value2);
            QCOMPARE(fields[5], marking.message);
            for (int i = 0; i < 15; ++i)
                QCOMPARE(fields[6 + i], QString::number(marking.numbers[i]));
        }
        // The first marking is row 1, with the value "min = 1" and the numbers as they were before
        // the run.
        QCOMPARE(CsvFields(lines.first())[1], u"1"_s);
        QCOMPARE(CsvFields(lines.first())[3], u"min = 1"_s);
        for (int i = 0; i < 15; ++i)
            QCOMPARE(CsvFields(lines.first())[6 + i], QString::number(atStart[i]));
        QList<int> last;
        for (const QString& number : CsvFields(lines.last()).mid(6))
            last.append(number.toInt());
        // After the run the last line holds the fifteen numbers in ascending order, from 1001 to
        // 1015.
        QVERIFY(std::is_sorted(last.begin(), last.end()));
        QCOMPARE(last.first(), 1001);
        QCOMPARE(last.last(), 1015);
    }

    // Texts that a spreadsheet would split or take for a formula stay text.
    void csvQuotesAndDefusesTexts() {
        TestWindow w;
        frmVelmoraq& f = *w;
        menBearbeitenGuenstigeDaten_Click(f);
        // Single-step mode makes the run mark the rows of the swap, which the check on row 26
        // needs.
        f.chkEinzel.SetValue(1);
        // Leading spaces, quotes and a semicolon: each of them would break a naive split.
        f.txtCode[1].SetText(u"  Prozedur \"Q\"; mit Strichpunkt"_s);
        cmdSort_Click(f);
        const QString path = w.folder.filePath(u"einzeln.csv"_s);
        SaveProtocol(f, path);

        const QString text = QString::fromUtf8(Read(path));
        // The field is quoted, its inner quotes are doubled, and the leading spaces are kept.
        QVERIFY(text.contains(u";\"  Prozedur \"\"Q\"\"; mit Strichpunkt\";"_s));
        // Row 26 of a single-step swap reads "==>Temp = …".
        QVERIFY(text.contains(QRegularExpression(u";'==>Temp = \\d+;"_s)));
        // A text starting with "==>" gets an apostrophe before it and never follows a separator
        // bare.
        QVERIFY(!text.contains(u";==>"_s));
    }

    void htmlByItsExtension() {
        TestWindow w;
        frmVelmoraq& f = *w;
        menBearbeitenUnGuenstigeDaten_Click(f);
        int markings = 0;
        ObserveTrace(f, {.Marked = [&](int) { ++markings; }});
        cmdSort_Click(f);
        // The extension is matched without regard to case, so ".HTML" still gives HTML.
        const QString path = w.folder.filePath(u"lauf.HTML"_s);
        SaveProtocol(f, path);

        const QString html = QString::fromUtf8(Read(path));
        QVERIFY(html.startsWith(u"<!DOCTYPE html>"_s));
        QVERIFY(html.contains(u"<meta charset=\"utf-8\">"_s));
        // One header row plus one row per marking.
        QCOMPARE(html.count(u"<tr>"_s), markings + 1);
        QVERIFY(html.contains(u"<td class=\"code\"> Prozedur QuickSort(min : Ganzzahl, max : "
                              u"Ganzzahl)</td>"_s));
        // A "<" in a text is written as "&lt;".
        QVERIFY(html.contains(u"<td>unten &lt;= oben !</td>"_s));
    }

    // A new run starts a new protocol; a save during a run holds the markings so far.
    void eachRunItsOwnProtocol() {
        TestWindow w;
        frmVelmoraq& f = *w;
        menBearbeitenUnGuenstigeDaten_Click(f);
        // A complete first run on the unfavourable numbers, whose markings must not reach the
        // second protocol.
        cmdSort_Click(f);
        menBearbeitenGuenstigeDaten_Click(f);
        int markings = 0;
        ObserveTrace(f, {.Marked = [&](int) { ++markings; }});
        // The stop on row 16 holds the second run, so the save happens while it is still running.
        f.chkStop[16].SetValue(1);
        cmdSort_Click(f);
        QVERIFY(f.Halt);

        const QString path = w.folder.filePath(u"halb.csv"_s);
        SaveProtocol(f, path);
        const QStringList lines = QString::fromUtf8(Read(path)).split(u"\r\n"_s);
        // The header, one line per marking so far, and the empty string after the final CRLF.
        QCOMPARE(lines.size(), markings + 2);
        // The first data line shows the starting numbers of the second run, so nothing of the
        // first run remains.
        QCOMPARE(CsvFields(lines[1]).mid(6, 3), (QStringList{u"1015"_s, u"1014"_s, u"1013"_s}));
        QCOMPARE(CsvFields(lines[lines.size() - 2])[1], u"16"_s);
    }

    void otherExtensionIsRefused() {
        TestWindow w;
        frmVelmoraq& f = *w;
        // A run without loading numbers first, so that the save has a protocol to write.
        cmdSort_Click(f);
        const QString path = w.folder.filePath(u"lauf.txt"_s);
        SaveProtocol(f, path);
        // The wrong extension is refused before any file is created. The message names both
        // accepted extensions.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(w.messages.size(), std::size_t{1});
        QVERIFY(w.messages[0].text.contains(u".csv"_s));
        QVERIFY(w.messages[0].text.contains(u".html"_s));
        QCOMPARE(w.messages[0].title, u"Protokoll speichern"_s);
    }

    void cancelledDialogWritesNothing() {
        TestWindow w;
        frmVelmoraq& f = *w;
        cmdSort_Click(f);
        // An empty answer from the dialog counts as cancelled: no file and no message.
        SaveProtocol(f, QString());
        QVERIFY(w.messages.empty());
        QCOMPARE(QDir(w.AppPath()).entryList({u"*.csv"_s}), QStringList());
    }

    void readOnlyFolder() {
        TestWindow w;
        frmVelmoraq& f = *w;
        cmdSort_Click(f);
        QDir(w.AppPath()).mkdir(u"nurlesen"_s);
        const QString folder = w.folder.filePath(u"nurlesen"_s);
        // The test folder stays writable for its owner, while the subfolder loses every write bit.
        QFile::setPermissions(w.AppPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
        const QString path = folder + u"/lauf.csv"_s;
        {
            // The block limits the changed ids to the save, so the checks after it run with the
            // ids restored.
            OrdinaryUser user;
            SaveProtocol(f, path);
        }
        QVERIFY(!QFile::exists(path));
        // The folder is empty, hidden entries included, so no temporary file is left behind
        // either.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(w.messages.size(), std::size_t{1});
        const QString& message = w.messages[0].text;
        QVERIFY2(message.contains(u"„"_s + path + u"“"_s), qPrintable(message));
        QVERIFY2(message.contains(u"kann nicht gespeichert werden"_s), qPrintable(message));
        // The reason follows after a blank line.
        QVERIFY2(!message.section(u"\n\n"_s, 1).trimmed().isEmpty(), qPrintable(message));
        QCOMPARE(w.messages[0].icon, ui::MsgIcon::Stop);
    }

    // A link is never written through: the file it points to keeps its bytes.
    void noWriteThroughALink() {
        TestWindow w;
        frmVelmoraq& f = *w;
        cmdSort_Click(f);
        const QString outside = w.folder.filePath(u"fremd.txt"_s);
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("fremd");
        file.close();
        const QString link = w.folder.filePath(u"lauf.csv"_s);
        // The link takes the name the protocol is saved under.
        QVERIFY(QFile::link(outside, link));

        SaveProtocol(f, link);

        // The linked file keeps its bytes, the link stays a link, and the message names the link.
        QCOMPARE(Read(outside), QByteArray("fremd"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(w.messages.size(), std::size_t{1});
        QVERIFY(w.messages[0].text.contains(u"Verknüpfung"_s));
    }

    // An existing file is replaced as a whole.
    void replacesAnExistingFile() {
        TestWindow w;
        frmVelmoraq& f = *w;
        const QString path = w.folder.filePath(u"lauf.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 100000 bytes, so a tail left behind by a shorter protocol would still contain "xxxx".
        file.write(QByteArray(100000, 'x'));
        file.close();
        cmdSort_Click(f);
        SaveProtocol(f, path);
        QVERIFY(w.messages.empty());
        QVERIFY(!Read(path).contains("xxxx"));
        // The new content begins with the byte order mark and the header, with nothing of the old
        // file before it.
        QVERIFY(Read(path).startsWith("\xEF\xBB\xBFSchritt;"));
    }
};

// Creates the application and runs each private slot of ProtocolTest as one test.
QTEST_MAIN(ProtocolTest)
#include "test_protocol.moc"
