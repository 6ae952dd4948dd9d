// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"

#include "support/EngineOnWindow.h"
#include "support/Expected.h"
#include "support/TraceObserver.h"
#include "trace/ListingRows.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Back and fore colour of the four text columns of row z, in column order.
QList<std::int32_t> RowColours(frmVelmoraq& f, int z) {
    QList<std::int32_t> colours;
    for (auto* column : {&f.txtCode, &f.txtErg1, &f.txtErg2, &f.txtEbene})
        colours << (*column)[z].BackColor() << (*column)[z].ForeColor();
    return colours;
}

QList<std::int32_t> Marked() {
    return {Yellow, Red, Yellow, Red, Yellow, Red, Yellow, Red};
}
QList<std::int32_t> Plain() {
    return {White, Black, White, Black, White, Black, White, Black};
}

} // namespace

// Marking one listing row, and the stop boxes, "&Weiter" and "Einzelschritt" on their own.
class MarkingTest : public QObject {
    Q_OBJECT

private slots:
    // Rows of QuickSort always pause, rows of Tausche only in single-step mode.
    void pause_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("einzel");
        QTest::addColumn<int>("pause");
        QTest::newRow("row 1") << 1 << false << 800;
        QTest::newRow("row 23") << 23 << false << 800;
        QTest::newRow("row 24") << 24 << false << 0;
        QTest::newRow("row 29") << 29 << false << 0;
        QTest::newRow("row 8, single step") << 8 << true << 800;
        QTest::newRow("row 24, single step") << 24 << true << 800;
        QTest::newRow("row 29, single step") << 29 << true << 800;
    }

    void pause() {
        QFETCH(int, row);
        QFETCH(bool, einzel);
        QFETCH(int, pause);
        TestWindow w;
        w->chkEinzel.SetValue(einzel ? 1 : 0);
        QList<std::int32_t> whileMarked;
        ObserveTrace(*w, {.Marked = [&](int) { whileMarked = RowColours(*w, row); }});
        auto marking = Start(*w, trace::Markiere(EngineOf(*w), row, u"a", u"b"));
        QVERIFY(marking.isReady());
        QCOMPARE(w.pacer.RequestedMs, pause);
        QCOMPARE(whileMarked, Marked());
        QCOMPARE(RowColours(*w, row), Plain());
    }

    // An empty text keeps what the column shows; the message column is never touched.
    void valuesAndKeptTexts() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.txtErg1[5].SetText(u"alt 1"_s);
        f.txtErg2[5].SetText(u"alt 2"_s);
        trace::Meldung(EngineOf(f), 5, u"Meldung");
        const QString code = f.txtCode[5].Text();
        QVERIFY(Start(f, trace::Markiere(EngineOf(f), 5, trace::Text(), u"-42")).isReady());
        QCOMPARE(f.txtErg1[5].Text(), u"alt 1"_s);
        QCOMPARE(f.txtErg2[5].Text(), u"-42"_s);
        QVERIFY(Start(f, trace::Markiere(EngineOf(f), 5, u" ", trace::Text())).isReady());
        QCOMPARE(f.txtErg1[5].Text(), u" "_s);
        QCOMPARE(f.txtErg2[5].Text(), u"-42"_s);
        QCOMPARE(f.txtEbene[5].Text(), u"Meldung"_s);
        QCOMPARE(f.txtCode[5].Text(), code);
    }

    // The longest value texts are wider than their column in some fonts: the beginning, which
    // names the variable, stays in view.
    void longValuesShowTheirBeginning() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QVERIFY(Start(f, trace::Markiere(EngineOf(f), 8, u"unten = 15 : -2147483648 >=",
                                         u"mit oben (15) -2147483648"))
                    .isReady());
        for (ui::TextBox* box : {&f.txtErg1[8], &f.txtErg2[8]}) {
            auto* edit = qobject_cast<QLineEdit*>(box->widget());
            QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width());
            const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2(cursor.left() < 4, qPrintable(edit->text()));
        }
    }

    // A checked stop holds the marking, highlighted, until "&Weiter"; the marking sees the
    // release only once the handler has returned to the event loop.
    void stopHoldsUntilWeiter() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.chkStop[8].SetValue(1);
        auto marking = Start(f, trace::Markiere(EngineOf(f), 8, u"x", u"y"));
        QVERIFY(!marking.isReady());
        QVERIFY(f.Halt);
        QVERIFY(f.cmdWeiter.Enabled());
        QCOMPARE(RowColours(f, 8), Marked());
        QCOMPARE(f.txtErg1[8].Text(), u"x"_s);
        QCOMPARE(w.pacer.RequestedMs, 0);

        QCoreApplication::processEvents();
        QVERIFY(!marking.isReady());

        QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
        QVERIFY(!f.Halt);
        QVERIFY(!f.cmdWeiter.Enabled());
        QVERIFY(!marking.isReady());
        QCOMPARE(RowColours(f, 8), Marked());

        QCoreApplication::processEvents();
        QVERIFY(marking.isReady());
        QCOMPARE(w.pacer.RequestedMs, 800);
        QCOMPARE(RowColours(f, 8), Plain());
        QCOMPARE(f.chkStop[8].Value(), 1);
    }

    // Halt is one flag for all rows: unchecking any box releases, and "&Weiter", with
    // nothing left to release, is disabled.
    void uncheckingAnyStopReleases() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.chkStop[8].SetValue(1);
        f.chkStop[20].SetValue(1);
        auto marking = Start(f, trace::Markiere(EngineOf(f), 8, u"x", u"y"));
        QVERIFY(!marking.isReady());
        QTest::mouseClick(f.chkStop[20].widget(), Qt::LeftButton);
        QCOMPARE(f.chkStop[20].Value(), 0);
        QVERIFY(!f.Halt);
        QCoreApplication::processEvents();
        QVERIFY(marking.isReady());
        QVERIFY(!f.cmdWeiter.Enabled());
    }

    // A stop on another row, or on this row without its box checked, does not hold.
    void onlyTheMarkedRowsBoxHolds() {
        TestWindow w;
        frmVelmoraq& f = *w;
        f.chkStop[9].SetValue(1);
        QVERIFY(Start(f, trace::Markiere(EngineOf(f), 8, u"x", u"y")).isReady());
        QVERIFY(!f.Halt);
        QVERIFY(!f.cmdWeiter.Enabled());
    }

    void stopCaptions() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QCOMPARE(f.chkStop[12].Caption(), QString());
        QTest::mouseClick(f.chkStop[12].widget(), Qt::LeftButton);
        QCOMPARE(f.chkStop[12].Value(), 1);
        QCOMPARE(f.chkStop[12].Caption(), u"Stopp"_s);
        QVERIFY(!f.Halt);
        QTest::mouseClick(f.chkStop[12].widget(), Qt::LeftButton);
        QCOMPARE(f.chkStop[12].Value(), 0);
        QCOMPARE(f.chkStop[12].Caption(), QString());
    }

    // "Einzelschritt" is off after start-up and EinzelModus follows the box at every click.
    void einzelModusFollowsTheBox() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QCOMPARE(f.chkEinzel.Value(), 0);
        QVERIFY(!f.EinzelModus);
        QTest::mouseClick(f.chkEinzel.widget(), Qt::LeftButton);
        QCOMPARE(f.chkEinzel.Value(), 1);
        QVERIFY(f.EinzelModus);
        QTest::mouseClick(f.chkEinzel.widget(), Qt::LeftButton);
        QVERIFY(!f.EinzelModus);
    }
};

QTEST_MAIN(MarkingTest)
#include "test_trace_marking.moc"
