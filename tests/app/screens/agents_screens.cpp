// The AI Agents page: one assistant connected, one installed, one whose settings make Connect fail (its
// notice on screen), the others not installed; the page's end; and a build without the front end.
#include "pages/agents_page.h"
#include "screens/page_scenes.h"

namespace agents_screens {

using namespace corvalen;
using namespace corvalen::testing;

AgentsPage* statusRead(PageShot& shot, PageFixture& f) {
    AgentsPage* page = nullptr;
    shot.waitFor(
        [&] { return (page = f.find<AgentsPage>(QStringLiteral("agentsPage"))) && page->statusKnown(); },
        QStringLiteral("agents: no status"));
    return page && page->statusKnown() ? page : nullptr;
}

// Scrolls the page to its end.
void scrollToEnd(PageFixture& f) {
    if (QQuickItem* scroll = f.visibleItem(QStringLiteral("page.agents"))) {
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end));
    }
}

void connected(PageShot& shot) {
    PageFixture f;
    f.cliPath = QStringLiteral(CORVALEN_CLI_PATH);
    writeFile(f.path(".cursor/mcp.json"),
              QStringLiteral(R"({"mcpServers": {"corvalen": {"command": "%1", "args": ["mcp"]}}})")
                  .arg(f.cliPath)
                  .toStdString());
    makeDirs(f.path(".config/Claude"));
    // Settings with comments: Connect refuses to rewrite them, with a notice.
    writeFile(f.path(".gemini/settings.json"), "{\n  // theme\n  \"theme\": \"dark\"\n}\n");
    if (!shot.open(f, QStringLiteral("agents"))) return;
    AgentsPage* page = statusRead(shot, f);
    if (!page) return;
    page->toggle(QStringLiteral("gemini"), true);
    if (!shot.waitFor([&] { return f.model->notice().has_value(); }, QStringLiteral("agents: no notice")))
        return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("connected"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("connected-small"));
    // The prompts, the guard rails and the command lines.
    f.model->setNotice(std::nullopt);
    scrollToEnd(f);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("end"));
}

// A build without the front end beside it: the warning, no command-line card, Connect resting.
void withoutHelper(PageShot& shot) {
    PageFixture f;
    f.cliPath = QString::fromStdString(f.tmp / "missing/corvalen");
    makeDirs(f.path(".cursor"));
    if (!shot.open(f, QStringLiteral("agents"), PageShot::kSmallestSize)) return;
    if (!statusRead(shot, f)) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("no-helper"));
}

CORVALEN_PAGE_SCENE("agents", connected)
CORVALEN_PAGE_SCENE("agents-no-helper", withoutHelper)

}  // namespace agents_screens
