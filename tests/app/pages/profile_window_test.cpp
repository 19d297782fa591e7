// The Profile page in the real window: a name typed into the fields shows at once on the sidebar's card,
// a picture chosen through the (fake) picker becomes the card's photo and Remove Photo brings the
// initials back; a letter past the limit is not taken; the theme switch sets the appearance; Open
// Settings… shows the Settings window; Tab reaches every control of the page, each with a name.
#include <QAccessible>
#include <QQuickItem>
#include <QtTest/QtTest>

#include <memory>

#include "app_model.h"
#include "pages/profile_fakes.h"
#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;
using profile_fakes::FakePhotoPicker;
using profile_fakes::writePicture;

namespace profile_window_test {

// The page fixture with the picker put in and the account's name given, not read from this machine.
struct Fixture : PageFixture {
    std::shared_ptr<FakePhotoPicker> picker = std::make_shared<FakePhotoPicker>();

    Fixture() { changeServices = profile_fakes::profileServices(picker); }
    QQuickItem* inCard(const char* name) const {
        QQuickItem* card = visibleItem(QStringLiteral("profileCard"));
        return card ? visibleItemBelow(card, QLatin1String(name)) : nullptr;
    }
    QString cardText(const char* name) const {
        QQuickItem* item = inCard(name);
        return item ? item->property("text").toString() : QString();
    }
    void type(const QString& text) const {
        for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
    }
};

bool inside(QQuickItem* item, QQuickItem* ancestor) {
    for (; item; item = item->parentItem())
        if (item == ancestor) return true;
    return false;
}

class ProfileWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theSidebarCardFollowsTheProfile() {
        Fixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("profile")));
        QCOMPARE(f.cardText("name"), QStringLiteral("Ada Lovelace"));
        QCOMPARE(f.cardText("initials"), QStringLiteral("AL"));

        QQuickItem* first = f.visibleItem(QStringLiteral("firstName.field"));
        QQuickItem* last = f.visibleItem(QStringLiteral("lastName.field"));
        QVERIFY(first && last);
        QCOMPARE(first->property("placeholderText").toString(), QStringLiteral("Ada"));
        QCOMPARE(last->property("placeholderText").toString(), QStringLiteral("Lovelace"));

        // A name typed into the fields, from the keyboard.
        QVERIFY(f.click(first));
        QTRY_VERIFY(first->hasActiveFocus());
        f.type(QStringLiteral("Grace"));
        f.key(Qt::Key_Tab);
        QTRY_VERIFY(last->hasActiveFocus());
        f.type(QStringLiteral("Hopper"));
        QCOMPARE(f.model->profile()->firstName(), QStringLiteral("Grace"));
        QCOMPARE(f.model->profile()->lastName(), QStringLiteral("Hopper"));
        QTRY_COMPARE(f.cardText("name"), QStringLiteral("Grace Hopper"));
        QCOMPARE(f.cardText("initials"), QStringLiteral("GH"));
        QCOMPARE(f.visibleItem(QStringLiteral("profileName"))->property("text").toString(),
                 QStringLiteral("Grace Hopper"));

        // A picture chosen through the picker becomes the photo of every avatar.
        QVERIFY(!f.visibleItem(QStringLiteral("removePhoto")));
        QQuickItem* choose = f.visibleItem(QStringLiteral("choosePhoto"));
        QVERIFY(choose);
        QCOMPARE(choose->property("text").toString(), QStringLiteral("Choose Photo…"));
        f.picker->answer = writePicture(f.tmp / "grace.png");
        QVERIFY(f.click(choose));
        QTRY_VERIFY(f.inCard("photo") && f.inCard("photo")->property("ready").toBool());
        QTRY_VERIFY(!f.inCard("initials"));
        QCOMPARE(choose->property("text").toString(), QStringLiteral("Change Photo…"));
        QQuickItem* remove = nullptr;
        QTRY_VERIFY((remove = f.visibleItem(QStringLiteral("removePhoto"))));
        QVERIFY(!f.visibleItem(QStringLiteral("photoError")));

        // Remove Photo brings the initials back, at once and without asking.
        QVERIFY(f.click(remove));
        QTRY_COMPARE(f.cardText("initials"), QStringLiteral("GH"));
        QVERIFY(!f.model->profile()->hasPhoto());
        QTRY_VERIFY(!f.visibleItem(QStringLiteral("removePhoto")));
        QCOMPARE(choose->property("text").toString(), QStringLiteral("Choose Photo…"));

        // A picture Corvalen cannot read: the orange line under the buttons.
        writeFile(f.tmp / "notes.png", "no picture\n");
        f.picker->answer = QUrl::fromLocalFile(QString::fromStdString(f.tmp / "notes.png"));
        QVERIFY(f.click(choose));
        QQuickItem* error = nullptr;
        QTRY_VERIFY((error = f.visibleItem(QStringLiteral("photoError"))));
        QCOMPARE(error->property("text").toString(),
                 QStringLiteral("That file isn't an image Corvalen can read."));
    }

    void aLetterPastTheLimitIsNotTaken() {
        Fixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("profile")));
        QQuickItem* first = f.visibleItem(QStringLiteral("firstName.field"));
        QVERIFY(first);
        QVERIFY(f.click(first));
        QTRY_VERIFY(first->hasActiveFocus());
        f.type(QString(61, QLatin1Char('a')));
        QCOMPARE(f.model->profile()->firstName(), QString(60, QLatin1Char('a')));
        QTRY_COMPARE(first->property("text").toString(), QString(60, QLatin1Char('a')));
    }

    void theThemeAndSettings() {
        Fixture f;
        QVERIFY(f.open());
        // As the application does once its window is there.
        f.model->setSettingsOpener(
            [window = f.window] { QMetaObject::invokeMethod(window, "openSettings"); });
        QVERIFY(f.showPage(QStringLiteral("profile")));

        QQuickItem* dark = f.visibleItem(QStringLiteral("segment:dark"));
        QVERIFY(dark);
        QVERIFY(f.click(dark));
        QTRY_COMPARE(f.model->appearanceText(), QStringLiteral("dark"));
        QVERIFY(dark->property("on").toBool());
        // A theme chosen elsewhere shows at once.
        f.model->setAppearanceText(QStringLiteral("light"));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("segment:light"))->property("on").toBool());

        QQuickItem* open = f.visibleItem(QStringLiteral("openSettings"));
        QVERIFY(open);
        QVERIFY(f.click(open));
        QTRY_VERIFY([] {
            for (QWindow* window : QGuiApplication::topLevelWindows())
                if (window->objectName() == QLatin1String("settings") && window->isVisible()) return true;
            return false;
        }());
    }

    void tabReachesEveryControlWithAName() {
        Fixture f;
        f.updateFeed = std::make_shared<FakeUpdateFeed>();
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("profile")));
        QQuickItem* page = f.visibleItem(QStringLiteral("page.profile"));
        QQuickItem* choose = f.visibleItem(QStringLiteral("choosePhoto"));
        QVERIFY(page && choose);
        choose->forceActiveFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int i = 0; i < 80; ++i) {
            QQuickItem* focused = f.window->activeFocusItem();
            QVERIFY(focused);
            if (!inside(focused, page)) break;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(focused->objectName()));
            reached << focused->objectName();
            f.key(Qt::Key_Tab);
        }
        for (const char* name :
             {"choosePhoto", "firstName.field", "lastName.field", "email.field", "role.field",
              "segment:system", "languagePicker", "checkForUpdates", "openSettings"})
            QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(QLatin1Char(' '))));
        // Hidden without a photo; the theme is one radio group, one stop on the chosen one.
        QVERIFY(!reached.contains(QStringLiteral("removePhoto")));
        QVERIFY(!reached.contains(QStringLiteral("segment:light")) &&
                !reached.contains(QStringLiteral("segment:dark")));
    }
};

CORVALEN_APP_TEST(ProfileWindowTest)
}  // namespace profile_window_test

#include "profile_window_test.moc"
