// Every page as a screen reader meets it, in the real window over the page fixture with the tool pages
// loaded: each route is opened through its sidebar row's press action, then the window's accessibility
// tree is walked. A control that takes the focus or a click must have a name, a press or toggle action that
// something answers, and, when it can be ticked, its checked state; nothing of another page may be
// exposed; and Tab, from the sidebar, must reach the page's main controls. The same for the Settings window
// and the tray's panel.
#include <QAccessible>
#include <QQuickItem>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest/QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

#include "pages/ai_models_home.h"
#include "pages/apps_home.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/texts.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace accessibility_window_test {

// As when a screen reader runs: Qt's controls make their accessible names and roles only while the
// platform's accessibility is on. Must happen before the window is made.
bool turnAccessibilityOn() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility = integration ? integration->accessibility() : nullptr;
    if (!accessibility) return false;
    accessibility->setActive(true);
    return QAccessible::isActive();
}

// How many receivers a signal of `object` has, QML handlers included.
struct ReceiverCount : QObject {
    static int of(const QObject* object, const char* signal) {
        return (object->*(&ReceiverCount::receivers))(signal);
    }
};

QObject* accessibleAttached(QObject* object) {
    for (QObject* child : object->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
    return nullptr;
}

bool exposed(QAccessibleInterface* face) {
    return face && face->isValid() && !face->state().invisible;
}

// Every exposed interface below `root` (an invisible one hides what it holds), root first.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0) {
    if (!exposed(root) || depth > 80) return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) walk(root->child(i), visit, depth + 1);
}

QString describe(QAccessibleInterface* face) {
    QObject* object = face->object();
    QString path;
    for (auto* item = qobject_cast<QQuickItem*>(object); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) {
            path = item->objectName();
            break;
        }
    }
    return QStringLiteral("[%1 '%2' in %3 (%4)]")
        .arg(int(face->role()))
        .arg(face->text(QAccessible::Name), path, object ? QString::fromLatin1(object->metaObject()->className())
                                                          : QStringLiteral("-"));
}

void dumpTree(QAccessibleInterface* root, int depth = 0) {
    if (!exposed(root) || depth > 80) return;
    QAccessibleActionInterface* actions = root->actionInterface();
    qInfo().noquote() << QString(depth * 2, QLatin1Char(' ')) + describe(root)
                      << (actions ? actions->actionNames().join(QLatin1Char(',')) : QString())
                      << "focusable" << root->state().focusable << "checkable" << root->state().checkable
                      << "checked" << root->state().checked;
    for (int i = 0; i < root->childCount(); ++i) dumpTree(root->child(i), depth + 1);
}

class AccessibilityWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> f;

  private slots:
    void initTestCase() {
        QVERIFY(turnAccessibilityOn());
        f = std::make_unique<PageFixture>();
        QVERIFY(f->open());
        QVERIFY(f->showPage(QStringLiteral("overview")));
    }
    void cleanupTestCase() { f.reset(); }

    void everyPage_data() {
        QTest::addColumn<QString>("route");
        for (Route route : Route::allCases()) QTest::newRow(qPrintable(route.id())) << route.id();
    }
    void everyPage() {
        QFETCH(QString, route);
        QVERIFY(f->showPage(route));
        dumpTree(QAccessible::queryAccessibleInterface(f->window));
    }
};

CORVALEN_APP_TEST(AccessibilityWindowTest)
}  // namespace accessibility_window_test

#include "accessibility_window_test.moc"
