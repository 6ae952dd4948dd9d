// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "calls/CallsWindow.h"
#include "control/SortRun.h"
#include "sheet/WorksheetMenu.h"
#include "sheet/WorksheetPages.h"
#include "support/Expected.h"
#include "support/PdfText.h"
#include "support/PlainQuicksort.h"
#include "support/RunDriver.h"
#include "support/TraceObserver.h"
#include "ui/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <algorithm>
#include <limits>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

// "Anzahl der Zahlen" offers 5 to 15; the item of n is item n - 5.
void ChooseCount(frmVelmoraq& f, int n) {
    Choose(f.menBearbeitenAnzahlZahlen[n - 5]);
}

// The captions of the cells the window shows, left to right.
Numbers ShownCells(frmVelmoraq& f) {
    Numbers shown;
    for (int i = 0; i <= 14; ++i)
        if (f.lblElement[i].widget()->isVisible())
            shown << f.lblElement[i].Caption().toInt();
    return shown;
}

// Where every control the window shows stands, by its name; the pointers and the pivot
// marker move with the row, so they are left out.
QMap<QString, QRect> Places(frmVelmoraq& f) {
    QMap<QString, QRect> places;
    for (QWidget* widget : f.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || !widget->isVisible() || name.startsWith(u"lblZeiger"_s) ||
            name == u"lblMerk"_s)
            continue;
        places.insert(name, QRect(widget->mapTo(&f, QPoint(0, 0)), widget->size()));
    }
    return places;
}

int Centre(const ui::Label& label) {
    return label.widget()->geometry().center().x();
}

Numbers Sorted(Numbers numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Numbers Range(int from, int to) {
    Numbers numbers;
    for (int k = from; k <= to; ++k)
        numbers << k;
    return numbers;
}

Numbers RowOf(const std::vector<std::int32_t>& numbers) {
    return {numbers.begin(), numbers.end()};
}

QString SettingsFile(const QString& folder) {
    return folder + u"/velmoraq/velmoraq.ini"_s;
}

// The help's worked example, "Ein Beispiel mit sieben Zahlen".
const Numbers HelpExample{6, 2, 9, 5, 1, 8, 3};

} // namespace

// "Anzahl der Zahlen" and "&Beispiel aus der Hilfe": a shorter row in the same window.
class NumberCountTest : public QObject {
    Q_OBJECT

private slots:
    void rowOfN_data() {
        QTest::addColumn<int>("n");
        for (int n : {5, 7, 11, 15})
            QTest::newRow(qPrintable(u"%1 Zahlen"_s.arg(n))) << n;
    }

    // The row shrinks to n cells in their places, and a whole run works on those n numbers.
    void rowOfN() {
        QFETCH(int, n);
        QMap<QString, QRect> whole;
        QSize wholeSize;
        {
            TestWindow reference;
            whole = Places(*reference);
            wholeSize = reference->size();
        }
        TestWindow w;
        frmVelmoraq& f = *w;
        const Numbers shuffled = ShownCells(f);
        ChooseCount(f, n);
        QCOMPARE(f.NumberCount, n);
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(f.menBearbeitenAnzahlZahlen[i].Checked(), i == n - 5);

        // Only the cells and index labels beyond n are gone; nothing else has moved.
        const QMap<QString, QRect> places = Places(f);
        for (auto place = places.begin(); place != places.end(); ++place)
            QCOMPARE(place.value(), whole.value(place.key()));
        QStringList gone;
        for (auto place = whole.begin(); place != whole.end(); ++place)
            if (!places.contains(place.key()))
                gone << place.key();
        QStringList expectedGone;
        for (int i = n; i <= 14; ++i)
            expectedGone << u"lblElement_%1"_s.arg(i) << u"lblNr_%1"_s.arg(i);
        std::sort(gone.begin(), gone.end());
        std::sort(expectedGone.begin(), expectedGone.end());
        QCOMPARE(gone, expectedGone);
        QCOMPARE(f.size(), wholeSize);
        // The pointers under the ends of the row, the pivot marker at its middle cell.
        QVERIFY(std::abs(Centre(f.lblZeiger[0]) - Centre(f.lblElement[0])) <= 1);
        QVERIFY(std::abs(Centre(f.lblZeiger[1]) - Centre(f.lblElement[n - 1])) <= 1);
        QCOMPARE(f.lblMerk.Left(), f.lblElement[(n - 1) / 2].Left());

        // The shuffled row of the start-up keeps its first n numbers.
        const Numbers start = ShownCells(f);
        QCOMPARE(start, shuffled.mid(0, n));
        QStringList firstTexts;
        ObserveTrace(f, {.Marked = [&](int z) {
                         if ((z == 1 || z == 3) && firstTexts.size() < 4)
                             firstTexts << f.txtErg1[z].Text() << f.txtErg2[z].Text();
                     }});
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(!f.run.Running);

        QCOMPARE(firstTexts, (QStringList{u"min = 1"_s, u"max = %1"_s.arg(n), u"Durchlauf mit"_s,
                                          u"1 und %1"_s.arg(n)}));
        QCOMPARE(ShownCells(f), Sorted(start));
        for (int i = 0; i < n; ++i)
            QCOMPARE(f.lblElement[i].BackColor(), Finished);
        QCOMPARE(f.lblZeiger[1].Left(), f.lblElement[n - 1].Left());
        QTest::mouseClick(f.cmdTest.widget(), Qt::LeftButton);
        QCOMPARE(f.lblTest.Caption(), u"Sortierung Ok!"_s);

        // The calls and counts are those of a plain Quicksort on the same n numbers.
        plain::Row row(start.begin(), start.end());
        const plain::Counts expected = plain::PlainQuicksort(trace::PivotRule::Middle, 0).Sort(row);
        const trace::RunCounts& counts = f.run.stage.calls.Counts();
        QCOMPARE((plain::Counts{counts.comparisons, counts.swaps, counts.calls, counts.deepest}),
                 expected);
        const trace::Call& first = f.run.stage.calls.Nodes().front();
        QCOMPARE(std::pair(first.min, first.max), std::pair(0, n - 1));
        const auto* summary = f.frmAufrufe->findChild<QLabel*>(u"lblZusammenfassung"_s);
        QVERIFY2(summary->text().startsWith(
                     u"%1 Zahlen: %2 Vergleiche"_s.arg(n).arg(expected.comparisons)),
                 qPrintable(summary->text()));
        QCOMPARE(RowOf(f.run.StartNumbers), start);
    }

    // The tree of "Aufrufe" has a column for each number of the run, and its first call
    // spans them all.
    void callTreeFollowsN() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ChooseCount(f, 7);
        cmdSort_Click(f);
        Choose(f.menAblaufAufrufe);
        Settle();
        const auto nodes = f.frmAufrufe->findChildren<QWidget*>();
        const auto first = std::find_if(nodes.begin(), nodes.end(), [](QWidget* node) {
            return node->accessibleName().startsWith(u"QuickSort(1, 7)"_s);
        });
        QVERIFY(first != nodes.end());
        // The first call's node stretches over the tree's whole width of positions.
        const QWidget* tree = (*first)->parentWidget();
        QVERIFY((*first)->width() > tree->width() * 3 / 4);
    }

    void countSurvivesARestart() {
        QByteArray saved;
        {
            TestWindow first;
            ChooseCount(*first, 7);
            QFile file(SettingsFile(first.SettingsFolder()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved = file.readAll();
        }
        TestWindow second([&](const QString& app) {
            QVERIFY(QDir().mkpath(app + u"/config/velmoraq"_s));
            QFile file(SettingsFile(app + u"/config"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(saved);
        });
        frmVelmoraq& f = *second;
        QCOMPARE(f.NumberCount, 7);
        QVERIFY(f.menBearbeitenAnzahlZahlen[2].Checked());
        QCOMPARE(Sorted(ShownCells(f)), Range(1001, 1007));
        QVERIFY(std::all_of(f.Daten.begin() + 7, f.Daten.end(), [](int n) { return n == 0; }));
    }

    // A damaged or unknown count gives fifteen.
    void strangeStoredCountGivesFifteen() {
        for (const QByteArray& stored : {QByteArray("4"), QByteArray("16"), QByteArray("sieben")}) {
            TestWindow w([&](const QString& app) {
                QVERIFY(QDir().mkpath(app + u"/config/velmoraq"_s));
                QFile file(SettingsFile(app + u"/config"_s));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("[Bearbeiten]\nAnzahlZahlen=" + stored + "\n");
            });
            QCOMPARE(w->NumberCount, 15);
            QCOMPARE(ShownCells(*w).size(), 15);
        }
    }

    // The help's example: its figures and the row after each pass and each partition.
    void helpExample() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ChooseCount(f, 11);
        Choose(f.menBearbeitenBeispiel);
        QCOMPARE(f.NumberCount, 7);
        QVERIFY(f.menBearbeitenAnzahlZahlen[2].Checked());
        QCOMPARE(ShownCells(f), HelpExample);

        // Row 16 ends each pass that reaches the swap step, row 18 each partition.
        QList<Numbers> afterPass;
        QList<Numbers> afterPartition;
        ObserveTrace(f, {.Marked = [&](int z) {
                         if (z == 16)
                             afterPass << ShownCells(f);
                         if (z == 18)
                             afterPartition << ShownCells(f);
                     }});
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(!f.run.Running);

        const trace::RunCounts& counts = f.run.stage.calls.Counts();
        QCOMPARE(counts.comparisons, 16);
        QCOMPARE(counts.swaps, 4);
        QCOMPARE(counts.calls, 7);
        QCOMPARE(counts.deepest, 3);
        QCOMPARE(f.TauschZahl, 4);
        // QuickSort(1, 7) takes three passes, QuickSort(1, 3) and QuickSort(5, 7) two each.
        QCOMPARE(afterPass, (QList<Numbers>{{3, 2, 9, 5, 1, 8, 6},
                                            {3, 2, 1, 5, 9, 8, 6},
                                            {3, 2, 1, 5, 9, 8, 6},
                                            {1, 2, 3, 5, 9, 8, 6},
                                            {1, 2, 3, 5, 9, 8, 6},
                                            {1, 2, 3, 5, 6, 8, 9},
                                            {1, 2, 3, 5, 6, 8, 9}}));
        QCOMPARE(
            afterPartition,
            (QList<Numbers>{{3, 2, 1, 5, 9, 8, 6}, {1, 2, 3, 5, 9, 8, 6}, {1, 2, 3, 5, 6, 8, 9}}));
        // The timeline keeps the same rows for the review.
        QList<Numbers> recorded;
        for (const trace::Snapshot& marking : f.run.Timeline)
            if (marking.marked == 18)
                recorded << RowOf(marking.stage.Daten);
        QCOMPARE(recorded, afterPartition);
        QCOMPARE(ShownCells(f), (Numbers{1, 2, 3, 5, 6, 8, 9}));
        const auto* summary = f.frmAufrufe->findChild<QLabel*>(u"lblZusammenfassung"_s);
        QCOMPARE(summary->text(), u"7 Zahlen: 16 Vergleiche, 4 Tausche, 7 Aufrufe, Tiefe 3"_s);
    }

    void presetsForN_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("n");
        QTest::addColumn<Numbers>("row");
        QTest::newRow("Günstige Daten, 5")
            << u"menBearbeitenGuenstigeDaten"_s << 5 << Numbers{1005, 1004, 1003, 1002, 1001};
        QTest::newRow("Günstige Daten, 11")
            << u"menBearbeitenGuenstigeDaten"_s << 11
            << Numbers{1011, 1010, 1009, 1008, 1007, 1006, 1005, 1004, 1003, 1002, 1001};
        // The largest number at the middle place, where the first pivot is taken.
        QTest::newRow("Ungünstige Daten, 5")
            << u"menBearbeitenUnGuenstigeDaten"_s << 5 << Numbers{1002, 1001, 1005, 1003, 1004};
        QTest::newRow("Ungünstige Daten, 7") << u"menBearbeitenUnGuenstigeDaten"_s << 7
                                             << Numbers{1003, 1001, 1002, 1007, 1004, 1005, 1006};
        QTest::newRow("Beispiel aus der Hilfe") << u"menBearbeitenBeispiel"_s << 7 << HelpExample;
    }

    void presetsForN() {
        QFETCH(QString, item);
        QFETCH(int, n);
        QFETCH(Numbers, row);
        TestWindow w;
        frmVelmoraq& f = *w;
        ChooseCount(f, n);
        f.findChild<QAction*>(item)->trigger();
        QCOMPARE(ShownCells(f), row);
        QCOMPARE(f.NumberCount, n);
        cmdSort_Click(f);
        QCOMPARE(ShownCells(f), Sorted(row));
    }

    void worstCaseForN_data() {
        QTest::addColumn<int>("n");
        // The most comparisons a row of n different numbers can cost; 0: try every row.
        QTest::addColumn<int>("least");
        for (int n : {5, 6, 7, 8})
            QTest::newRow(qPrintable(u"%1 Zahlen"_s.arg(n))) << n << 0;
        // Too many rows to try: at least as many as a row on which the middle element is the
        // largest or the smallest of its range in every call, with the better of the two
        // for each length of range.
        QTest::newRow("11 Zahlen") << 11 << 82;
        QTest::newRow("14 Zahlen") << 14 << 127;
    }

    // No row of n different numbers makes the plain Quicksort compare more often, and the
    // calls nest n deep.
    void worstCaseForN() {
        QFETCH(int, n);
        QFETCH(int, least);
        int most = least;
        if (least == 0) {
            plain::Row row(static_cast<std::size_t>(n));
            std::iota(row.begin(), row.end(), 1001);
            do {
                plain::Row copy = row;
                most = std::max(
                    most,
                    plain::PlainQuicksort(trace::PivotRule::Middle, 0).Sort(copy).comparisons);
            } while (std::next_permutation(row.begin(), row.end()));
        }

        TestWindow w;
        frmVelmoraq& f = *w;
        ChooseCount(f, n);
        Choose(f.menBearbeitenSchlechtesterFall);
        QCOMPARE(Sorted(ShownCells(f)), Range(1001, 1000 + n));
        cmdSort_Click(f);
        const trace::RunCounts& counts = f.run.stage.calls.Counts();
        if (least == 0)
            QCOMPARE(counts.comparisons, most);
        else
            QVERIFY2(counts.comparisons >= most, qPrintable(QString::number(counts.comparisons)));
        QCOMPARE(counts.deepest, n);
    }

    void changingNKeepsOrRebuilds_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<Numbers>("row");
        // Numbers of the user's own keep their places; added places take the smallest numbers
        // from 1001 on (or from a smaller number of the row on) that the row lacks.
        QTest::newRow("own numbers, 15 → 7")
            << QString() << QList<int>{7} << Numbers{1013, 1010, 1011, 1005, 1007, 1002, 1001};
        QTest::newRow("own numbers, 15 → 7 → 10")
            << QString() << QList<int>{7, 10}
            << Numbers{1013, 1010, 1011, 1005, 1007, 1002, 1001, 1003, 1004, 1006};
        QTest::newRow("own numbers, 15 → 5 → 15")
            << QString() << QList<int>{5, 15}
            << Numbers{1013, 1010, 1011, 1005, 1007, 1001, 1002, 1003,
                       1004, 1006, 1008, 1009, 1012, 1014, 1015};
        // A preset is built anew for the new count.
        QTest::newRow("Günstige Daten, 15 → 6") << u"menBearbeitenGuenstigeDaten"_s << QList<int>{6}
                                                << Numbers{1006, 1005, 1004, 1003, 1002, 1001};
        QTest::newRow("Günstige Daten, 15 → 6 → 15")
            << u"menBearbeitenGuenstigeDaten"_s << QList<int>{6, 15} << Favourable;
        QTest::newRow("Schlechtester Fall, 15 → 9 → 15")
            << u"menBearbeitenSchlechtesterFall"_s << QList<int>{9, 15} << WorstCase;
        // The example is a row of its own: its numbers stay, as typed ones do.
        QTest::newRow("Beispiel aus der Hilfe, 7 → 8")
            << u"menBearbeitenBeispiel"_s << QList<int>{8} << Numbers{6, 2, 9, 5, 1, 8, 3, 4};
    }

    void changingNKeepsOrRebuilds() {
        QFETCH(QString, preset);
        QFETCH(QList<int>, counts);
        QFETCH(Numbers, row);
        TestWindow w;
        frmVelmoraq& f = *w;
        if (preset.isEmpty()) {
            QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
            for (int i = 0; i <= 14; ++i) {
                f.txtElement[i].SetFocus();
                QTest::keyClicks(f.txtElement[i].widget(), QString::number(WorstCase[i]));
            }
            QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
        } else {
            f.findChild<QAction*>(preset)->trigger();
        }
        f.lblTest.SetCaption(u"Nicht sortiert!"_s);
        for (int n : counts)
            ChooseCount(f, n);
        QCOMPARE(ShownCells(f), row);
        QCOMPARE(DatenOf(f).mid(row.size()), Numbers(15 - row.size(), 0));
        // Like every data command: white cells, no verdict, "&Sortieren" ready.
        QCOMPARE(f.lblTest.Caption(), QString());
        QCOMPARE(f.lblElement[0].BackColor(), White);
        QVERIFY(f.cmdSort.Enabled());
    }

    // A row of large numbers grows by the smallest numbers from 1001 on.
    void addedPlacesBelowLargeNumbers() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ChooseCount(f, 5);
        constexpr std::int32_t Top = std::numeric_limits<std::int32_t>::max();
        for (int i = 0; i < 5; ++i)
            f.Daten[i] = Top - i;
        ChooseCount(f, 7);
        QCOMPARE(DatenOf(f).mid(0, 7),
                 (Numbers{Top, Top - 1, Top - 2, Top - 3, Top - 4, 1001, 1002}));
    }

    // With entry on, the edit boxes follow the count and a run sorts what was typed.
    void typedNumbersOfN() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
        ChooseCount(f, 5);
        for (int i = 0; i <= 14; ++i) {
            QCOMPARE(f.txtElement[i].widget()->isVisible(), i < 5);
            QVERIFY(!f.lblElement[i].widget()->isVisible());
        }
        const QStringList typed = {u"40"_s, u"7"_s, u"9999"_s, u"0"_s, u"13"_s};
        for (int i = 0; i < 5; ++i) {
            f.txtElement[i].SetFocus();
            QTest::keyClicks(f.txtElement[i].widget(), typed[i]);
        }
        ChooseCount(f, 6);
        QCOMPARE(f.txtElement[5].Text(), u"1"_s);
        QVERIFY(f.txtElement[5].widget()->isVisible());
        QTest::mouseClick(f.cmdSort.widget(), Qt::LeftButton);
        QVERIFY(!f.run.Running);
        QCOMPARE(ShownCells(f), (Numbers{0, 1, 7, 13, 40, 9999}));
        QCOMPARE(RowOf(f.run.StartNumbers), (Numbers{40, 7, 9999, 0, 13, 1}));
    }

    // A run cannot change the count: the submenu is disabled until it ends.
    void noChangeDuringARun() {
        TestWindow w;
        frmVelmoraq& f = *w;
        ChooseCount(f, 9);
        const Numbers start = ShownCells(f);
        QTest::mouseClick(f.chkStop[4].widget(), Qt::LeftButton);
        cmdSort_Click(f);
        QVERIFY(f.run.Running);
        QVERIFY(!f.menBearbeitenAnzahl.Enabled());
        QVERIFY(!f.menBearbeitenBeispiel.Enabled());
        ChooseCount(f, 6);
        QCOMPARE(f.NumberCount, 9);
        QVERIFY(f.menBearbeitenAnzahlZahlen[4].Checked());
        QVERIFY(!f.menBearbeitenAnzahlZahlen[1].Checked());
        QTest::mouseClick(f.chkStop[4].widget(), Qt::LeftButton);
        Settle();
        QVERIFY(!f.run.Running);
        QVERIFY(f.menBearbeitenAnzahl.Enabled());
        QCOMPARE(ShownCells(f), Sorted(start));
    }

    // "&Gleiche Zahlen noch einmal" brings back the last run's numbers with their count.
    void sameNumbersBringTheirCount() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Choose(f.menBearbeitenBeispiel);
        cmdSort_Click(f);
        ChooseCount(f, 12);
        Choose(f.menBearbeitenGleicheZahlen);
        QCOMPARE(f.NumberCount, 7);
        QCOMPARE(ShownCells(f), HelpExample);
    }

    // The worksheet of the window with the help's example: seven numbers, the same solution.
    void worksheetOfN() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Choose(f.menBearbeitenBeispiel);
        const sheet::Worksheet worksheet = WorksheetOf(f);
        QCOMPARE(RowOf(worksheet.numbers), HelpExample);
        const trace::RunCounts& counts = worksheet.calls.Counts();
        QCOMPARE((std::array{counts.comparisons, counts.swaps, counts.calls, counts.deepest}),
                 (std::array{16, 4, 7, 3}));
        const QString path = w.folder.filePath(u"beispiel.pdf"_s);
        QCOMPARE(sheet::WriteWorksheetPdf(path, worksheet), QString());
        const QString text = PdfText(path).simplified();
        QVERIFY2(text.contains(u"6 2 9 5 1 8 3"_s), qPrintable(text));
        QVERIFY2(text.contains(u"1 2 3 5 6 8 9"_s), qPrintable(text));
        QVERIFY2(!text.contains(u"1001"_s), qPrintable(text));
    }

    // The run's protocol has a column for each of the seven numbers.
    void protocolOfN() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Choose(f.menBearbeitenBeispiel);
        cmdSort_Click(f);
        const QString path = w.folder.filePath(u"protokoll.csv"_s);
        ui::SetSaveFileHook([path](const QString&, const QString&) { return path; });
        Choose(f.menDateiProtokollSpeichern);
        ui::SetSaveFileHook({});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
        const QStringList header = lines[0].mid(1).split(u';');
        QCOMPARE(header.mid(6), (QStringList{u"Zahl 1"_s, u"Zahl 2"_s, u"Zahl 3"_s, u"Zahl 4"_s,
                                             u"Zahl 5"_s, u"Zahl 6"_s, u"Zahl 7"_s}));
        const QStringList first = lines[1].split(u';');
        QCOMPARE(first.size(), 13);
        QCOMPARE(first.mid(6),
                 (QStringList{u"6"_s, u"2"_s, u"9"_s, u"5"_s, u"1"_s, u"8"_s, u"3"_s}));
        const QStringList last = lines[lines.size() - 2].split(u';');
        QCOMPARE(last.mid(6),
                 (QStringList{u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"6"_s, u"8"_s, u"9"_s}));
    }
};

QTEST_MAIN(NumberCountTest)
#include "test_number_count.moc"
