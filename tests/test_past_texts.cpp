// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// "Alte Werte abblenden": texts that another call or an earlier pass wrote are grey, the
// current call's are black, and the texts themselves never change.
#include "support/TestWindow.h"

#include "control/SortRun.h"
#include "support/RunDriver.h"
#include "support/TraceObserver.h"
#include "view/DimPast.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// #6E6E6E: 5.1 : 1 on white, where #808080 had 3.9 : 1.
constexpr std::int32_t Grey = 0x006E6E6E;
// The designed fore colour of the listing's texts; a marking leaves black behind.
constexpr std::int32_t WindowText = std::int32_t(0x80000008u);

void LoadUnfavourable(frmVelmoraq& f) {
    f.menBearbeitenUnGuenstigeDaten.action()->trigger();
    QCOMPARE(DatenOf(f), Unfavourable);
}

std::vector<ui::TextBox*> TextsOf(frmVelmoraq& f, int z) {
    return {&f.txtErg1[z], &f.txtErg2[z], &f.txtEbene[z]};
}

std::int32_t Seen(std::int32_t colour) {
    return colour == WindowText ? Black : colour;
}

// The colour the three texts of row z are seen in, when they are all alike; -1 otherwise.
std::int32_t RowColour(frmVelmoraq& f, int z) {
    const std::int32_t colour = Seen(f.txtErg1[z].ForeColor());
    for (ui::TextBox* box : TextsOf(f, z))
        if (Seen(box->ForeColor()) != colour)
            return -1;
    return colour;
}

// True when every text of row z that shows something is seen in this colour; a blank has no
// colour to see.
bool RowIs(frmVelmoraq& f, int z, std::int32_t colour) {
    for (ui::TextBox* box : TextsOf(f, z))
        if (!box->Text().trimmed().isEmpty() && Seen(box->ForeColor()) != colour)
            return false;
    return true;
}

QString CurrentCall(const frmVelmoraq& f) {
    const trace::CallTree& tree = f.run.stage.calls;
    const trace::Call& call = tree.Nodes()[tree.Current()];
    return u"QuickSort(%1, %2)"_s.arg(call.min + 1).arg(call.max + 1);
}

void ClickWeiter(frmVelmoraq& f) {
    QTest::mouseClick(f.cmdWeiter.widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Every value and message of rows 1 to 30, in order.
QStringList ListingTexts(frmVelmoraq& f) {
    QStringList texts;
    for (int z = 1; z <= 30; ++z)
        for (ui::TextBox* box : TextsOf(f, z))
            texts << box->Text();
    return texts;
}

} // namespace

#define VERIFY_ROW(z, colour) QVERIFY2(RowIs(f, z, colour), qPrintable(u"row %1"_s.arg(z)))

class PastTextsTest : public QObject {
    Q_OBJECT

private slots:
    // At the first test of row 14 in QuickSort(1, 14), the rows of its caller's recursion
    // (18 to 20) are past, the pass that runs (8 to 14) is not.
    void stopOnRow14OfTheSecondCall() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QVERIFY(f.menAblaufAbblenden.Checked());
        LoadUnfavourable(f);
        f.chkStop[14].SetValue(1);
        cmdSort_Click(f);
        QStringList stops{CurrentCall(f)};
        while (CurrentCall(f) != u"QuickSort(1, 14)"_s) {
            ClickWeiter(f);
            stops << CurrentCall(f);
        }
        QCOMPARE(stops, (QStringList{u"QuickSort(1, 15)"_s, u"QuickSort(1, 15)"_s,
                                     u"QuickSort(1, 14)"_s}));
        QVERIFY(f.Halt);

        for (int z = 18; z <= 20; ++z) {
            QVERIFY2(!f.txtErg1[z].Text().trimmed().isEmpty(), "the caller's texts are there");
            VERIFY_ROW(z, Grey);
        }
        for (int z = 8; z <= 13; ++z)
            VERIFY_ROW(z, Black);
        // The marked row keeps its highlight.
        QCOMPARE(RowColour(f, 14), Red);
        QCOMPARE(f.txtCode[14].BackColor(), Yellow);
        // What the call wrote before its first pass is its own.
        for (int z = 1; z <= 7; ++z)
            VERIFY_ROW(z, Black);
        // The caller's swap step and its "Wiederholung?" are past too.
        for (int z = 15; z <= 17; ++z)
            VERIFY_ROW(z, Grey);

        // Switched off, every text is black at once; switched on, grey again.
        f.menAblaufAbblenden.action()->trigger();
        QVERIFY(!f.menAblaufAbblenden.Checked());
        for (int z : {1, 8, 13, 15, 18, 19, 20, 24, 29})
            VERIFY_ROW(z, Black);
        QCOMPARE(RowColour(f, 14), Red);
        f.menAblaufAbblenden.action()->trigger();
        QVERIFY(f.menAblaufAbblenden.Checked());
        VERIFY_ROW(18, Grey);
        VERIFY_ROW(8, Black);

        f.chkStop[14].SetValue(0);
        QCoreApplication::processEvents();
        QVERIFY(!f.run.Running);
    }

    // A call's second pass makes its first pass past: at the second test of row 14 in
    // QuickSort(1, 15), the swap of the first pass (rows 15, 16, 24 to 29) is grey.
    void anEarlierPassIsPast() {
        TestWindow w;
        frmVelmoraq& f = *w;
        LoadUnfavourable(f);
        f.chkStop[14].SetValue(1);
        cmdSort_Click(f);
        ClickWeiter(f);
        QCOMPARE(CurrentCall(f), u"QuickSort(1, 15)"_s);
        QCOMPARE(f.run.stage.calls.Nodes()[0].passes, 2);
        QCOMPARE(f.txtEbene[15].Text(), u"Tausch!"_s);
        for (int z : {15, 16, 17, 24, 29})
            VERIFY_ROW(z, Grey);
        for (int z : {1, 4, 7, 8, 9, 10, 11, 12, 13})
            VERIFY_ROW(z, Black);
        f.chkStop[14].SetValue(0);
        QCoreApplication::processEvents();
    }

    // When a call begins, everything below its row 3 was written by other calls.
    void aNewCallFindsOnlyPastTexts() {
        TestWindow w;
        frmVelmoraq& f = *w;
        LoadUnfavourable(f);
        int entries = 0;
        ObserveTrace(f, {.Marked = [&](int z) {
                         if (z != 1)
                             return;
                         ++entries;
                         for (int row = 3; row <= 30; ++row)
                             for (ui::TextBox* box : TextsOf(f, row))
                                 if (!box->Text().trimmed().isEmpty())
                                     QCOMPARE(box->ForeColor(), Grey);
                         QCOMPARE(RowColour(f, 2), Black);
                     }});
        cmdSort_Click(f);
        QCOMPARE(entries, 29);
        // The run's last picture stays: the last call's rows black, the rest grey.
        VERIFY_ROW(1, Black);
        VERIFY_ROW(3, Black);
        VERIFY_ROW(18, Grey);
        // New numbers blank the rows, and blank rows are black again.
        f.menBearbeitenGuenstigeDaten.action()->trigger();
        for (int z = 1; z <= 30; ++z)
            QCOMPARE(RowColour(f, z), Black);
    }

    // The switch changes colours only: at every marking the texts are the same either way,
    // with and without single steps.
    void textsNeverChange_data() {
        QTest::addColumn<bool>("einzel");
        QTest::newRow("without single steps") << false;
        QTest::newRow("with single steps") << true;
    }
    void textsNeverChange() {
        QFETCH(bool, einzel);
        std::vector<QStringList> seen[2];
        for (bool dim : {false, true}) {
            TestWindow w;
            frmVelmoraq& f = *w;
            DimPastTexts(f, dim);
            QCOMPARE(f.menAblaufAbblenden.Checked(), dim);
            LoadUnfavourable(f);
            f.chkEinzel.SetValue(einzel ? 1 : 0);
            bool sawGrey = false;
            ObserveTrace(f, {.Marked = [&](int) {
                             seen[dim].push_back(ListingTexts(f));
                             for (int z = 1; z <= 30; ++z)
                                 sawGrey = sawGrey || f.txtEbene[z].ForeColor() == Grey;
                         }});
            cmdSort_Click(f);
            QCOMPARE(sawGrey, dim);
        }
        QVERIFY(seen[0].size() > 300);
        QCOMPARE(seen[1], seen[0]);
    }
};

QTEST_MAIN(PastTextsTest)
#include "test_past_texts.moc"
