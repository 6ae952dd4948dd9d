// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "ui/Colour.h"
#include "ui/Presentation.h"
#include "ui/SettingsFile.h"
#include "ui/Twips.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>

// The view menu's settings outlive the window: kept in the user's settings file (here a
// temporary one), read at start-up; a missing or damaged file gives the defaults.
namespace {

QString SettingsFile(const QString& folder) {
    return folder + QStringLiteral("/velmoraq/velmoraq.ini");
}

void WriteSettings(const QString& folder, const QByteArray& content) {
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/velmoraq")));
    QFile file(SettingsFile(folder));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct View {
    double zoom;
    bool lineNumbers;
    bool highContrast;
    bool codeFont;
    // The factor on every pause of a run, 1 at "Normal", and "Alte Werte abblenden".
    double tempo = 1;
    bool dim = true;
};

// The view as the window shows it, read from the controls, not from the menu alone.
View Shown(frmVelmoraq& f) {
    const bool marks =
        ui::ShownColours({ui::Yellow, ui::Red}) != ui::ColourPair{ui::Yellow, ui::Red};
    const bool mono = QFontInfo(f.txtCode[5].widget()->font()).fixedPitch();
    return {ui::Screen::Zoom, f.lblZeilennummer[14].Visible(), marks, mono, f.pacer.Tempo(),
            f.run.dim};
}

void CompareView(frmVelmoraq& f, View expected) {
    const View shown = Shown(f);
    QCOMPARE(shown.zoom, expected.zoom);
    QCOMPARE(shown.lineNumbers, expected.lineNumbers);
    QCOMPARE(shown.highContrast, expected.highContrast);
    QCOMPARE(shown.codeFont, expected.codeFont);
    QCOMPARE(shown.tempo, expected.tempo);
    QCOMPARE(shown.dim, expected.dim);
    QCOMPARE(f.menAblaufAbblenden.Checked(), expected.dim);
    QCOMPARE(f.menAnsichtZeilennummern.Checked(), expected.lineNumbers);
    QCOMPARE(f.menAnsichtHoherKontrast.Checked(), expected.highContrast);
    QCOMPARE(f.menAnsichtFestbreitenschrift.Checked(), expected.codeFont);
}

const View Defaults{1.0, true, false, false};
const View AllChanged{1.25, false, true, true, 3000.0 / 800, false};

// Changes every remembered setting through its menu item.
void ChangeEverySetting(frmVelmoraq& f) {
    f.menAnsichtVergroessern.action()->trigger();
    f.menAnsichtZeilennummern.action()->trigger();
    f.menAnsichtHoherKontrast.action()->trigger();
    f.menAnsichtFestbreitenschrift.action()->trigger();
    f.menAblaufTempoStufe[0].action()->trigger();
    f.menAblaufAbblenden.action()->trigger();
}

void MakePipe(const QString& path) {
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// Everything in `folder` but the settings folder, with the bytes of each file and the target
// of each link: what a save must never change.
QStringList Outside(const QString& folder) {
    QStringList seen;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (name.startsWith(QStringLiteral("config/velmoraq")))
            continue;
        QFile file(entry.filePath());
        const QByteArray bytes = entry.isSymLink() ? entry.symLinkTarget().toUtf8()
                                 : entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                                    : QByteArray();
        seen.append(name + QStringLiteral(": ") + QString::fromUtf8(bytes.toHex()));
    }
    seen.sort();
    return seen;
}

} // namespace

class ViewSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing is written before the user changes something.
    void defaults() {
        TestWindow w;
        CompareView(*w, Defaults);
        QVERIFY(!QFile::exists(SettingsFile(w.SettingsFolder())));
    }

    void surviveARestart() {
        QByteArray saved;
        {
            TestWindow first;
            ChangeEverySetting(*first);
            CompareView(*first, AllChanged);
            QFile file(SettingsFile(first.SettingsFolder()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved = file.readAll();
        }
        QCOMPARE(ui::Screen::Zoom, 1.25);
        TestWindow second([&](const QString& app) { WriteSettings(app + "/config", saved); });
        CompareView(*second, AllChanged);
        QVERIFY(second->menAnsichtZoom125.Checked());
        QVERIFY(second->menAblaufTempoStufe[0].Checked());

        // Only the view switches and the run's tempo and greying are stored.
        QSettings stored(SettingsFile(second.SettingsFolder()), QSettings::IniFormat);
        QCOMPARE(
            stored.allKeys(),
            (QStringList{"Ablauf/AlteWerteAbblenden", "Ablauf/Tempo", "Ansicht/Festbreitenschrift",
                         "Ansicht/HoherKontrast", "Ansicht/Zeilennummern", "Ansicht/Zoom"}));

        // Switched back, the default is remembered too.
        second->menAnsichtNormalgroesse.action()->trigger();
        second->menAnsichtHoherKontrast.action()->trigger();
        second->menAblaufTempoStufe[3].action()->trigger();
        second->menAblaufAbblenden.action()->trigger();
        QFile file(SettingsFile(second.SettingsFolder()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray again = file.readAll();
        TestWindow third([&](const QString& app) { WriteSettings(app + "/config", again); });
        CompareView(*third, {1.0, false, false, true, 300.0 / 800, true});
    }

    void damagedFileGivesTheDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[\x01\x02=\x03\n\x80\x81", 11);
        QTest::newRow("no section, no equals sign") << QByteArray("Zoom 200\nja bitte\n");
        QTest::newRow("values of the wrong kind")
            << QByteArray("[Ansicht]\nZoom=gross\nZeilennummern=vielleicht\nHoherKontrast=2\n"
                          "Festbreitenschrift=\n[Ablauf]\nTempo=schnell\nAlteWerteAbblenden=0\n");
        QTest::newRow("a tempo that is no choice") << QByteArray("[Ablauf]\nTempo=500\n");
        QTest::newRow("a zoom that is no step") << QByteArray("[Ansicht]\nZoom=130\n");
        QTest::newRow("a zoom below the steps") << QByteArray("[Ansicht]\nZoom=-100\n");
    }
    void damagedFileGivesTheDefaults() {
        QFETCH(QByteArray, content);
        TestWindow w([&](const QString& app) { WriteSettings(app + "/config", content); });
        CompareView(*w, Defaults);
        QVERIFY(w.messages.empty());
        QCOMPARE(w.ends, 0);
        // A change is remembered all the same.
        w->menAnsichtHoherKontrast.action()->trigger();
        QFile file(SettingsFile(w.SettingsFolder()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        TestWindow next([&](const QString& app) { WriteSettings(app + "/config", written); });
        QVERIFY(Shown(*next).highContrast);
    }

    // A folder in place of the file cannot be read or written; the window starts all the same.
    void unreadableFile() {
        TestWindow w(
            [](const QString& app) { QVERIFY(QDir().mkpath(SettingsFile(app + "/config"))); });
        CompareView(*w, Defaults);
        w->menAnsichtZeilennummern.action()->trigger();
        QVERIFY(w.messages.empty());
        CompareView(*w, {1.0, false, false, false});
    }

    // Whatever stands in place of the settings file or beside it, the window starts with the
    // defaults at once, every setting can be changed, Esc ends the program, and nothing outside
    // the settings folder changes. `kept`: whether the changes are there at the next start
    // (-1 where it depends on the user: root may write into a read-only folder).
    void hostileSettingsFile_data() {
        QTest::addColumn<std::function<void(const QString&)>>("setUp"); // in the settings folder
        QTest::addColumn<int>("kept");
        const QString ini = QStringLiteral("/velmoraq.ini");
        QTest::newRow("a pipe") << std::function([=](const QString& dir) { MakePipe(dir + ini); })
                                << 0;
        QTest::newRow("a link to a file of yours") << std::function([=](const QString& dir) {
            QFile notes(dir + QStringLiteral("/../../home/notizen.txt"));
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("Meine Notizen\n");
            notes.close();
            QVERIFY(QFile::link(notes.fileName(), dir + ini));
        }) << 0;
        QTest::newRow("a dangling link") << std::function([=](const QString& dir) {
            QVERIFY(QFile::link(dir + QStringLiteral("/../../home/neu.ini"), dir + ini));
        }) << 0;
        QTest::newRow("a folder") << std::function([=](const QString& dir) {
            QVERIFY(QDir().mkdir(dir + ini));
        }) << 0;
        QTest::newRow("the lock file a folder") << std::function([=](const QString& dir) {
            QVERIFY(QDir().mkdir(dir + ini + QStringLiteral(".lock")));
        }) << 1;
        QTest::newRow("the lock file a pipe") << std::function([=](const QString& dir) {
            MakePipe(dir + ini + QStringLiteral(".lock"));
        }) << 1;
        QTest::newRow("a read-only folder") << std::function([](const QString& dir) {
            QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }) << -1;
        QTest::newRow("damaged text") << std::function([=](const QString& dir) {
            QFile file(dir + ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Ansicht\nZoom=\n=125\n[]\n;Zoom=150\n[Ablauf]]\nTempo==3000\n");
        }) << 1;
        QTest::newRow("binary data") << std::function([=](const QString& dir) {
            QFile file(dir + ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray bytes;
            for (int i = 0; i < 4096; ++i)
                bytes.append(char((i * 7919) % 256));
            file.write(bytes);
        }) << 1;
    }
    void hostileSettingsFile() {
        QFETCH(std::function<void(const QString&)>, setUp);
        QFETCH(int, kept);
        QByteArray saved;
        {
            TestWindow w([&](const QString& app) {
                QVERIFY(QDir().mkpath(app + QStringLiteral("/home")));
                QVERIFY(QDir().mkpath(app + QStringLiteral("/config/velmoraq")));
                setUp(app + QStringLiteral("/config/velmoraq"));
            });
            // The program's own files in its folder are written at start-up.
            const QStringList outside = Outside(w.AppPath());
            CompareView(*w, Defaults);
            ChangeEverySetting(*w);
            CompareView(*w, AllChanged);
            QTest::keyClick(w->txtCode[3].widget(), Qt::Key_Escape);
            QCOMPARE(w.ends, 1);
            QVERIFY(w.messages.empty());
            QCOMPARE(Outside(w.AppPath()), outside);
            QFile file(SettingsFile(w.SettingsFolder()));
            if (QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly))
                saved = file.readAll();
            QFile::setPermissions(w.SettingsFolder() + QStringLiteral("/velmoraq"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
        }
        if (kept < 0)
            return;
        TestWindow next([&](const QString& app) { WriteSettings(app + "/config", saved); });
        CompareView(*next, kept ? AllChanged : Defaults);
    }

    // The file keeps the toolkit's INI format: what QSettings wrote is read, and what is
    // written reads back in QSettings with every key, ours and others', unchanged.
    void toolkitFormat() {
        QTemporaryDir folder;
        const QString path = folder.filePath("velmoraq.ini");
        const QVariantMap values{{"Ansicht/Zoom", 150},
                                 {"Ansicht/HoherKontrast", true},
                                 {"Ablauf/Tempo", 300},
                                 {"Üben/Frage 1", 7},
                                 {"General/Name", "x"},
                                 {"Oben", "ohne Gruppe"},
                                 {"Ablauf/Tiefer/Schlüssel", false}};
        {
            QSettings toolkit(path, QSettings::IniFormat);
            for (auto value = values.begin(); value != values.end(); ++value)
                toolkit.setValue(value.key(), value.value());
        }
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        ui::SettingsFile file = ui::SettingsFile::Parse(written.readAll());
        written.close();
        for (auto value = values.begin(); value != values.end(); ++value)
            QCOMPARE(file.Value(value.key()), std::optional(value.value().toString()));
        QCOMPARE(file.Value("Ansicht/Fehlt"), std::nullopt);

        // A value of another length: the toolkit caches a file whose size and time are alike.
        file.SetValue("Ansicht/Zoom", "75");
        QVERIFY(QFile::remove(path));
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file.Text());
        written.close();
        const QSettings again(path, QSettings::IniFormat);
        QCOMPARE(again.status(), QSettings::NoError);
        QCOMPARE(again.allKeys().size(), values.size());
        for (auto value = values.begin(); value != values.end(); ++value)
            QCOMPARE(again.value(value.key()).toString(),
                     value.key() == "Ansicht/Zoom" ? "75" : value.value().toString());
    }

    // A zoom remembered from a larger screen: the largest step that fits this one.
    void rememberedZoomTooLargeForTheScreen() {
        TestWindow w(
            [](const QString& app) { WriteSettings(app + "/config", "[Ansicht]\nZoom=200\n"); });
        QCOMPARE(ui::Screen::Zoom, 1.25);
        QVERIFY(w->menAnsichtZoom125.Checked());
        QVERIFY(w->menAnsichtZoom100.Enabled());
        QVERIFY(w->menAnsichtZoom125.Enabled());
        for (ui::MenuItem* step :
             {&w->menAnsichtZoom150, &w->menAnsichtZoom175, &w->menAnsichtZoom200})
            QVERIFY2(!step->Enabled(), qPrintable(step->Caption()));
        QVERIFY(!w->menAnsichtVergroessern.Enabled());
        QTest::keyClick(&*w, Qt::Key_Plus, Qt::ControlModifier);
        w->menAnsichtZoom150.action()->trigger();
        QCOMPARE(ui::Screen::Zoom, 1.25);
        QVERIFY(w->frameGeometry().height() <= 1024);
    }
};

QTEST_MAIN(ViewSettingsTest)
#include "test_view_settings.moc"
