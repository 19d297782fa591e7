// The focus keeper over a list whose model names its rows by nothing but their place (no `key`, no `path`):
// the row that had the keyboard removed, the focus goes to the row now in its place, which the list had not
// made before, not back to the row before it. Rows that only move files are never given it: then it goes to
// the heading, and the list stays where it was.
// Over a list whose rows have keys, with a bar below it: a row lost to rows of other keys leaves the focus
// on the row now at its place, and the bar's control gone before the list is made anew without the rows
// it acted on leaves it on the row now in their place; in a list known by paths, a row gone with the one
// before it leaves it on the row after it. A control gone outside any list leaves it on the one
// after it.
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QtTest>

#include <memory>

#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace focus_keeper_window_test {

// A page of one list of 40 rows, 40 pixels each, five in sight; each row's button named by its row.
constexpr const char* kScene = R"(
import QtQuick
import QtQuick.Controls
import Corvalen

Window {
    id: root
    property bool destructive: false
    width: 300
    height: 200
    visible: true
    function removeRow(row) { rows.remove(row) }
    ListModel {
        id: rows
        Component.onCompleted: {
            for (let i = 0; i < 40; ++i) append({ name: "row" + i })
        }
    }
    Loader {
        id: area
        anchors.fill: parent
        sourceComponent: Item {
            readonly property Item focusHome: list
            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                cacheBuffer: 0
                model: rows
                delegate: Button {
                    required property string name
                    objectName: "act:" + name
                    property bool changesFiles: root.destructive
                    width: ListView.view.width
                    height: 40
                    text: name
                }
            }
        }
    }
    Text { id: title; objectName: "heading"; text: "Rows" }
    FocusKeeper { area: area; heading: title }
}
)";

// A page of a list of keyed rows, 40 pixels each, five in sight, each a frame around its button (a list
// made anew hands the focus to its current row's frame, which a reader cannot read), and below it a bar with
// a Move button
// outside the page's focus home, made only while it is wanted; `step` changes them as a page does.
constexpr const char* kKeyedScene = R"(
import QtQuick
import QtQuick.Controls
import Corvalen

Window {
    id: root
    property bool barShown: true
    // Rows known by a `path` role instead.
    property bool byPath: false
    width: 300
    height: 240
    visible: true
    function makeRows(prefix, skipped) {
        rows.clear()
        for (let i = 0; i < 40; ++i)
            if (skipped.indexOf(i) < 0) rows.append(byPath ? { path: prefix + i } : { key: prefix + i })
    }
    function step(name) {
        if (name === "rows of other keys") makeRows("b", [])
        else if (name === "bar gone") barShown = false
        else if (name === "made anew without a2 and a3") makeRows("a", [2, 3])
    }
    ListModel { id: rows; Component.onCompleted: root.makeRows("a", []) }
    Loader {
        id: area
        anchors.fill: parent
        sourceComponent: Item {
            readonly property Item focusHome: list
            ListView {
                id: list
                objectName: "list"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
                cacheBuffer: 0
                model: rows
                delegate: Item {
                    id: row
                    readonly property string key: root.byPath ? model.path : model.key
                    width: ListView.view.width
                    height: 40
                    Button {
                        objectName: "act:" + row.key
                        anchors.fill: parent
                        text: row.key
                        Accessible.name: text
                    }
                }
            }
            Loader {
                id: bar
                active: root.barShown
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 40
                sourceComponent: Button { objectName: "move"; text: "Move"; Accessible.name: text }
            }
        }
    }
    Text { id: title; objectName: "heading"; text: "Rows" }
    FocusKeeper { area: area; heading: title }
}
)";

// A page of three buttons one under the other, with no list; `step` takes the middle one away.
constexpr const char* kColumnScene = R"(
import QtQuick
import QtQuick.Controls
import Corvalen

Window {
    id: root
    property bool middleShown: true
    width: 300
    height: 240
    visible: true
    function step(name) {
        if (name === "middle gone") middleShown = false
    }
    Loader {
        id: area
        anchors.fill: parent
        sourceComponent: Column {
            y: 40
            width: 300
            Button { objectName: "above"; width: 300; height: 40; text: "Above"; Accessible.name: text }
            Loader {
                active: root.middleShown
                width: 300
                height: active ? 40 : 0
                sourceComponent: Button { objectName: "middle"; text: "Middle"; Accessible.name: text }
            }
            Button { objectName: "below"; width: 300; height: 40; text: "Below"; Accessible.name: text }
        }
    }
    Text { id: title; objectName: "heading"; text: "Buttons" }
    FocusKeeper { area: area; heading: title }
}
)";

QQuickItem* madeRow(QQuickItem* list, int row) {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

class FocusKeeperWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void aRemovedRowLeavesTheFocusOnTheRowInItsPlace_data() {
        QTest::addColumn<bool>("destructive");
        QTest::newRow("the next row") << false;
        QTest::newRow("rows that move files: the heading") << true;
    }
    void aRemovedRowLeavesTheFocusOnTheRowInItsPlace() {
        QFETCH(bool, destructive);
        PageFixture f;
        QVERIFY(f.open());
        QQmlComponent component(f.engine.get());
        component.setData(kScene, QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto* window = qobject_cast<QQuickWindow*>(made.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QQuickItem* list = PageFixture::visibleItemBelow(window->contentItem(), QStringLiteral("list"));
        QVERIFY(list);
        QTRY_VERIFY(madeRow(list, 0));

        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 20), Q_ARG(int, 0));
        QVERIFY(PageFixture::waitForFrame(window));
        int last = 20;
        while (madeRow(list, last + 1)) ++last;
        QPointer<QQuickItem> lost = madeRow(list, last);
        QVERIFY(lost);
        QCOMPARE(lost->objectName(), QStringLiteral("act:row%1").arg(last));
        window->setProperty("destructive", destructive);
        lost->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(lost->hasActiveFocus());
        // The keeper has seen where the focus is.
        QVERIFY(PageFixture::waitForFrame(window));

        QVERIFY(QMetaObject::invokeMethod(window, "removeRow", Q_ARG(QVariant, last)));
        const QString next =
            destructive ? QStringLiteral("heading") : QStringLiteral("act:row%1").arg(last + 1);
        const qreal top = list->property("contentY").toReal();
        QTRY_VERIFY2(!lost && window->activeFocusItem() && window->activeFocusItem()->objectName() == next,
                     qPrintable(window->activeFocusItem() ? window->activeFocusItem()->objectName()
                                                          : QStringLiteral("nothing")));
        if (destructive) QCOMPARE(list->property("contentY").toReal(), top);
    }

    // Each step in turn, and where the focus is after it.
    void theFocusStaysAtTheLostControlsPlace_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("byPath");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a row lost to rows of other keys: the row at its place")
            << kKeyedScene << false << "act:a2" << QStringList{"rows of other keys"} << QStringList{"act:b2"};
        QTest::newRow("the bar gone first, then its rows: the row in their place")
            << kKeyedScene << false << "move" << QStringList{"bar gone", "made anew without a2 and a3"}
            << QStringList{"act:a0", "act:a4"};
        QTest::newRow("a button gone, outside any list: the one after it")
            << kColumnScene << false << "middle" << QStringList{"middle gone"} << QStringList{"below"};
        QTest::newRow(
            "rows known by their paths, one gone with the one before: the one after, not the one now at its "
            "place")
            << kKeyedScene << true << "act:a3" << QStringList{"made anew without a2 and a3"}
            << QStringList{"act:a4"};
    }
    void theFocusStaysAtTheLostControlsPlace() {
        QFETCH(QString, scene);
        QFETCH(bool, byPath);
        QFETCH(QString, focused);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        PageFixture f;
        QVERIFY(f.open());
        QQmlComponent component(f.engine.get());
        component.setData(scene.toUtf8(), QUrl());
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            byPath ? QVariantMap{{QStringLiteral("byPath"), true}} : QVariantMap()));
        auto* window = qobject_cast<QQuickWindow*>(made.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (QQuickItem* list = PageFixture::visibleItemBelow(window->contentItem(), QStringLiteral("list")))
            QTRY_VERIFY(madeRow(list, 4));
        QQuickItem* start = PageFixture::visibleItemBelow(window->contentItem(), focused);
        QVERIFY(start);
        start->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(start->hasActiveFocus());
        // The keeper has seen where the focus is.
        QVERIFY(PageFixture::waitForFrame(window));

        const auto focusedName = [&] {
            return window->activeFocusItem() ? window->activeFocusItem()->objectName()
                                             : QStringLiteral("nothing");
        };
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QVERIFY(QMetaObject::invokeMethod(window, "step", Q_ARG(QVariant, steps[i])));
            QTRY_VERIFY2(focusedName() == after[i],
                         qPrintable(steps[i] + QLatin1String(": ") + focusedName()));
            // Settled there: the keeper's own check after the step has run.
            QVERIFY(PageFixture::waitForFrame(window));
            QCOMPARE(focusedName(), after[i]);
        }
    }
};

}  // namespace focus_keeper_window_test

using focus_keeper_window_test::FocusKeeperWindowTest;
CORVALEN_APP_TEST(FocusKeeperWindowTest)

#include "focus_keeper_window_test.moc"
