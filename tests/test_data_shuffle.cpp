// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The shuffle "Neu": it only reorders the numbers, and with fixed seeds its draws and
// results have the expected spread.
#include "data/Shuffle.h"
#include "support/RunDriver.h"
#include "support/TestWindow.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Takes the row by value and sorts that copy, so two rows have equal Sorted results exactly when
// they hold the same numbers the same number of times, in any order.
Numbers Sorted(Numbers row) {
    std::sort(row.begin(), row.end());
    return row;
}

} // namespace

class ShuffleTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsAShuffledRow() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QCOMPARE(Sorted(DatenOf(f)), Ascending);
        // 1 in 15! that a shuffle keeps the order: this fails only when none ran.
        QVERIFY(DatenOf(f) != Ascending);
        // The cells show the shuffled numbers on white, and the pointers and verdict are as a new
        // row leaves them.
        for (int i = 0; i <= 14; ++i) {
            QCOMPARE(f.lblElement[i].Caption(), QString::number(f.Daten[i]));
            QCOMPARE(f.lblElement[i].BackColor(), White);
        }
        QCOMPARE(f.lblZeiger[0].Caption(), QStringLiteral("min"));
        QCOMPARE(f.lblZeiger[1].Caption(), QStringLiteral("max"));
        QCOMPARE(f.lblTest.Caption(), QString());
    }

    void shuffleKeepsTheNumbers_data() {
        QTest::addColumn<Numbers>("row");
        QTest::newRow("the start-up numbers") << Ascending;
        QTest::newRow("duplicates and negatives")
            << Numbers{7, -3, 7, 0, 9999, 12, 5, 5, 5, 1, -999, 3, 4, 6, 8};
        // With fifteen equal values every reordering gives the same row, so only a lost or changed
        // number can make the check fail.
        QTest::newRow("fifteen equal") << Numbers(15, 42);
    }

    void shuffleKeepsTheNumbers() {
        QFETCH(Numbers, row);
        TestWindow w;
        frmVelmoraq& f = *w;
        std::copy(row.begin(), row.end(), f.Daten.begin());

        // Three presses in a row, so a shuffle that loses or duplicates a number only on a later
        // pass is caught too.
        for (int press = 0; press < 3; ++press) {
            QTest::mouseClick(f.cmdNeu.widget(), Qt::LeftButton);
            QCOMPARE(Sorted(DatenOf(f)), Sorted(row));
            for (int i = 0; i <= 14; ++i)
                QCOMPARE(f.lblElement[i].Caption(), QString::number(f.Daten[i]));
        }
    }

    // The typed numbers must reach Daten while entry is on; entry is switched off again by a
    // second click before Neu is pressed.
    void shuffleKeepsTypedNumbers() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
        Numbers typed;
        for (int i = 0; i <= 14; ++i) {
            typed << (i % 4) * 111; // 0, 111, 222, 333, 0, ...
            // Each box gets focus first; focus selects the box's number, so the typed digits
            // replace it instead of being appended to it.
            f.txtElement[i].SetFocus();
            QTest::keyClicks(f.txtElement[i].widget(), QString::number(typed.last()));
        }
        // Daten already holds the typed values before entry is switched off.
        QCOMPARE(DatenOf(f), typed);
        QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);

        QTest::mouseClick(f.cmdNeu.widget(), Qt::LeftButton);

        QCOMPARE(Sorted(DatenOf(f)), Sorted(typed));
        for (int i = 0; i <= 14; ++i)
            QCOMPARE(f.lblElement[i].Caption(), QString::number(f.Daten[i]));
    }

    // Over many shuffles of 1001..1015, each value lands at each position about
    // equally often.
    void everyPositionReceivesEveryValue() {
        TestWindow w;
        frmVelmoraq& f = *w;
        constexpr int Shuffles = 1500;
        int landed[15][15] = {};
        for (int seed = 1; seed <= Shuffles; ++seed) {
            std::iota(f.Daten.begin(), f.Daten.end(), 1001);
            // Neu with an explicit seed makes each shuffle reproducible; Daten is reset to 1001 to
            // 1015 every time, so a value minus 1001 is its column in landed.
            Neu(f, static_cast<std::uint64_t>(seed));
            for (int i = 0; i <= 14; ++i)
                ++landed[i][f.Daten[i] - 1001];
        }
        const int expected = Shuffles / 15; // 100
        for (int position = 0; position <= 14; ++position)
            for (int value = 0; value <= 14; ++value) {
                const int count = landed[position][value];
                // With 100 expected, each count must lie between expected / 2 = 50 and expected *
                // 3 / 2 = 150.
                QVERIFY2(count >= expected / 2 && count <= expected * 3 / 2,
                         qPrintable(QStringLiteral("%1 at position %2: %3 times")
                                        .arg(1001 + value)
                                        .arg(position + 1)
                                        .arg(count)));
            }
    }

    // r x 14 rounded: 0 and 14 catch half an interval each, the inner positions a whole.
    void endsAreDrawnHalfAsOftenAsInnerPositions() {
        // A fixed seed gives the same draws on every run, so the tolerances below are checked
        // against one known sequence.
        UniformRandom random(20240611);
        constexpr int Draws = 280000;
        int drawn[15] = {};
        for (int k = 0; k < Draws; ++k) {
            const std::int32_t p = DrawPosition(random);
            // Every single draw must be a valid position from 0 to 14.
            QVERIFY(p >= 0 && p <= 14);
            ++drawn[p];
        }
        // Inner positions may stray 5 % from 20000, that is 1000; the two ends must lie within
        // 0.025 of half, so between 9500 and 10500.
        const double inner = Draws / 14.0; // 20000
        for (int p = 1; p <= 13; ++p)
            QVERIFY2(std::abs(drawn[p] / inner - 1.0) < 0.05, qPrintable(QString::number(p)));
        for (int p : {0, 14})
            QVERIFY2(std::abs(drawn[p] / inner - 0.5) < 0.025,
                     qPrintable(QStringLiteral("%1 drawn %2 times").arg(p).arg(drawn[p])));
    }

    void umTauschen_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("two positions") << 2 << 9;
        // For the same position the expectations agree, 1005 at position 4, so UmTauschen must
        // leave the value in place.
        QTest::newRow("the same position") << 4 << 4;
    }

    void umTauschen() {
        QFETCH(int, first);
        QFETCH(int, second);
        std::array<std::int32_t, 15> row{};
        std::iota(row.begin(), row.end(), 1001);
        // Position i holds 1001 + i, so after the exchange position first must hold 1001 + second
        // and the reverse: for 2 and 9, 1010 and 1003.
        UmTauschen(row[first], row[second]);
        QCOMPARE(row[first], 1001 + second);
        QCOMPARE(row[second], 1001 + first);
    }
};

QTEST_MAIN(ShuffleTest)
#include "test_data_shuffle.moc"
