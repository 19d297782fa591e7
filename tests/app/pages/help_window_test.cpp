// The Help page in the real window: F1 opens it, a search narrows the sidebar, a topic link moves to its
// topic, and Copy on a command row puts the whole command on the clipboard.
#include <QQuickItem>
#include <QtTest/QtTest>

#include "app_model.h"
#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace help_window_test {

void clickItem(PageFixture& f, QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// The window over `f` on the Overview, then F1: Help at its first topic, the manual's cover.
bool helpFromOverview(PageFixture& f) {
    if (!f.open() || !QTest::qWaitFor([&] { return f.model->scanner()->hasReport(); }, kTryTimeout) ||
        !f.showPage(QStringLiteral("overview")))
        return false;
    f.key(Qt::Key_F1);
    return QTest::qWaitFor(
        [&] {
            return f.model->routeId() == QLatin1String("help") &&
                   f.visibleItem(QStringLiteral("manualBanner"));
        },
        kTryTimeout);
}

class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Tab from the search onto the topics puts the keyboard on the row of the topic shown, which a screen
    // reader reads (not on the list's frame of the row), also when it comes as Help opens, before the rows
    // are made; Down goes on to the next topic's row.
    void theKeyboardIsOnATopicsRow() {
        PageFixture f;
        QVERIFY(helpFromOverview(f));
        QQuickItem* search = f.visibleItem(QStringLiteral("helpSearch"));
        QVERIFY(search);
        QTRY_VERIFY(search->hasActiveFocus());
        const auto focusedTopic = [&]() -> QString {
            QQuickItem* focused = f.window->activeFocusItem();
            return focused && focused->objectName().startsWith(QLatin1String("topic."))
                       ? focused->objectName().mid(6)
                       : QStringLiteral("(%1)").arg(
                             focused ? QString::fromLatin1(focused->metaObject()->className())
                                     : QStringLiteral("nothing"));
        };
        f.key(Qt::Key_Tab);
        QTRY_COMPARE(focusedTopic(), f.model->helpTopic());
        const QString first = f.model->helpTopic();
        f.key(Qt::Key_Down);
        QTRY_VERIFY(f.model->helpTopic() != first);
        QTRY_COMPARE(focusedTopic(), f.model->helpTopic());
    }

    void findsMovesAndCopies() {
        PageFixture f;
        // F1 from another page: Help, at the topic last chosen.
        QVERIFY(helpFromOverview(f));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("helpArticle")));

        // Typing a word only one topic has narrows the sidebar to it and shows it.
        QQuickItem* search = f.visibleItem(QStringLiteral("helpSearch"));
        QVERIFY(search);
        search->forceActiveFocus();
        for (QChar c : QStringLiteral("snapper")) QTest::keyClick(f.window, c.toLatin1());
        auto* list = f.visibleItem(QStringLiteral("helpTopics"));
        QVERIFY(list);
        QTRY_COMPARE(f.model->helpTopic(), QStringLiteral("faq"));
        QCOMPARE(list->property("count").toInt(), 2);  // its section's header and the topic
        QTRY_COMPARE(f.visibleItem(QStringLiteral("topicTitle"))->property("text").toString(),
                     QStringLiteral("FAQ & troubleshooting"));

        // A topic link of the article (the footer's previous topic) moves there.
        QQuickItem* previous = f.visibleItem(QStringLiteral("previousTopic"));
        QVERIFY(previous);
        QQuickItem* pane = f.visibleItem(QStringLiteral("helpArticlePane"));
        QVERIFY(pane);
        pane->setProperty("contentY", pane->property("contentHeight").toReal() - pane->height());
        QVERIFY(PageFixture::waitForFrame(f.window));
        clickItem(f, previous);
        QTRY_COMPARE(f.model->helpTopic(), QStringLiteral("cli"));
        // ... and to the top of it.
        QTRY_COMPARE(pane->property("contentY").toReal(), 0.0);

        // Copy on a command row: the whole command on the clipboard, "Copied" on the button.
        QQuickItem* copy = nullptr;
        QTRY_VERIFY((copy = f.visibleItem(QStringLiteral("copy"))));
        clickItem(f, copy);
        QTRY_COMPARE(f.clipboard->text, std::optional<QString>(QStringLiteral(
                                            "cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && "
                                            "cmake --build build --target corvalen")));
        QTRY_COMPARE(copy->property("text").toString(), QStringLiteral("Copied"));

        // The switch shows the notes of every topic, and is stored.
        f.model->setHelpTopic(QStringLiteral("first-scan"));
        QTRY_VERIFY(!f.visibleItem(QStringLiteral("block.developer")));
        QQuickItem* toggle = f.visibleItem(QStringLiteral("developerDetails"));
        QVERIFY(toggle);
        clickItem(f, toggle);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("block.developer")));
    }
};

CORVALEN_APP_TEST(HelpWindowTest)
}  // namespace help_window_test

#include "help_window_test.moc"
