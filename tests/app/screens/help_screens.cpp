// The Help page: the welcome topic with its hint, a topic with a table, a tip, commands and a developer
// note shown, the developers' "dev-clutter" topic with the switch off, a search without matches, and the
// topics walked from the keyboard.
#include <QQuickItem>

#include "app_model.h"
#include "screens/page_scenes.h"

namespace help_screens {

using namespace corvalen::testing;

QObject* helpPage(PageFixture& f) {
    return f.find<QObject>(QStringLiteral("helpPage"));
}

void welcome(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("help"))) return;
    shot.save(f, QStringLiteral("welcome"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("welcome-small"));
}

void details(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("help"))) return;
    QObject* page = helpPage(f);
    if (!page) return shot.fail(QStringLiteral("no help page"));
    page->setProperty("developerDetails", true);
    // The manual's topic with a table, a tip and a developer note; then one with command rows.
    f.model->setHelpTopic(QStringLiteral("cleanup"));
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("table-tip-note"));
    f.model->setHelpTopic(QStringLiteral("faq"));
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("commands"));
    f.window->resize(PageShot::kSmallestSize);
    f.model->setHelpTopic(QStringLiteral("cli"));
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("commands-small"));
    // Stored for the next page; the scenes after this one start with the switch off again.
    page->setProperty("developerDetails", false);
}

void developers(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("help"))) return;
    f.model->setHelpTopic(QStringLiteral("dev-clutter"));
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("dev-clutter"));
}

void noMatch(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("help"))) return;
    f.model->setHelpTopic(QStringLiteral("shortcuts"));
    QObject* page = helpPage(f);
    if (!page) return shot.fail(QStringLiteral("no help page"));
    auto* field = f.find<QQuickItem>(QStringLiteral("helpSearch"));
    if (field)
        field->setProperty("text", QStringLiteral("a very long search for something no topic has at all"));
    page->setProperty("search", QStringLiteral("a very long search for something no topic has at all"));
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("no-match"));
}

// From the keyboard: Tab from the search onto the topics, Down to the next; the keyboard's topic (with F6)
// at the smallest size.
void keys(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("help"))) return;
    auto* field = f.find<QQuickItem>(QStringLiteral("helpSearch"));
    if (!field) return shot.fail(QStringLiteral("no help search"));
    field->forceActiveFocus(Qt::TabFocusReason);
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Down);
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("topics-keys"));
    f.window->resize(PageShot::kSmallestSize);
    f.model->setHelpTopic(QStringLiteral("shortcuts"));
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("topics-keys-small"));
}

CORVALEN_PAGE_SCENE("help-welcome", welcome)
CORVALEN_PAGE_SCENE("help-keys", keys)
CORVALEN_PAGE_SCENE("help-details", details)
CORVALEN_PAGE_SCENE("help-developers", developers)
CORVALEN_PAGE_SCENE("help-no-match", noMatch)

}  // namespace help_screens
