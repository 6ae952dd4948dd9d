// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The calls and counts a run records, against a plain Quicksort of this test's own that
// counts while it sorts, and against the figures the help gives.
#include "support/TestWindow.h"

#include "control/SortRun.h"
#include "data/Shuffle.h"
#include "support/EngineOnWindow.h"
#include "support/RunDriver.h"
#include "trace/QuickSort.h"

#include <QTest>
#include <optional>
#include <vector>

namespace {

struct Node {
    int min;
    int max;
    int depth;
    std::optional<int> pivot;
    bool operator==(const Node&) const = default;
};

// The middle-element Quicksort with Hoare's partition, written plainly.
struct PlainSort {
    explicit PlainSort(Numbers numbers) : a(std::move(numbers)) {}

    Numbers a;
    std::vector<Node> nodes;
    int comparisons = 0;
    int swaps = 0;

    void Sort(int lo, int hi, int depth) {
        nodes.push_back({lo, hi, depth, std::nullopt});
        if (lo >= hi)
            return;
        const int pivot = a[(lo + hi) / 2];
        nodes.back().pivot = pivot;
        int i = lo;
        int j = hi;
        while (i <= j) {
            while (++comparisons, a[i] < pivot)
                ++i;
            while (++comparisons, a[j] > pivot)
                --j;
            if (i <= j) {
                if (a[i] != a[j]) {
                    std::swap(a[i], a[j]);
                    ++swaps;
                }
                ++i;
                --j;
            }
        }
        Sort(lo, j, depth + 1);
        Sort(i, hi, depth + 1);
    }

    int Deepest() const {
        int deepest = 0;
        for (const Node& node : nodes)
            deepest = std::max(deepest, node.depth);
        return deepest;
    }
};

std::vector<Node> NodesOf(const trace::CallTree& tree) {
    std::vector<Node> nodes;
    for (const trace::Call& call : tree.Nodes())
        nodes.push_back({call.min, call.max, call.depth, call.pivot});
    return nodes;
}

} // namespace

class CallTreeTest : public QObject {
    Q_OBJECT

private slots:
    // first..last is the range the first call sorts; 0..14 is a whole run of "&Sortieren".
    void runsAgainstAPlainSort_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("comparisons");
        QTest::addColumn<int>("swaps");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("deepest");
        QTest::newRow("Günstige Daten") << Favourable << 0 << 14 << 48 << 7 << 15 << 4;
        QTest::newRow("Ungünstige Daten") << Unfavourable << 0 << 14 << 82 << 13 << 29 << 7;
        QTest::newRow("Schlechtester Fall") << WorstCase << 0 << 14 << 144 << 13 << 29 << 15;
        QTest::newRow("fifteen equal") << Numbers(15, 1008) << 0 << 14 << 48 << 0 << 15 << 4;
        QTest::newRow("two values") << Numbers{2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2} << 0
                                    << 14 << 55 << 6 << 23 << 5;
        // Two cells in the wrong order: one swap, two calls with one element each.
        QTest::newRow("two elements, descending")
            << Numbers{9, 9, 9, 1002, 1001, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9} << 3 << 4 << 2 << 1 << 3
            << 2;
        // In order: the partition leaves an empty lower part and the upper cell.
        QTest::newRow("two elements, ascending")
            << Numbers{9, 9, 9, 1001, 1002, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9} << 3 << 4 << 3 << 0 << 3
            << 2;
    }

    void runsAgainstAPlainSort() {
        QFETCH(Numbers, numbers);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, comparisons);
        QFETCH(int, swaps);
        QFETCH(int, calls);
        QFETCH(int, deepest);
        PlainSort plain{numbers};
        plain.Sort(first, last, 1);
        QCOMPARE(plain.comparisons, comparisons);
        QCOMPARE(plain.swaps, swaps);
        QCOMPARE(int(plain.nodes.size()), calls);
        QCOMPARE(plain.Deepest(), deepest);

        TestWindow w;
        frmVelmoraq& f = *w;
        std::copy(numbers.begin(), numbers.end(), f.Daten.begin());
        if (first == 0 && last == 14) {
            cmdSort_Click(f);
            QVERIFY(!f.run.Running);
        } else {
            QVERIFY(Start(f, trace::QuickSort(EngineOf(f), first, last, 0, 1, 1)).isReady());
        }

        const trace::CallTree& tree = f.run.stage.calls;
        QCOMPARE(NodesOf(tree), plain.nodes);
        const trace::RunCounts counts = tree.Counts();
        QCOMPARE(counts.comparisons, comparisons);
        QCOMPARE(counts.swaps, swaps);
        QCOMPARE(counts.calls, calls);
        QCOMPARE(counts.deepest, deepest);
        QCOMPARE(counts.depth, 0);
        QCOMPARE(tree.Current(), -1);
        QCOMPARE(DatenOf(f), plain.a);
        // Each call hangs under the last open call one level up: its caller.
        for (std::size_t i = 0; i < tree.Nodes().size(); ++i) {
            const trace::Call& call = tree.Nodes()[i];
            QVERIFY(call.finished);
            int caller = int(i) - 1;
            while (caller >= 0 && tree.Nodes()[caller].depth != call.depth - 1)
                --caller;
            QCOMPARE(call.parent, caller);
        }
    }

    // A random row, the same seed each time: the counters agree with the plain sort too.
    void shuffledRow() {
        TestWindow w;
        frmVelmoraq& f = *w;
        Neu(f, 4711);
        PlainSort plain{DatenOf(f)};
        plain.Sort(0, 14, 1);
        cmdSort_Click(f);
        QCOMPARE(NodesOf(f.run.stage.calls), plain.nodes);
        QCOMPARE(f.run.stage.calls.Counts().comparisons, plain.comparisons);
        QCOMPARE(f.run.stage.calls.Counts().swaps, plain.swaps);
        QCOMPARE(f.TauschZahl, plain.swaps);
    }

    // The depth counter follows the call that runs: one deeper at each entry, back to the
    // caller's depth at each return.
    void depthFollowsTheRunningCall() {
        TestWindow w;
        frmVelmoraq& f = *w;
        std::copy(WorstCase.begin(), WorstCase.end(), f.Daten.begin());
        int checked = 0;
        QObject::connect(&f.run, &RunState::Marked, &f, [&](int) {
            const trace::CallTree& tree = f.run.stage.calls;
            QCOMPARE(tree.Counts().depth, tree.Nodes()[tree.Current()].depth);
            ++checked;
        });
        cmdSort_Click(f);
        QVERIFY(checked > 100);
        QCOMPARE(f.run.stage.calls.Counts().deepest, 15);
    }
};

QTEST_MAIN(CallTreeTest)
#include "test_call_tree.moc"
