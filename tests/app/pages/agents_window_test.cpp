// The AI Agents page in the real window over a fixture home: Connect on an assistant writes the entry that
// starts the built front end into its settings file in the temporary home and the card turns "Connected";
// Disconnect takes the entry out again and leaves the rest of the file as it was.
#include <QtTest/QtTest>

#include <fstream>
#include <sstream>

#include "pages/agents_page.h"
#include "support/app_test.h"
#include "support/json_coding.h"
#include "support/page_fixture.h"
#include "tool_page_keys.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace agents_window_test {

Json readJSON(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

class AgentsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void connectAndDisconnectThroughTheCard() {
        PageFixture f;
        f.cliPath = QStringLiteral(CORVALEN_CLI_PATH);
        const std::string config = f.path(".cursor/mcp.json");
        writeFile(config, R"({"editor": {"fontSize": 14},
  "mcpServers": {"notes": {"command": "/usr/bin/notes-mcp", "args": ["--stdio"]}}})");
        const Json before = readJSON(config);
        QVERIFY(!before.is_discarded());

        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("agents")));
        QTRY_VERIFY(f.find<AgentsPage>(QStringLiteral("agentsPage")));
        auto* page = f.find<AgentsPage>(QStringLiteral("agentsPage"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->statusKnown(), 10'000);
        QVERIFY(page->hasCLI());

        QQuickItem* card = f.visibleItem(QStringLiteral("agent.cursor"));
        QVERIFY(card);
        QQuickItem* status = findItem(card, QStringLiteral("status"));
        QVERIFY(status);
        QCOMPARE(status->property("text").toString(), QStringLiteral("Not connected"));

        QQuickItem* connect = findItem(card, QStringLiteral("connect"));
        QVERIFY(connect);
        QVERIFY(f.click(connect));
        QTRY_COMPARE_WITH_TIMEOUT(status->property("text").toString(), QStringLiteral("Connected"), 10'000);
        const Json connected = readJSON(config);
        QVERIFY(connected.contains("mcpServers"));
        const Json& entry = connected["mcpServers"]["corvalen"];
        QCOMPARE(QString::fromStdString(entry.value("command", std::string())),
                 QStringLiteral(CORVALEN_CLI_PATH));
        QCOMPARE(entry["args"], Json::array({"mcp"}));
        QCOMPARE(connected["editor"], before["editor"]);
        QCOMPARE(f.model->notice().value_or(QString()),
                 QStringLiteral(
                     "Connected to Cursor. Restart it (or start a new session) to see Corvalen's tools."));
        QVERIFY(f.model->noticeIsSuccess());

        QQuickItem* disconnect = nullptr;
        QTRY_VERIFY((disconnect = findItem(card, QStringLiteral("disconnect"))) && disconnect->isEnabled());
        QVERIFY(f.click(disconnect));
        QTRY_COMPARE_WITH_TIMEOUT(status->property("text").toString(), QStringLiteral("Not connected"),
                                  10'000);
        QCOMPARE(readJSON(config), before);
        QCOMPARE(f.model->notice().value_or(QString()), QStringLiteral("Removed from Cursor."));
    }

    // Tab reaches an assistant's Connect, Return presses it; every control Tab reaches has a name for
    // assistive technology. The keyboard stays with the card pressed: once connected its Disconnect has the
    // focus (not the next assistant's Connect, where one more key would write another's settings), and
    // Return there disconnects it and leaves the focus on its Connect.
    void keyboardAndNames() {
        PageFixture f;
        f.cliPath = QStringLiteral(CORVALEN_CLI_PATH);
        makeDirs(f.path(".codeium/windsurf"));
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("agents")));
        auto* page = f.find<AgentsPage>(QStringLiteral("agentsPage"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->statusKnown(), 10'000);
        QVERIFY(PageFixture::waitForFrame(f.window));

        QCOMPARE(tool_page_keys::unnamedControls(f.visibleItem(QStringLiteral("page.agents"))),
                 QStringList());
        QQuickItem* card = f.visibleItem(QStringLiteral("agent.windsurf"));
        QVERIFY(card);
        QQuickItem* connect = findItem(card, QStringLiteral("connect"));
        QVERIFY(connect);
        QVERIFY(tool_page_keys::tabTo(f, QStringLiteral("connect")));
        // The first Connect in the focus chain is Claude Code's; go on to Windsurf's.
        for (int presses = 0; presses < 40 && f.window->activeFocusItem() != connect; ++presses)
            f.key(Qt::Key_Tab);
        QCOMPARE(f.window->activeFocusItem(), connect);
        f.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(
            f.model->notice().value_or(QString()),
            QStringLiteral("Connected to Windsurf. Restart it (or start a new session) to "
                           "see Corvalen's tools."),
            10'000);
        QQuickItem* disconnect = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (disconnect = findItem(card, QStringLiteral("disconnect"))) && disconnect->hasActiveFocus(),
            10'000);
        QVERIFY(!connect->isVisible());
        f.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(f.model->notice().value_or(QString()),
                                  QStringLiteral("Removed from Windsurf."), 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(connect->isVisible() && connect->hasActiveFocus(), 10'000);
        QVERIFY(!QFileInfo::exists(f.qpath(".codeium/windsurf/mcp_config.json")) ||
                readJSON(f.path(".codeium/windsurf/mcp_config.json")).dump().find("corvalen") ==
                    std::string::npos);
    }

  private:
    static QQuickItem* findItem(QQuickItem* within, const QString& name) {
        return WindowFixture::visibleItemBelow(within, name);
    }
};

}  // namespace agents_window_test

using agents_window_test::AgentsWindowTest;
CORVALEN_APP_TEST(AgentsWindowTest)

#include "agents_window_test.moc"
