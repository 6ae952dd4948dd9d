// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/WorstCase.h"

#include <QFutureWatcher>
#include <QGroupBox>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QThreadPool;

namespace series {

// What a search found: the row and its counts; for "Zufällig" also how the counts of that row
// spread over the pivots of many seeds.
struct WorstFinding {
    trace::PivotRule rule = trace::PivotRule::Middle;
    experiment::WorstRow row;
    std::optional<experiment::SeedSpread> overSeeds;
};

// "Schlechtesten Fall suchen": the search for the worst row of a rule and n ≤ 15, off the GUI
// thread and cancellable, its row and counts, and "In das Hauptfenster übernehmen".
class WorstPanel : public QGroupBox {
    Q_OBJECT

public:
    // The seeds over which "Zufällig" spreads.
    static constexpr int SeedsOfRandom = 1000;

    WorstPanel(QThreadPool* pool, QWidget* parent);
    ~WorstPanel() override;

    // Searches for the chosen rule and n from `seed`; a search already running is cancelled.
    void Search(std::uint32_t seed);
    void Cancel();
    bool Searching() const;
    const std::optional<WorstFinding>& Finding() const { return finding_; }

    // Whether the main window may take new numbers now (not while it runs); "In das
    // Hauptfenster übernehmen" also needs a row it can show, of 5 to 15 numbers.
    void SetMainWindow(bool free);

    // The texts shown for a finding.
    static QString FindingText(const WorstFinding& finding);

signals:
    void SearchAsked();
    void TakeOver(const std::vector<std::int32_t>& numbers, const QString& name);

private:
    void Found();
    void EnableCommands();

    QThreadPool* const pool_;
    QComboBox* const rule_;
    QSpinBox* const size_;
    QPushButton* const search_;
    QLabel* const result_;
    QPushButton* const takeOver_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QFutureWatcher<WorstFinding> watcher_;
    std::optional<WorstFinding> finding_;
    // From the start of a search until its row is shown.
    bool searching_ = false;
    bool mainFree_ = true;
};

} // namespace series
