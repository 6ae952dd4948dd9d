// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "ui/Colour.h"
#include "ui/Presentation.h"
#include "ui/Twips.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QSettings>
#include <QTest>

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
            f.run.Past.dim};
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
            first->menAnsichtVergroessern.action()->trigger();
            first->menAnsichtZeilennummern.action()->trigger();
            first->menAnsichtHoherKontrast.action()->trigger();
            first->menAnsichtFestbreitenschrift.action()->trigger();
            first->menAblaufTempoStufe[0].action()->trigger();
            first->menAblaufAbblenden.action()->trigger();
            CompareView(*first, {1.25, false, true, true, 3000.0 / 800, false});
            QFile file(SettingsFile(first.SettingsFolder()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved = file.readAll();
        }
        QCOMPARE(ui::Screen::Zoom, 1.25);
        TestWindow second([&](const QString& app) { WriteSettings(app + "/config", saved); });
        CompareView(*second, {1.25, false, true, true, 3000.0 / 800, false});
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
