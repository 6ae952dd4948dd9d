// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestWindow.h"
#include "support/TextFit.h"
#include "support/VersionTitle.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each item as "name caption [keys] (help number) check", "check" when it shows a check box;
// a submenu's items indented below it, "-" for a separator.
void MenuTree(const QList<QAction*>& actions, int depth, QStringList& tree) {
    // Walks the actions in the order the menu holds them and recurses into a submenu right after
    // its own line. The flat list therefore keeps the tree's order, and each child sits directly
    // below its parent.
    for (const QAction* action : actions) {
        // Indent is two blanks per level. Depth 2 gives four blanks, as in the expected "
        // menBearbeitenNeuErzeugen" entries.
        QString line = QString(depth * 2, u' ');
        // A separator is reduced to "-" at its indent. The continue skips the name, keys, help
        // number and recursion, none of which a separator needs.
        if (action->isSeparator()) {
            tree << line + u'-';
            continue;
        }
        line += action->objectName() + u' ' + action->text();
        // Shortcuts are rendered as PortableText so the expected strings read the same on every
        // platform. An item with several shortcuts lists them in order, comma-separated, as in
        // "[Space, Pause, B, .]".
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        // Items without any shortcut get no brackets at all, rather than an empty "[]".
        if (!keys.isEmpty())
            line += u" ["_s + keys.join(u", "_s) + u']';
        // A help number of zero counts as none and is left out. Only non-zero numbers appear, such
        // as "(10)" on menDatei.
        if (const int help = ui::MenuItem::HelpContextIDOf(*action))
            line += u" (%1)"_s.arg(help);
        if (action->isCheckable())
            line += u" check"_s;
        // The item's own line is appended before its children, so a submenu header always precedes
        // its indented entries.
        tree << line;
        if (action->menu())
            MenuTree(action->menu()->actions(), depth + 1, tree);
    }
}

} // namespace

// Start-up layout and state, and the three ways to end the program.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // One window serves every test that does not build its own TestWindow. Slots run in
    // declaration order, so later tests see the state earlier ones leave behind, such as focus
    // moved by readOnlyBoxesTakeFocusButRefuseTyping.
    void initTestCase() { window = std::make_unique<TestWindow>(); }
    // The shared window is destroyed here, while the QApplication created by QTEST_MAIN still
    // exists.
    void cleanupTestCase() { window.reset(); }

    // A fixed 15 twips per pixel on both axes. The pixel checks below rely on it: 480 twips of Top
    // becomes 32 pixels.
    void twipsPerPixel() {
        QCOMPARE(ui::Screen::TwipsPerPixelX, 15.0);
        QCOMPARE(ui::Screen::TwipsPerPixelY, 15.0);
    }

    // One data row per control property, named after the control, so a failing row says which
    // control is off. All values are in twips.
    void geometry_data() {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // The unique_ptr is dereferenced to the TestWindow, and TestWindow's operator* then yields
        // the form.
        frmVelmoraq& f = **window;
        auto add = [](const QString& name, double actual, double expected) {
            QTest::newRow(name.toUtf8()) << actual << expected;
        };
        add("NrAbstand", f.NrAbstand, 210);
        // Fifteen cells, 0 to 14, are spaced 975 twips apart. Cell 14 sits at 360 + 975·14 =
        // 14010. Each number label starts 210 twips (NrAbstand) left of its cell: 150 versus 360.
        for (int i = 0; i <= 14; ++i) {
            add(QStringLiteral("lblElement(%1).Left").arg(i), f.lblElement[i].Left(),
                360 + 975 * i);
            add(QStringLiteral("lblElement(%1).Top").arg(i), f.lblElement[i].Top(), 480);
            add(QStringLiteral("lblNr(%1).Left").arg(i), f.lblNr[i].Left(), 150 + 975 * i);
            add(QStringLiteral("txtElement(%1).Left").arg(i), f.txtElement[i].Left(),
                360 + 975 * i);
            add(QStringLiteral("txtElement(%1).Top").arg(i), f.txtElement[i].Top(), 480);
        }
        add("txtErg1(0).Left", f.txtErg1[0].Left(), 8670);
        add("txtErg2(0).Left", f.txtErg2[0].Left(), 10410);
        add("txtEbene(0).Left", f.txtEbene[0].Left(), 12150);
        add("txtEbene(0).Width", f.txtEbene[0].Width(), 2715);
        // Listing rows 1 to 30 step 255 twips. Row 1 is at 1995 and row 30 at 1740 + 7650 = 9390.
        for (int i = 1; i <= 30; ++i) {
            add(QStringLiteral("txtCode(%1).Top").arg(i), f.txtCode[i].Top(), 1740 + 255 * i);
            add(QStringLiteral("txtErg1(%1).Top").arg(i), f.txtErg1[i].Top(), 1740 + 255 * i);
            add(QStringLiteral("txtErg2(%1).Top").arg(i), f.txtErg2[i].Top(), 1740 + 255 * i);
            add(QStringLiteral("txtEbene(%1).Top").arg(i), f.txtEbene[i].Top(), 1740 + 255 * i);
            add(QStringLiteral("chkStop(%1).Top").arg(i), f.chkStop[i].Top(), 1740 + 255 * i);
            add(QStringLiteral("txtEbene(%1).Left").arg(i), f.txtEbene[i].Left(), 12150);
        }
        // The header row's text boxes sit at 1725, 15 twips above where the row formula puts row
        // 0. Its stop box keeps the formula's 1740.
        add("txtCode(0).Top", f.txtCode[0].Top(), 1725);
        add("txtErg1(0).Top", f.txtErg1[0].Top(), 1725);
        add("txtErg2(0).Top", f.txtErg2[0].Top(), 1725);
        add("txtEbene(0).Top", f.txtEbene[0].Top(), 1725);
        add("chkStop(0).Top", f.chkStop[0].Top(), 1740);
        add("cmdWeiter.Top", f.cmdWeiter.Top(), 9795);
        // The controls along the bottom share Top 9795. Each of their rows is named from the
        // widget's object name.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &f.chkFreigabe, &f.cmdNeu, &f.cmdSort, &f.cmdTest, &f.cmdEnde, &f.lblTest})
            add(c->widget()->objectName() + QStringLiteral(".Top"), c->Top(), 9795);
        add("lblId(0).Top", f.lblId[0].Top(), 9930);
        add("lblId(1).Left", f.lblId[1].Left(), 165);
        add("lblId(1).Top", f.lblId[1].Top(), 9915);
        // Height and Width are the form's outer size in twips. Divided by 15 they give the 1003 x
        // 733 pixels that pixels() checks.
        add("Height", f.Height(), 10995);
        add("Width", f.Width(), 15045);
        add("lblMerk.Left", f.lblMerk.Left(), 7185);
        add("lblZeiger(0).Left", f.lblZeiger[0].Left(), 270);
        add("lblZeiger(1).Left", f.lblZeiger[1].Left(), 13920);
        add("chkEinzel.Left", f.chkEinzel.Left(), 7020);
        add("chkEinzel.Top", f.chkEinzel.Top(), 7860);
        add("txtTOP.Left", f.txtTOP.Left(), 270);
        add("txtTOP.Top", f.txtTOP.Top(), 1725);
        add("lblTemp(0).Top", f.lblTemp[0].Top(), 480);
        add("lblTemp(1).Top", f.lblTemp[1].Top(), 480);
        add("ZeileOben", f.ZeileOben, 480);
        add("HubOben", f.HubOben, 75);
        add("SchrittHoch", f.SchrittHoch, -15);
        add("SchrittRunter", f.SchrittRunter, 15);
        add("SchrittRechts", f.SchrittRechts, 15);
    }

    // Runs once per row from geometry_data, comparing one property at a time.
    void geometry() {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QCOMPARE(actual, expected);
    }

    // Twips map to the pixels a user sees; the window's outer size is 1003 x 733.
    void pixels() {
        frmVelmoraq& f = **window;
        // Cell 14 in pixels: Left 14010 / 15 = 934 and Top 480 / 15 = 32.
        QCOMPARE(f.lblElement[14].widget()->geometry(), QRect(934, 32, 48, 24));
        // Row 30 in pixels: Top 9390 / 15 = 626.
        QCOMPARE(f.txtCode[30].widget()->geometry(), QRect(70, 626, 507, 17));
        // frameGeometry includes the window frame, so this is the outer size: 15045 / 15 = 1003
        // and 10995 / 15 = 733.
        QCOMPARE(f.frameGeometry().size(), QSize(1003, 733));
    }

    void stateAfterStartup() {
        frmVelmoraq& f = **window;
        QCOMPARE(f.windowTitle(), VersionTitle());
        QCOMPARE(f.chkEinzel.Value(), 0);
        QCOMPARE(f.EinzelModus, false);
        QCOMPARE(f.Halt, false);
        QVERIFY(!f.cmdWeiter.Enabled());
        // The same colour value is expected in FarbeAusserhalb and as the back colour of
        // lblTemp(1).
        QCOMPARE(f.FarbeAusserhalb, 0x00CFCFCF);
        QCOMPARE(f.lblTemp[1].BackColor(), 0x00CFCFCF);
        QCOMPARE(f.LetzteZeile, 30);
        // CodeZeilen holds 31 empty strings, one per index 0 to 30, matching the listing rows.
        QCOMPARE(f.CodeZeilen, QStringList(31, QString()));
        for (int i = 0; i <= 14; ++i)
            QVERIFY2(!f.txtElement[i].Visible(), qPrintable(QString::number(i)));
        QVERIFY(!f.lblTemp[0].Visible());
        QVERIFY(!f.lblTemp[1].Visible());
        // Stop boxes are hidden on the header row and on rows 23 and 30. These are the rows the
        // listing table gives zero length.
        for (int i = 0; i <= 30; ++i)
            QCOMPARE(f.chkStop[i].Visible(), i != 0 && i != 23 && i != 30);
        QVERIFY(f.menProgrammTextSprache[0].Checked());
        QCOMPARE(f.lblZeiger[0].Caption(), QStringLiteral("min"));
        QCOMPARE(f.lblZeiger[1].Caption(), QStringLiteral("max"));
        QCOMPARE(f.lblMerk.Caption(), QStringLiteral("Mitte"));
        // Holds only because this runs before any test that moves focus on the shared window.
        QCOMPARE(QApplication::focusWidget(), f.cmdNeu.widget());
        QCOMPARE(f.lblId[0].Caption(), f.lblId[1].Caption());
        QVERIFY(!f.lblId[0].Caption().isEmpty());
        // Start-up must show no message and request no program end.
        QVERIFY(window->messages.empty());
        QCOMPARE(window->ends, 0);
    }

    // Each cell caption must equal its Daten entry, and each number label must read i + 1.
    void cellsShowTheNumbers() {
        frmVelmoraq& f = **window;
        QList<int> shown;
        for (int i = 0; i <= 14; ++i) {
            QCOMPARE(f.lblElement[i].Caption(), QString::number(f.Daten[i]));
            QCOMPARE(f.lblNr[i].Caption(), QString::number(i + 1));
            shown << f.Daten[i];
        }
        // After sorting, the fifteen values must be exactly 1001 to 1015. The start-up data is
        // therefore a permutation of those numbers, with no duplicates and no gaps.
        std::sort(shown.begin(), shown.end());
        for (int i = 0; i <= 14; ++i)
            QCOMPARE(shown[i], 1001 + i);
    }

    void headerRow() {
        frmVelmoraq& f = **window;
        // The header texts carry their own leading blanks, and they are compared exactly.
        QCOMPARE(f.txtCode[0].Text(), QStringLiteral("    Programmtext: Allgemein"));
        QCOMPARE(f.txtErg1[0].Text(), QStringLiteral("   Werte"));
        QCOMPARE(f.txtErg2[0].Text(), QStringLiteral("   Werte"));
        QCOMPARE(f.txtEbene[0].Text(), QStringLiteral("   Meldungen"));
        for (auto* column : {&f.txtCode, &f.txtErg1, &f.txtErg2, &f.txtEbene})
            for (int i = 0; i <= 30; ++i) {
                // Only row 0 is bold. The control's FontBold flag and the widget's actual font are
                // both checked, so they cannot disagree.
                QCOMPARE((*column)[i].FontBold(), i == 0);
                QCOMPARE((*column)[i].widget()->font().bold(), i == 0);
            }
    }

    void builtInListing_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("length");
        // Each entry is row, leading blanks, total length. The indents step by four (1, 5, 9, 13,
        // 17), and rows 23 and 30 are empty.
        const int table[][3] = {
            {1, 1, 51},   {2, 1, 58},   {3, 5, 51},   {4, 9, 60},   {5, 9, 21},   {6, 9, 20},
            {7, 9, 34},   {8, 13, 71},  {9, 17, 35},  {10, 13, 25}, {11, 13, 71}, {12, 17, 33},
            {13, 13, 25}, {14, 13, 36}, {15, 17, 84}, {16, 17, 53}, {17, 13, 22}, {18, 9, 21},
            {19, 9, 58},  {20, 9, 58},  {21, 5, 14},  {22, 1, 14},  {23, 0, 0},   {24, 1, 61},
            {25, 1, 22},  {26, 5, 19},  {27, 5, 22},  {28, 5, 20},  {29, 1, 14},  {30, 0, 0}};
        for (const auto& r : table)
            QTest::addRow("row %d", r[0]) << r[0] << r[1] << r[2];
    }

    void builtInListing() {
        QFETCH(int, row);
        QFETCH(int, blanks);
        QFETCH(int, length);
        const QString text = (*window)->txtCode[row].Text();
        // The box must show the ProgrammText entry unchanged, including its blanks.
        QCOMPARE(text, (*window)->ProgrammText[row]);
        QCOMPARE(text.size(), length);
        int leading = 0;
        // Counts leading spaces. On an empty row the loop stops at size 0, giving 0 blanks.
        while (leading < text.size() && text[leading] == QLatin1Char(' '))
            ++leading;
        QCOMPARE(leading, blanks);
    }

    // The face the controls are drawn in: Liberation Sans, or, where a test run hides it, the
    // face it names instead.
    void designFace() {
        // The environment variable overrides the expected face, and Liberation Sans is used when
        // it is unset.
        const QString expected =
            qEnvironmentVariable("VELMORAQ_EXPECTED_FACE", QStringLiteral("Liberation Sans"));
        // QFontInfo reports the face actually resolved, not the family requested, so a silent
        // substitution fails here.
        QCOMPARE(QFontInfo((**window).txtCode[1].widget()->font()).family(), expected);
    }

    // Every built-in row, four-digit number and caption fits its control in the font shown.
    void textsFit() { QCOMPARE(TextsThatDoNotFit(**window), QStringList()); }

    void readOnlyBoxesTakeFocusButRefuseTyping() {
        frmVelmoraq& f = **window;
        // Covers the top box, a listing row, a value column and the header message box. Each must
        // accept focus from a click while keeping its text through typed keys.
        for (ui::TextBox* box : {&f.txtTOP, &f.txtCode[5], &f.txtErg1[5], &f.txtEbene[0]}) {
            const QString before = box->Text();
            QTest::mouseClick(box->widget(), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), box->widget());
            QTest::keyClicks(box->widget(), QStringLiteral("abc"));
            QCOMPARE(box->Text(), before);
        }
    }

    // Tab walks the whole cycle: the designed controls in their order, skipping what is
    // hidden or disabled, then the loaded listing rows row by row, and back to the start.
    // While entry is on, the fifteen number boxes follow each other where box 1 stands.
    // Shift+Tab walks the same cycle backwards.
    void tabCycle_data() {
        QTest::addColumn<bool>("entryOn");
        QTest::newRow("entry off") << false;
        QTest::newRow("entry on") << true;
    }

    void tabCycle() {
        QFETCH(bool, entryOn);
        // A fresh window keeps the entry checkbox and focus changes out of the shared window.
        TestWindow w;
        frmVelmoraq& f = *w;
        // Clicking chkFreigabe switches entry on, which puts the fifteen txtElement boxes into the
        // cycle right after txtEbene_0.
        if (entryOn)
            QTest::mouseClick(f.chkFreigabe.widget(), Qt::LeftButton);
        f.cmdNeu.SetFocus();
        QStringList expected = {"cmdNeu",    "cmdSort",   "cmdTest",   "cmdEnde",
                                "txtErg1_0", "txtErg2_0", "txtEbene_0"};
        if (entryOn)
            for (int i = 0; i <= 14; ++i)
                expected << QStringLiteral("txtElement_%1").arg(i);
        expected << "chkFreigabe"
                 << "chkEinzel"
                 << "txtCode_0"
                 << "txtTOP";
        // Each listing row adds its four text columns, then its stop box. Rows 23 and 30 get no
        // stop box because theirs are hidden.
        for (int row = 1; row <= 30; ++row) {
            for (const char* column : {"txtCode", "txtErg1", "txtErg2", "txtEbene"})
                expected << QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(row);
            if (row != 23 && row != 30)
                expected << QStringLiteral("chkStop_%1").arg(row);
        }

        // Records the focused widget's name and presses the key, up to expected.size() + 1 times.
        // The last entry shows where the cycle wraps. The walk stops early if nothing has focus.
        const auto walk = [&](Qt::Key key) {
            QStringList visited;
            for (qsizetype i = 0; i <= expected.size(); ++i) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus)
                    break;
                visited << focus->objectName();
                QTest::keyClick(focus, key);
            }
            return visited;
        };
        // A full forward cycle must end back on cmdNeu.
        QCOMPARE(walk(Qt::Key_Tab), expected + QStringList{"cmdNeu"});
        f.cmdNeu.SetFocus();
        // The reversed list ends at cmdNeu. Prepending cmdNeu as the start gives the same length
        // as the forward walk, for example cmdNeu, txtEbene_30, …, cmdSort, cmdNeu.
        QStringList backwards(expected.rbegin(), expected.rend());
        backwards.prepend(QStringLiteral("cmdNeu"));
        QCOMPARE(walk(Qt::Key_Backtab), backwards);
    }

    void escapeEndsTheProgram() {
        TestWindow w;
        // Escape pressed in a listing box counts as one program end on the window.
        QTest::keyClick(w->txtCode[3].widget(), Qt::Key_Escape);
        QCOMPARE(w.ends, 1);
    }

    void exitAndBeendenEndTheProgram() {
        TestWindow w;
        // Both routes are taken on the same window, so ends counts up: 1 after the button and 2
        // after the menu item.
        QTest::mouseClick(w->cmdEnde.widget(), Qt::LeftButton);
        QCOMPARE(w.ends, 1);
        w->menDateiBeenden.action()->trigger();
        QCOMPARE(w.ends, 2);
    }

    void closeBoxEndsTheProgram() {
        TestWindow w;
        // close() returning true means the close was accepted, and it must count as exactly one
        // end.
        QVERIFY(w->close());
        QCOMPARE(w.ends, 1);
    }

    // The whole menu tree as the design and the added menus have it: order, separators,
    // object names, captions, keys, and the help numbers of the submenus.
    void menus() {
        const QStringList expected = {
            u"menDatei &Datei (10)"_s,
            u"  menDateiArbeitsblatt &Arbeitsblatt … [Ctrl+P]"_s,
            u"  menDateiProtokollSpeichern &Protokoll speichern … [Ctrl+S]"_s,
            u"  -"_s,
            u"  menDateiBeenden &Beenden"_s,
            u"menBearbeiten &Bearbeiten"_s,
            u"  menBearbeitenNeueDaten &NeueDaten"_s,
            u"    menBearbeitenNeuErzeugen &Neu erzeugen"_s,
            u"    menBearbeitenGuenstigeDaten &Günstige Daten"_s,
            u"    menBearbeitenUnGuenstigeDaten &Ungünstige Daten"_s,
            u"    menBearbeitenSchlechtesterFall &Schlechtester Fall"_s,
            u"    menBearbeitenBeispiel &Beispiel aus der Hilfe"_s,
            u"  menBearbeitenGleicheZahlen &Gleiche Zahlen noch einmal [Ctrl+R]"_s,
            u"  menBearbeitenSortieren &Sortieren"_s,
            u"  menBearbeitenFreigeben &Eingabe Freigabe"_s,
            u"  -"_s,
            u"  menBearbeitenAnzahl &Anzahl der Zahlen"_s,
            u"    menBearbeitenAnzahlZahlen_0 &5 check"_s,
            u"    menBearbeitenAnzahlZahlen_1 &6 check"_s,
            u"    menBearbeitenAnzahlZahlen_2 &7 check"_s,
            u"    menBearbeitenAnzahlZahlen_3 &8 check"_s,
            u"    menBearbeitenAnzahlZahlen_4 &9 check"_s,
            u"    menBearbeitenAnzahlZahlen_5 1&0 check"_s,
            u"    menBearbeitenAnzahlZahlen_6 &11 check"_s,
            u"    menBearbeitenAnzahlZahlen_7 1&2 check"_s,
            u"    menBearbeitenAnzahlZahlen_8 1&3 check"_s,
            u"    menBearbeitenAnzahlZahlen_9 1&4 check"_s,
            u"    menBearbeitenAnzahlZahlen_10 15 (&alle) check"_s,
            u"menAnsicht &Ansicht (120)"_s,
            u"  menAnsichtVergroessern Vergrößern [Ctrl++, Ctrl+=]"_s,
            u"  menAnsichtVerkleinern Verkleinern [Ctrl+-]"_s,
            u"  menAnsichtNormalgroesse Normalgröße [Ctrl+0]"_s,
            u"  -"_s,
            u"  menAnsichtZoom100 100 % check"_s,
            u"  menAnsichtZoom125 125 % check"_s,
            u"  menAnsichtZoom150 150 % check"_s,
            u"  menAnsichtZoom175 175 % check"_s,
            u"  menAnsichtZoom200 200 % check"_s,
            u"  -"_s,
            u"  menAnsichtZeilennummern Zeilennummern check"_s,
            u"  menAnsichtHoherKontrast Hoher Kontrast check"_s,
            u"  menAnsichtFestbreitenschrift Programmtext in Festbreitenschrift check"_s,
            u"menProgrammText &Programmtext"_s,
            u"  menProgrammTextSprache_0 Allgemein check"_s,
            u"menAblauf Ab&lauf (140)"_s,
            u"  menAblaufPause &Pause [Space, Pause, B, .]"_s,
            u"  menAblaufSchritt &Nächster Schritt [Right, PgDown]"_s,
            u"  menAblaufZurueck Schritt &zurück [Left, PgUp]"_s,
            u"  -"_s,
            u"  menAblaufEnde Bis zum &Ende [Ctrl+End]"_s,
            u"  -"_s,
            u"  menAblaufPivot P&ivot (100)"_s,
            u"    menAblaufPivotRegel_0 &Mitte check"_s,
            u"    menAblaufPivotRegel_1 &Erstes Element check"_s,
            u"    menAblaufPivotRegel_2 &Letztes Element check"_s,
            u"    menAblaufPivotRegel_3 Me&dian aus drei check"_s,
            u"    menAblaufPivotRegel_4 &Zufällig check"_s,
            u"  menAblaufTempo &Tempo (140)"_s,
            u"    menAblaufTempoStufe_0 Sehr langsam [Ctrl+1]"_s,
            u"    menAblaufTempoStufe_1 Langsam [Ctrl+2]"_s,
            u"    menAblaufTempoStufe_2 Normal [Ctrl+3] check"_s,
            u"    menAblaufTempoStufe_3 Schnell [Ctrl+4]"_s,
            u"    menAblaufTempoStufe_4 Sehr schnell [Ctrl+5]"_s,
            u"  -"_s,
            u"  menAblaufAufrufe &Aufrufe [Ctrl+Shift+A] check"_s,
            u"  menAblaufAbblenden Alte Werte abblenden check"_s,
            u"menUeben &Üben (160)"_s,
            u"  menUebenVorhersagen &Vorhersagen check"_s,
            u"  menUebenFragen &Fragen zu (160)"_s,
            u"    menUebenFragenArt_0 &Tiefe des Baums check"_s,
            u"    menUebenFragenArt_1 &Pivot check"_s,
            u"    menUebenFragenArt_2 Halt von ‚&unten' check"_s,
            u"    menUebenFragenArt_3 Halt von ‚&oben' check"_s,
            u"    menUebenFragenArt_4 &Wird getauscht? check"_s,
            u"    menUebenFragenArt_5 Be&reiche der Aufrufe check"_s,
            u"  menUebenSelbstSortieren &Selbst sortieren [Ctrl+Shift+S] (170)"_s,
            u"  menUebenSofortPruefen S&ofort prüfen (170) check"_s,
            u"  menUebenAmEndePruefen Am &Ende prüfen (170) check"_s,
            u"  -"_s,
            u"  menUebenVersuchsreihe Versuchs&reihe … [Ctrl+Shift+V] (180)"_s,
            u"menHilfe &?"_s,
            u"  menHilfeWhatThis &?"_s,
            u"  menHilfeHilfe Über Hilfe / Dokumentation"_s,
            u"  menHilfeInhalt &Inhaltsverzeichnis"_s,
            u"  menHilfeThemen &Themen"_s,
            u"    menHilfeThemenWarum &Warum Quicksort?"_s,
            u"    menHilfeThemenAlgorithmus Der Quicksort-&Algorithmus"_s,
            u"    menHilfeThemenStruktogramm Das &Struktogramm"_s,
            u"    menHilfeThemenVBCode Visual BASIC &Kodierung"_s,
            u"  menHilfeProg Zum &Programm"_s,
            u"    menHilfeProgVelmoraq &Velmoraq"_s,
            u"    menHilfeProgSprachen &Programmiersprachen"_s,
            u"    menHilfeProgAllgemein Algorithmus &Allgemein"_s,
            u"    menHilfeProgVerbesserung &Verbesserungsvorschlag"_s,
            u"  menHilfeAutor &Autor"_s};
        QStringList tree;
        // Starts at the menu bar's top-level actions at depth 0. The result must match the
        // expected list line for line, in order.
        MenuTree((*window)->menuBar()->actions(), 0, tree);
        QCOMPARE(tree, expected);
    }

private:
    std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
