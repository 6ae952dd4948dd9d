// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "support/EngineOnWindow.h"
#include "support/Expected.h"
#include "support/TraceObserver.h"
#include "trace/ListingRows.h"
#include "trace/QuickSort.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The texts a QuickSort call writes, row by row, for small ranges worked out by hand from the
// listing: each marked row as "row | value 1 | value 2 | message" while it is highlighted.
class TraceScriptTest : public QObject {
    Q_OBJECT

private slots:
    void markedRows_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("e1");
        QTest::addColumn<int>("e2");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("sorted");
        QTest::addColumn<QStringList>("expected");

        // A call on one cell, and on the empty ranges an upper search can leave: row 3 says
        // which of min and max is the larger.
        QTest::newRow("one cell") << 7 << 7 << 2 << 1 << 2 << QList<int>{5} << QList<int>{5}
                                  << QStringList{"1 | min = 8 | max = 8 | Bereich oben Ebene 2",
                                                 "3 | Kein Durchlauf | min = max! |  "};
        QTest::newRow("empty range 7..6")
            << 6 << 5 << 1 << 3 << 1 << QList<int>{} << QList<int>{}
            << QStringList{"1 | min = 7 | max = 6 | Bereich unten Ebene 3",
                           "3 | Kein Durchlauf | min > max! |  "};
        QTest::newRow("empty range 1..0")
            << 0 << -1 << 1 << 2 << 1 << QList<int>{} << QList<int>{}
            << QStringList{"1 | min = 1 | max = 0 | Bereich unten Ebene 2",
                           "3 | Kein Durchlauf | min > max! |  "};

        // Two ascending cells at the front: the lower search overshoots to oben = -1, so the
        // lower call gets the empty range 1..0.
        QTest::newRow("two cells, top call")
            << 0 << 1 << 0 << 1 << 1 << QList<int>{-5, 3} << QList<int>{-5, 3}
            << QStringList{
                   "1 | min = 1 | max = 2 | Ebene 1",
                   "3 | Durchlauf mit | 1 und 2 |  ",
                   "4 | pivot = 1: -5 |   | Mitte bei 1",
                   "5 | unten = 1 |   |  ",
                   "6 | oben = 2 |   |  ",
                   "7 | unten <= oben ! | Start ! |  ",
                   "8 | unten = 1 : -5 >= | pivot : -5 | bereits gefunden!",
                   "10 | unten = 1 : -5 |   | Gefunden!",
                   "11 | oben = 2 : 3 > | pivot : -5 | Suchen starten",
                   "12 | oben = 2 : 3 > | pivot : -5 | >> oben = 1",
                   "13 | oben = 1 : -5 |   | Gefunden!",
                   "14 | unten = 1 | oben =1 | Wahr!",
                   "15 | unten (1) -5 | mit oben (1) -5 | Tausch nicht nötig",
                   "16 | unten = 2 | oben = 0 |  ",
                   "18 | unten = 2 | oben = 0 | Vorsortierung beendet!",
                   "19 | min = 1 | oben = 0 | Rekursions-Aufruf 2",
                   "1 | min = 1 | max = 0 | Bereich unten Ebene 2",
                   "3 | Kein Durchlauf | min > max! |  ",
                   "20 | unten = 2 | max = 2 |  ",
                   "1 | min = 2 | max = 2 | Bereich oben Ebene 2",
                   "3 | Kein Durchlauf | min = max! |  ",
               };

        // Three cells in the middle, called as an upper part: one swap, then both searches
        // meet on the pivot, where no swap is needed.
        QTest::newRow("three cells, upper part")
            << 4 << 6 << 2 << 1 << 2 << QList<int>{7, -2, -9} << QList<int>{-9, -2, 7}
            << QStringList{
                   "1 | min = 5 | max = 7 | Bereich oben Ebene 2",
                   "3 | Durchlauf mit | 5 und 7 |  ",
                   "4 | pivot = 6: -2 |   | Mitte bei 6",
                   "5 | unten = 5 |   |  ",
                   "6 | oben = 7 |   |  ",
                   "7 | unten <= oben ! | Start ! |  ",
                   "8 | unten = 5 : 7 >= | pivot : -2 | bereits gefunden!",
                   "10 | unten = 5 : 7 |   | Gefunden!",
                   "11 | oben = 7 : -9 <= | pivot : -2 | bereits gefunden",
                   "13 | oben = 7 : -9 |   | Gefunden!",
                   "14 | unten = 5 | oben =7 | Wahr!",
                   "15 | unten (5) 7 | mit oben (7) -9 | Tausch!",
                   "24 | Erstes = 7 | Zweites = -9 |  Tausch Nr. 1",
                   "16 | unten = 6 | oben = 6 |  ",
                   "8 | unten = 6 : -2 >= | pivot : -2 | bereits gefunden!",
                   "10 | unten = 6 : -2 |   | Gefunden!",
                   "11 | oben = 6 : -2 <= | pivot : -2 | bereits gefunden",
                   "13 | oben = 6 : -2 |   | Gefunden!",
                   "14 | unten = 6 | oben =6 | Wahr!",
                   "15 | unten (6) -2 | mit oben (6) -2 | Tausch nicht nötig",
                   "16 | unten = 7 | oben = 5 |  ",
                   "18 | unten = 7 | oben = 5 | Vorsortierung beendet!",
                   "19 | min = 5 | oben = 5 | Rekursions-Aufruf 2",
                   "1 | min = 5 | max = 5 | Bereich unten Ebene 2",
                   "3 | Kein Durchlauf | min = max! |  ",
                   "20 | unten = 7 | max = 7 |  ",
                   "1 | min = 7 | max = 7 | Bereich oben Ebene 3",
                   "3 | Kein Durchlauf | min = max! |  ",
               };

        // Three cells searched from both ends: unten walks up once, oben walks down once.
        QTest::newRow("three cells, both searches walk")
            << 10 << 12 << 1 << 3 << 1 << QList<int>{1, 2, 0} << QList<int>{0, 1, 2}
            << QStringList{
                   "1 | min = 11 | max = 13 | Bereich unten Ebene 3",
                   "3 | Durchlauf mit | 11 und 13 |  ",
                   "4 | pivot = 12: 2 |   | Mitte bei 12",
                   "5 | unten = 11 |   |  ",
                   "6 | oben = 13 |   |  ",
                   "7 | unten <= oben ! | Start ! |  ",
                   "8 | unten = 11 : 1 < | pivot : 2 | Suchen starten",
                   "9 | unten = 11 : 1 < | pivot : 2 | >> unten = 12",
                   "10 | unten = 12 : 2 |   | Gefunden!",
                   "11 | oben = 13 : 0 <= | pivot : 2 | bereits gefunden",
                   "13 | oben = 13 : 0 |   | Gefunden!",
                   "14 | unten = 12 | oben =13 | Wahr!",
                   "15 | unten (12) 2 | mit oben (13) 0 | Tausch!",
                   "24 | Erstes = 2 | Zweites = 0 |  Tausch Nr. 1",
                   "16 | unten = 13 | oben = 12 |  ",
                   "18 | unten = 13 | oben = 12 | Vorsortierung beendet!",
                   "19 | min = 11 | oben = 12 | Rekursions-Aufruf 4",
                   "1 | min = 11 | max = 12 | Bereich unten Ebene 4",
                   "3 | Durchlauf mit | 11 und 12 |  ",
                   "4 | pivot = 11: 1 |   | Mitte bei 11",
                   "5 | unten = 11 |   |  ",
                   "6 | oben = 12 |   |  ",
                   "7 | unten <= oben ! | Start ! |  ",
                   "8 | unten = 11 : 1 >= | pivot : 1 | bereits gefunden!",
                   "10 | unten = 11 : 1 |   | Gefunden!",
                   "11 | oben = 12 : 0 <= | pivot : 1 | bereits gefunden",
                   "13 | oben = 12 : 0 |   | Gefunden!",
                   "14 | unten = 11 | oben =12 | Wahr!",
                   "15 | unten (11) 1 | mit oben (12) 0 | Tausch!",
                   "24 | Erstes = 1 | Zweites = 0 |  Tausch Nr. 2",
                   "16 | unten = 12 | oben = 11 |  ",
                   "18 | unten = 12 | oben = 11 | Vorsortierung beendet!",
                   "19 | min = 11 | oben = 11 | Rekursions-Aufruf 5",
                   "1 | min = 11 | max = 11 | Bereich unten Ebene 5",
                   "3 | Kein Durchlauf | min = max! |  ",
                   "20 | unten = 12 | max = 12 |  ",
                   "1 | min = 12 | max = 12 | Bereich oben Ebene 2",
                   "3 | Kein Durchlauf | min = max! |  ",
                   // Row 20 still shows the message the inner call wrote there.
                   "20 | unten = 13 | max = 13 | Rekursions-Aufruf 2",
                   "1 | min = 13 | max = 13 | Bereich oben Ebene 2",
                   "3 | Kein Durchlauf | min = max! |  ",
               };
    }

    void markedRows() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, art);
        QFETCH(int, e1);
        QFETCH(int, e2);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, sorted);
        QFETCH(QStringList, expected);

        TestWindow w;
        frmVelmoraq& f = *w;
        for (int i = 0; i < values.size(); ++i)
            f.Daten[min + i] = values[i];
        trace::LoescheZeilen(EngineOf(f), 1, f.LetzteZeile);
        f.TauschZahl = 0;
        QStringList marked;
        ObserveTrace(f, {.Marked = [&](int z) {
                         marked << u"%1 | %2 | %3 | %4"_s.arg(z).arg(
                             f.txtErg1[z].Text(), f.txtErg2[z].Text(), f.txtEbene[z].Text());
                     }});

        auto run = Start(f, trace::QuickSort(EngineOf(f), min, max, art, e1, e2));
        QVERIFY(run.isReady());
        QCOMPARE(marked, expected);
        for (int i = 0; i < sorted.size(); ++i)
            QCOMPARE(f.Daten[min + i], sorted[i]);
    }

    // A lower call on the empty range before cell 0: all cells outside, pointer 1 over cell 0,
    // and the pivot marker stays where it was.
    void emptyRangeAtTheFront() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.lblMerk.SetCaption(u"pivot\r\n1008"_s);
        const double merkLeft = f.lblMerk.Left();
        auto run = Start(f, trace::QuickSort(EngineOf(f), 0, -1, 1, 2, 1));
        QVERIFY(run.isReady());
        for (int h = 0; h <= 14; ++h)
            QCOMPARE(f.lblElement[h].BackColor(), f.FarbeAusserhalb);
        QCOMPARE(f.lblZeiger[1].Left(), 270.0);
        QCOMPARE(f.lblZeiger[0].Left(), 270.0);
        QCOMPARE(f.txtErg2[1].Text(), u"max = 0"_s);
        QCOMPARE(f.lblMerk.Left(), merkLeft);
        QCOMPARE(f.lblMerk.Caption(), u"pivot\r\n1008"_s);
    }

    // The pivot marker stands centred over the middle cell with its two-line caption, and the
    // range is yellow while the rest is grey.
    void pivotMarkerAndRangeColours() {
        TestWindow w;
        frmVelmoraq& f = *w;
        for (int i = 0; i <= 14; ++i)
            f.Daten[i] = 1001 + i;
        bool seen = false;
        ObserveTrace(f, {.Marked = [&](int z) {
                         if (z != 5 || seen)
                             return;
                         seen = true;
                         QCOMPARE(f.lblMerk.Caption(), u"pivot\r\n1006"_s);
                         // 720-wide marker over the 720-wide cell 5.
                         QCOMPARE(f.lblMerk.Left(), f.lblElement[5].Left());
                         for (int h = 0; h <= 14; ++h)
                             QCOMPARE(f.lblElement[h].BackColor(),
                                      2 <= h && h <= 8 ? Yellow : f.FarbeAusserhalb);
                     }});
        auto run = Start(f, trace::QuickSort(EngineOf(f), 2, 8, 1, 2, 1));
        QVERIFY(run.isReady());
        QVERIFY(seen);
    }
};

QTEST_MAIN(TraceScriptTest)
#include "test_trace_script.moc"
