// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "help/HelpSearch.h"

#include <QMainWindow>
#include <QUrl>

class HelpFile;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// The help window: the topic list and the search on the left, the page on the right,
// back, forward and contents in the tool bar. It is not modal; the program goes on
// while it is open.
class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(const HelpFile& file);
    ~HelpWindow() override;

    // Brings the window to the front with `page`; a page already shown is shown anew.
    // The window takes on the main window's zoom when it has changed since.
    void ShowPage(const QUrl& page);

private:
    QWidget* MakeTopicList();
    QWidget* MakeSearch();
    void MakeToolBar();
    // The topic list follows the contents page of the help file.
    void BuildTopics();
    // `page` is the page now shown; the browser's history knows it only afterwards.
    void PageChanged(const QUrl& page);
    void Search();
    void OpenHit(int row);
    void Highlight(const QStringList& words);
    void FollowZoom();

    const HelpFile& file_;
    int builtFor_ = -1;
    double zoom_ = 0;
    HelpSearch search_;
    QTextBrowser* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* topics_ = nullptr;
    QLineEdit* query_ = nullptr;
    QListWidget* hits_ = nullptr;
    QLabel* hitCount_ = nullptr;
};
