// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Screens.h"
#include "support/TestWindow.h"

#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// "Zeilennummern": the numbers of the rows 1 to 22 and 24 to 29 in the free room of the
// stop column, left of the caption "Stopp" of a checked box, at every zoom and in both
// faces of the listing.
namespace {

// Where a checked stop box draws its caption "Stopp", in the window's client area.
QRect CaptionRect(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int width = box->fontMetrics().horizontalAdvance(box->text());
    // The box lies right of its caption, which ends at the contents' right edge.
    return QRect(contents.right() + 1 - width, contents.top(), width, contents.height())
        .translated(box->pos());
}

// Where a number's digits stand, in the window's client area.
QRect DigitsRect(QLabel* number) {
    const int width = number->fontMetrics().horizontalAdvance(number->text());
    return QRect(number->x() + number->contentsRect().right() + 1 - width, number->y(), width,
                 number->height());
}

} // namespace

class ViewLineNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { window = std::make_unique<TestWindow>(); }
    void cleanupTestCase() { window.reset(); }

    void shownByDefault() {
        frmVelmoraq& f = **window;
        QVERIFY(f.menAnsichtZeilennummern.Checked());
        for (int i = 0; i <= 30; ++i) {
            const bool numbered = (i >= 1 && i <= 22) || (i >= 24 && i <= 29);
            QCOMPARE(f.lblZeilennummer[i].Visible(), numbered);
            QCOMPARE(f.lblZeilennummer[i].Caption(), QString::number(i));
            QCOMPARE(f.lblZeilennummer[i].Top(), f.chkStop[i].Top());
        }
    }

    void switchedOffAndOn() {
        frmVelmoraq& f = **window;
        f.menAnsichtZeilennummern.action()->trigger();
        QVERIFY(!f.menAnsichtZeilennummern.Checked());
        for (int i = 0; i <= 30; ++i)
            QVERIFY(!f.lblZeilennummer[i].Visible());
        f.menAnsichtZeilennummern.action()->trigger();
        QVERIFY(f.menAnsichtZeilennummern.Checked());
        QVERIFY(f.lblZeilennummer[14].Visible());
    }

    void inTheFreeRoom_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("monospaced");
        for (bool monospaced : {false, true})
            for (int percent : {100, 125, 150, 175, 200})
                QTest::addRow("%d %% %s", percent, monospaced ? "monospaced" : "as designed")
                    << percent << monospaced;
    }
    void inTheFreeRoom() {
        QFETCH(int, percent);
        QFETCH(bool, monospaced);
        frmVelmoraq& f = **window;
        if (f.menAnsichtFestbreitenschrift.Checked() != monospaced)
            f.menAnsichtFestbreitenschrift.action()->trigger();
        ui::MenuItem* steps[] = {&f.menAnsichtZoom100, &f.menAnsichtZoom125, &f.menAnsichtZoom150,
                                 &f.menAnsichtZoom175, &f.menAnsichtZoom200};
        steps[(percent - 100) / 25]->action()->trigger();
        QCOMPARE(ui::Screen::Zoom, percent / 100.0);

        for (int i : {1, 9, 14, 22, 24, 29}) {
            auto* box = qobject_cast<QCheckBox*>(f.chkStop[i].widget());
            auto* number = qobject_cast<QLabel*>(f.lblZeilennummer[i].widget());
            // In the listing's face.
            QCOMPARE(number->font(), f.txtCode[i].widget()->font());
            box->setChecked(true);
            const QRect caption = CaptionRect(box);
            const QRect digits = DigitsRect(number);
            box->setChecked(false);
            QVERIFY2(digits.left() >= 0 && digits.right() < caption.left(),
                     qPrintable(QStringLiteral("row %1: digits %2..%3, \"Stopp\" from %4")
                                    .arg(i)
                                    .arg(digits.left())
                                    .arg(digits.right())
                                    .arg(caption.left())));
            QCOMPARE(number->geometry().center().y(), box->geometry().center().y());
        }
    }

    // A click on a number reaches the stop box beneath it.
    void clickOnANumberSetsTheStop() {
        frmVelmoraq& f = **window;
        f.menAnsichtNormalgroesse.action()->trigger();
        // Sent to the window, so the toolkit finds the control under the pointer.
        QWidget* number = f.lblZeilennummer[14].widget();
        const QPoint onNumber = number->mapTo(&f, number->rect().center());
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, onNumber);
        QCOMPARE(f.chkStop[14].Value(), 1);
        QCOMPARE(f.chkStop[14].Caption(), QStringLiteral("Stopp"));
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, onNumber);
        QCOMPARE(f.chkStop[14].Value(), 0);
    }

private:
    std::unique_ptr<TestWindow> window;
};

int main(int argc, char* argv[]) {
    ViewLineNumbersTest test;
    return RunOnScreen(test, "screen_2560.json", argc, argv);
}
#include "test_view_line_numbers.moc"
