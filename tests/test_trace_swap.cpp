// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "support/EngineOnWindow.h"
#include "support/TraceObserver.h"
#include "trace/ListingRows.h"
#include "trace/Tausche.h"

#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the moving labels stand in one frame of the animation.
struct Frame {
    double tileLeft, tileTop, cellLeft, cellTop;
};

} // namespace

// The animated swap: its frames, where every label ends, and the trace of rows 24 to 29.
class SwapTest : public QObject {
    Q_OBJECT

private slots:
    // Lift and drop move one pixel (15 twips) per frame between Top 480 and 75; the slide
    // moves a hundredth of the distance in whole pixels, at least one.
    void frames_data() {
        QTest::addColumn<int>("erstes");
        QTest::addColumn<int>("letztes");
        QTest::addColumn<int>("abstand");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("slideFrames");
        QTest::addColumn<int>("lastM");
        // Distances as the element row lays them out (975 twips per position).
        QTest::newRow("neighbours in the row") << 3 << 4 << 975 << 15 << 66 << 975;
        QTest::newRow("first and last in the row") << 0 << 14 << 13650 << 135 << 102 << 13635;
        // Distances set up by moving the second cell.
        QTest::newRow("960, neighbours") << 0 << 1 << 960 << 15 << 65 << 960;
        QTest::newRow("13440") << 0 << 14 << 13440 << 135 << 100 << 13365;
        QTest::newRow("2250: 1.5 to 2") << 2 << 6 << 2250 << 30 << 76 << 2250;
        QTest::newRow("3750: 2.5 to 2") << 2 << 9 << 3750 << 30 << 126 << 3750;
        QTest::newRow("600: 0 to 1") << 5 << 7 << 600 << 15 << 41 << 600;
    }

    void frames() {
        QFETCH(int, erstes);
        QFETCH(int, letztes);
        QFETCH(int, abstand);
        QFETCH(int, step);
        QFETCH(int, slideFrames);
        QFETCH(int, lastM);
        TestWindow w;
        frmVelmoraq& f = *w;
        const double left0 = f.lblElement[erstes].Left();
        f.lblElement[letztes].SetLeft(left0 + abstand);
        QList<Frame> frames;
        ObserveTrace(f, {.Frame = [&] {
                         frames << Frame{f.lblTemp[0].Left(), f.lblTemp[0].Top(),
                                         f.lblElement[letztes].Left(), f.lblElement[letztes].Top()};
                     }});

        auto swap = Start(f, trace::Tausche(EngineOf(f), erstes, letztes));
        QVERIFY(swap.isReady());

        const int liftFrames = 28; // Top 480, 465, ... 75
        QCOMPARE(frames.size(), liftFrames + slideFrames + liftFrames);
        // One refresh of the screen a frame, nothing else.
        QCOMPARE(w.pacer.RequestedMs, qRound64(frames.size() * w.pacer.FrameMs()));
        const bool neighbours = letztes == erstes + 1;
        for (int k = 0; k < liftFrames; ++k) {
            const Frame& lift = frames[k];
            const Frame& drop = frames[liftFrames + slideFrames + k];
            QCOMPARE(lift.cellTop, 480.0 - 15 * k);
            QCOMPARE(drop.cellTop, 75.0 + 15 * k);
            QCOMPARE(lift.tileTop, neighbours ? 480.0 : lift.cellTop);
            QCOMPARE(drop.tileTop, neighbours ? 480.0 : drop.cellTop);
            QCOMPARE(lift.tileLeft, left0);
            QCOMPARE(lift.cellLeft, left0 + abstand);
        }
        for (int k = 0; k < slideFrames; ++k) {
            const Frame& slide = frames[liftFrames + k];
            QCOMPARE(slide.tileLeft, left0 + step * k);
            QCOMPARE(slide.cellLeft, left0 + abstand - step * k);
            QCOMPARE(slide.cellTop, 75.0);
            QCOMPARE(slide.tileTop, neighbours ? 480.0 : 75.0);
        }
        QCOMPARE(frames[liftFrames + slideFrames - 1].tileLeft, left0 + lastM);
        // The cell returns to its own place at the end.
        QCOMPARE(f.lblElement[letztes].Left(), left0 + abstand);
        QCOMPARE(f.lblElement[letztes].Top(), 480.0);
    }

    // Afterwards the numbers have changed places, the labels have not.
    void labelsStayWhereTheyBelong() {
        TestWindow w;
        frmVelmoraq& f = *w;
        for (int i = 0; i <= 14; ++i) {
            f.Daten[i] = 100 * i - 700;
            f.lblElement[i].SetCaption(QString::number(f.Daten[i]));
        }
        f.lblZeiger[0].SetCaption(u"==> !"_s);
        f.lblZeiger[1].SetCaption(u"<== !"_s);
        QList<double> lefts, tops;
        QStringList captions;
        for (int i = 0; i <= 14; ++i) {
            lefts << f.lblElement[i].Left();
            tops << f.lblElement[i].Top();
            captions << f.lblElement[i].Caption();
        }
        const double pointer0 = f.lblZeiger[0].Left();

        auto swap = Start(f, trace::Tausche(EngineOf(f), 3, 11));
        QVERIFY(swap.isReady());

        captions.swapItemsAt(3, 11);
        for (int i = 0; i <= 14; ++i) {
            QCOMPARE(f.lblElement[i].Left(), lefts[i]);
            QCOMPARE(f.lblElement[i].Top(), tops[i]);
            QCOMPARE(f.lblElement[i].Caption(), captions[i]);
        }
        QCOMPARE(f.Daten[3], 400);
        QCOMPARE(f.Daten[11], -400);
        QVERIFY(!f.lblTemp[0].Visible());
        QVERIFY(!f.lblTemp[1].Visible());
        QCOMPARE(f.lblZeiger[0].Caption(), QString());
        QCOMPARE(f.lblZeiger[1].Caption(), QString());
        QCOMPARE(f.lblZeiger[0].Left(), pointer0);
        QCOMPARE(f.TauschZahl, 1);
        // Tile 1 stood in for the second cell with its value, tile 0 carried the first one.
        QCOMPARE(f.lblTemp[1].Caption(), u"400"_s);
        QCOMPARE(f.lblTemp[1].Left(), lefts[11]);
        QCOMPARE(f.lblTemp[0].Caption(), u"-400"_s);

        // The second cell went behind the others; tile 0 and the index label came to the front.
        const QObjectList order = f.lblElement[11].widget()->parentWidget()->children();
        const auto position = [&](const ui::Control& c) { return order.indexOf(c.widget()); };
        QVERIFY(position(f.lblElement[11]) < position(f.lblElement[3]));
        QVERIFY(position(f.lblElement[11]) < position(f.lblTemp[0]));
        QVERIFY(position(f.lblTemp[0]) < position(f.lblNr[11]));
        QCOMPARE(position(f.lblNr[11]), order.size() - 1);
    }

    // Rows 24 to 29 as each mode shows them; a and b are the values before the swap.
    void trace_data() {
        QTest::addColumn<bool>("einzel");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("pauses");
        QTest::newRow("without single step")
            << false << QStringList{"24 | Erstes = -7 | Zweites = 12 |  Tausch Nr. 5"}
            << QStringList{"24 | Erstes = -7 | Zweites = 12 |  Tausch Nr. 5",
                           "25 |   |   |  ",
                           "26 |   |   |  ",
                           "27 |   |   |  ",
                           "28 |   |   |  ",
                           "29 | Erstes = 12 | Zweites = -7 | Tausch erledigt"}
            << 0;
        QTest::newRow("with single step")
            << true
            << QStringList{"24 | Erstes = -7 | Zweites = 12 |  Tausch Nr. 5",
                           "26 | Erstes = -7 | ==>Temp = -7 |  ",
                           "27 | Zweites = 12 | ==>Erstes = 12 |  ",
                           "28 | Temp = -7 | ==>Zweites = -7 |  ",
                           "29 | Erstes = 12 | Zweites = -7 | Tausch erledigt"}
            << QStringList{"24 | Erstes = -7 | Zweites = 12 |  Tausch Nr. 5",
                           "25 | Temp = ? |   |  ",
                           "26 | Erstes = -7 | ==>Temp = -7 |  ",
                           "27 | Zweites = 12 | ==>Erstes = 12 |  ",
                           "28 | Temp = -7 | ==>Zweites = -7 |  ",
                           "29 | Erstes = 12 | Zweites = -7 | Tausch erledigt"}
            << 5 * 800 + 400;
    }

    void trace() {
        QFETCH(bool, einzel);
        QFETCH(QStringList, marked);
        QFETCH(QStringList, rows);
        QFETCH(int, pauses);
        TestWindow w;
        frmVelmoraq& f = *w;
        const auto row = [&](int z) {
            return u"%1 | %2 | %3 | %4"_s.arg(z).arg(f.txtErg1[z].Text(), f.txtErg2[z].Text(),
                                                     f.txtEbene[z].Text());
        };
        // Texts of an earlier swap that this one must blank.
        for (int z = 24; z <= 29; ++z) {
            f.txtErg1[z].SetText(u"alt"_s);
            f.txtErg2[z].SetText(u"alt"_s);
            f.txtEbene[z].SetText(u"alt"_s);
        }
        f.chkEinzel.SetValue(einzel ? 1 : 0);
        f.TauschZahl = 4;
        f.Daten[2] = -7;
        f.Daten[5] = 12;
        QStringList seen;
        int frames = 0;
        ObserveTrace(f, {.Marked = [&](int z) { seen << row(z); }, .Frame = [&] { ++frames; }});

        auto swap = Start(f, trace::Tausche(EngineOf(f), 2, 5));
        QVERIFY(swap.isReady());

        QCOMPARE(seen, marked);
        QStringList after;
        for (int z = 24; z <= 29; ++z)
            after << row(z);
        QCOMPARE(after, rows);
        QCOMPARE(w.pacer.RequestedMs, qRound64(frames * w.pacer.FrameMs()) + pauses);
        QCOMPARE(f.TauschZahl, 5);
    }
};

QTEST_MAIN(SwapTest)
#include "test_trace_swap.moc"
