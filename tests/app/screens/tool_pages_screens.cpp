#include "screens/tool_pages_screens.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "pages/agents_page.h"
#include "support/window_fixture.h"

namespace corvalen::testing {

namespace {

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()>& condition, int ms = 30'000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) return false;
        settle(20);
    }
    return true;
}

// Scrolls the page's PageScroll to its end.
void scrollToEnd(const WindowFixture& f, const QString& page) {
    if (QQuickItem* scroll = f.visibleItem(page)) {
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end));
    }
}

struct Pictures {
    QString folder;
    QString scheme;
    int failures = 0;

    void save(const WindowFixture& f, const QString& name) {
        const QImage picture = f.window->grabWindow();
        const QString path = QStringLiteral("%1/page-%2-%3.png").arg(folder, name, scheme);
        if (picture.isNull() || !picture.save(path)) {
            std::fprintf(stderr, "window_screenshots: could not save %s\n", qPrintable(path));
            ++failures;
            return;
        }
        std::printf("%s\n", qPrintable(path));
    }
    void fail(const char* what) {
        std::fprintf(stderr, "window_screenshots: %s (%s)\n", what, qPrintable(scheme));
        ++failures;
    }
    // The window over the fixture with a saved report, past its splash, on `route`.
    bool open(WindowFixture& f, const QString& route) {
        if (!f.saveReport() || !f.open()) return false;
        f.model->setAppearanceText(scheme);
        if (!waitFor([&] { return f.model->scanner()->hasReport(); })) return false;
        f.finishSplash();
        f.model->setRouteId(route);
        return true;
    }
};

// Cursor connected, Claude Desktop installed, Gemini's settings with comments (its Connect fails with a
// notice), the others not installed.
void agents(Pictures& shots) {
    WindowFixture f;
    f.cliPath = QStringLiteral(CORVALEN_CLI_PATH);
    writeFile(f.home + "/.cursor/mcp.json", std::string(R"({"mcpServers": {"corvalen": {"command": ")") +
                                                CORVALEN_CLI_PATH + R"(", "args": ["mcp"]}}})");
    makeDirs(f.home + "/.config/Claude");
    writeFile(f.home + "/.gemini/settings.json", "{\n  // theme\n  \"theme\": \"dark\"\n}\n");
    if (!shots.open(f, QStringLiteral("agents"))) return shots.fail("agents: no window");
    AgentsPage* page = nullptr;
    if (!waitFor([&] { return (page = f.find<AgentsPage>(QStringLiteral("agentsPage"))) && page->statusKnown(); }))
        return shots.fail("agents: no status");
    page->toggle(QStringLiteral("gemini"), true);
    if (!waitFor([&] { return f.model->notice().has_value(); })) return shots.fail("agents: no notice");
    settle(1000);
    shots.save(f, QStringLiteral("agents"));
    f.window->resize(980, 640);
    settle(800);
    shots.save(f, QStringLiteral("agents-small"));
    // The prompts, the guard rails and the command lines at the page's end.
    f.model->setNotice(std::nullopt);
    scrollToEnd(f, QStringLiteral("page.agents"));
    settle(800);
    shots.save(f, QStringLiteral("agents-end"));
}

// A build without the front end beside it: the warning, no command-line card, Connect resting.
void agentsWithoutHelper(Pictures& shots) {
    WindowFixture f;
    f.cliPath = QString::fromStdString(f.tmp / "missing/corvalen");
    makeDirs(f.home + "/.cursor");
    if (!shots.open(f, QStringLiteral("agents"))) return shots.fail("agents without helper: no window");
    AgentsPage* page = nullptr;
    if (!waitFor([&] { return (page = f.find<AgentsPage>(QStringLiteral("agentsPage"))) && page->statusKnown(); }))
        return shots.fail("agents without helper: no status");
    f.window->resize(980, 640);
    settle(1000);
    shots.save(f, QStringLiteral("agents-no-helper"));
}

}  // namespace

int shootToolPages(const QString& folder, const QString& scheme) {
    Pictures shots{folder, scheme, 0};
    agents(shots);
    agentsWithoutHelper(shots);
    return shots.failures;
}

}  // namespace corvalen::testing
