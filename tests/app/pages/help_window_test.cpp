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

class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void findsMovesAndCopies() {
        PageFixture f;
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        QVERIFY(f.showPage(QStringLiteral("overview")));

        // F1 from another page: Help, at the topic last chosen.
        f.key(Qt::Key_F1);
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("help"));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("helpArticle")));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("manualBanner")));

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
