// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/PfadDatei.h"
#include "control/SteeringBand.h"
#include "support/AccessibilityBus.h"
#include "support/TestWindow.h"
#include "support/TraceObserver.h"

#include "trace/RunState.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// What assistive technology learns from the window: a name for every control, the stop
// boxes, cells, pointers and pivot marker by what they are, and each marked row.
namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object) {
    return Accessible(object)->text(QAccessible::Name);
}

QString Description(QObject* object) {
    return Accessible(object)->text(QAccessible::Description);
}

// The accessible objects below `root` that carry no name, separators aside.
void CollectUnnamed(QAccessibleInterface* root, const QString& path, QStringList& unnamed) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->role() == QAccessible::Separator)
            continue;
        const QString name = child->text(QAccessible::Name);
        const QString where = path + QLatin1Char('/') +
                              (child->object() ? child->object()->objectName() : QString()) +
                              QLatin1Char('(') + name + QLatin1Char(')');
        if (name.trimmed().isEmpty())
            unnamed.append(where);
    }
}

// The events the window sends to assistive technology, with the description the object
// had when it was sent.
struct Event {
    QString object;
    QAccessible::Event type;
    QString description;
};
QList<Event> Events;

void RecordEvent(QAccessibleEvent* event) {
    QObject* object = event->object();
    Events.append({object ? object->objectName() : QString(), event->type(),
                   object && object->isWidgetType()
                       ? static_cast<QWidget*>(object)->accessibleDescription()
                       : QString()});
}

// The texts of the run's status as they were told.
QStringList StatusSaid;

void RecordStatus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged && event->object() &&
        event->object()->objectName() == QLatin1String("lblStatus"))
        StatusSaid.append(static_cast<QLabel*>(event->object())->text());
}

} // namespace

class ViewAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { window = std::make_unique<TestWindow>(); }
    void cleanupTestCase() { window.reset(); }

    void names_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        frmVelmoraq& f = **window;
        auto add = [](const char* control, const QString& name, const QString& description) {
            QTest::newRow(control) << QString::fromLatin1(control) << name << description;
        };
        add("chkStop_1", "Stopp Zeile 1", "Prozedur QuickSort(min : Ganzzahl, max : Ganzzahl)");
        add("chkStop_9", "Stopp Zeile 9", "unten := unten + 1");
        add("chkStop_29", "Stopp Zeile 29", "Ende Prozedur");
        add("chkStop_23", "Stopp Zeile 23", "");
        add("lblElement_0", "Zahl 1", f.lblElement[0].Caption());
        add("lblElement_14", "Zahl 15", f.lblElement[14].Caption());
        add("lblZeiger_0", "Zeiger unten", "min");
        add("lblZeiger_1", "Zeiger oben", "max");
        add("lblMerk", "Pivot", "Mitte");
        add("lblTest", "Testergebnis", "");
        add("lblZeilennummer_14", "Zeile 14", "14");
        add("txtCode_9", "Zeile 9, Programmtext", "");
        add("txtErg1_9", "Zeile 9, Werte 1", "");
        add("txtElement_2", "Zahl 3", "");
        add("cmdSort", "Sortieren", "");
        add("chkEinzel", "Einzelschritt", "");
    }
    void names() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* widget = (*window)->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(Name(widget), name);
        QCOMPARE(Description(widget), description);
    }

    // Every control and every menu item, shown or hidden, tells its name.
    void everyControlHasAName() {
        frmVelmoraq& f = **window;
        QStringList unnamed;
        CollectUnnamed(Accessible(f.centralWidget()), QStringLiteral("Fenster"), unnamed);
        CollectUnnamed(Accessible(f.menuBar()), QStringLiteral("Menüleiste"), unnamed);
        for (QMenu* menu : f.findChildren<QMenu*>())
            CollectUnnamed(Accessible(menu), menu->title(), unnamed);
        QCOMPARE(unnamed, QStringList());
        QCOMPARE(Accessible(f.centralWidget())->childCount(),
                 f.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
    }

    // The cells and pointers tell their values as they change.
    void descriptionsFollowTheCaptions() {
        frmVelmoraq& f = **window;
        f.menBearbeitenUnGuenstigeDaten.action()->trigger();
        for (int i = 0; i <= 14; ++i)
            QCOMPARE(Description(f.lblElement[i].widget()), QString::number(f.Daten[i]));
        f.lblZeiger[0].SetCaption(QStringLiteral("> 1008 ?"));
        QCOMPARE(Description(f.lblZeiger[0].widget()), QStringLiteral("> 1008 ?"));
        QCOMPARE(Name(f.lblZeiger[0].widget()), QStringLiteral("Zeiger unten"));
        f.cmdTest.Press();
        QCOMPARE(Description(f.lblTest.widget()), QStringLiteral("Nicht sortiert!"));
    }

    // The stop boxes follow the code of the language shown.
    void stopBoxesDescribeTheLanguageShown() {
        TestWindow w([](const QString& app) {
            QVERIFY(QFile::copy(
                PfadDatei(QStringLiteral(VELMORAQ_BUILD_DIR), QStringLiteral("Python.PLC")),
                PfadDatei(app, QStringLiteral("Python.PLC"))));
        });
        w->menProgrammTextSprache[1].action()->trigger();
        QCOMPARE(w->txtCode[0].Text(), QStringLiteral("    Programmtext: Python"));
        for (int i = 1; i <= 29; ++i)
            QCOMPARE(Description(w->chkStop[i].widget()), w->txtCode[i].Text().trimmed());
        w->menProgrammTextSprache[0].action()->trigger();
        QCOMPARE(Description(w->chkStop[9].widget()), QStringLiteral("unten := unten + 1"));
    }

    // Every marking tells the marked row's code box, also when the text is the same as the
    // last time; the text names the row, its code and its values.
    void markingsAreAnnounced() {
        TestWindow w;
        w->menBearbeitenUnGuenstigeDaten.action()->trigger();
        QList<int> marked;
        ObserveTrace(*w, {.Marked = [&](int z) { marked.append(z); }});
        Events.clear();
        ActivateAccessibility();
        QAccessible::installUpdateHandler(RecordEvent);
        w->cmdSort.Press();
        QAccessible::installUpdateHandler(nullptr);
        QVERIFY(!w->cmdWeiter.Enabled());

        QList<int> announced;
        QStringList texts;
        for (const Event& event : Events)
            if (event.type == QAccessible::DescriptionChanged &&
                event.object.startsWith(QLatin1String("txtCode_"))) {
                announced.append(event.object.mid(8).toInt());
                texts.append(event.description);
            }
        QVERIFY(marked.size() > 100);
        QCOMPARE(announced, marked);
        QCOMPARE(texts.first(), QStringLiteral("Zeile 1: Prozedur QuickSort(min : Ganzzahl, max : "
                                               "Ganzzahl), min = 1, max = 15"));
        QCOMPARE(texts[marked.indexOf(9)],
                 QStringLiteral("Zeile 9: unten := unten + 1, unten = 1 : 1007 <, pivot : 1015"));
        QCOMPARE(texts[marked.indexOf(5)], QStringLiteral("Zeile 5: unten := min, unten = 1"));
    }

    // The status of the steering band tells each change: "Angehalten", "Rückblick: …" and
    // nothing again when the run goes on.
    void runStatusIsAnnounced() {
        TestWindow w;
        w->chkStop[9].SetValue(1);
        w->cmdSort.Press();
        StatusSaid.clear();
        ActivateAccessibility();
        QAccessible::installUpdateHandler(RecordStatus);
        w->chkStop[9].SetValue(0);
        w->menAblaufSchritt.action()->trigger();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        w->menAblaufZurueck.action()->trigger();
        const QString review = w->steering->status->text();
        w->menAblaufPause.action()->trigger();
        QAccessible::installUpdateHandler(nullptr);
        QVERIFY(review.startsWith(QStringLiteral("Rückblick: Schritt ")));
        // "&Fortsetzen" returns to the paused present before the run goes on.
        QCOMPARE(StatusSaid, (QStringList{QStringLiteral("Angehalten"), review,
                                          QStringLiteral("Angehalten"), QString()}));
        w->menAblaufEnde.action()->trigger();
    }

private:
    std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ViewAccessibilityTest)
#include "test_view_accessibility.moc"
