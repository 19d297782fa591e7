// The AI Agents page without a window: what each card shows and allows (the helper's absence disabling
// Connect only), the status read over a fixture home with the engine's own reads and edits, the notices
// after a connect or disconnect, one busy card at a time per assistant, the command lines and what each
// Copy puts on the clipboard.
#include <sys/stat.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <atomic>
#include <fstream>
#include <sstream>

#include "agent/agent_guide.h"
#include "pages/agents_page.h"
#include "support/app_test.h"
#include "support/model_fixture.h"
#include "support/symbols.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace agents_page_test {

// A path that cannot be opened gives an empty string, just like an empty file, so a caller that
// must tell the two apart has to check that the file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An app model over a temporary home whose front end is `helper` (made executable when `present`).
struct Fixture : ModelFixture {
    // The initialiser uses tmp from the base class, which C++ constructs before this member.
    std::string helper = tmp / "Corvalen Apps/bin/corvalen";

    // With present false nothing is written at the helper path, yet cliPath is still set to it.
    // The page then has a path to name in its texts but no program behind it.
    explicit Fixture(bool present = true) {
        if (present) {
            writeFile(helper, "#!/bin/sh\n");
            ::chmod(helper.c_str(), 0755);
        }
        cliPath = QString::fromStdString(helper);
        open();
    }

    // The page over the model, its first status read done.
    std::unique_ptr<AgentsPage> page(AgentsPage::Operations operations = {}) {
        // The order matters. The operations go in before the model, since setting the model starts
        // the first status read, and the spy exists before that too. QSignalSpy::wait counts only
        // signals that arrive while it waits, so this relies on the read finishing later through
        // the event loop. A timeout gives a null page, which callers must check before using it.
        auto page = std::make_unique<AgentsPage>();
        page->setOperations(std::move(operations));
        QSignalSpy read(page.get(), &AgentsPage::statusChanged);
        page->setModel(model.get());
        if (!read.wait(kTryTimeout)) return nullptr;
        return page;
    }
};

// The enum value doubles as the card's row, so the order of AgentClient and the order of the cards
// must stay the same.
int rowOf(AgentClient client) {
    return static_cast<int>(client);
}

QVariant role(const AgentsPage& page, AgentClient client, AgentCardModel::Role which) {
    return page.cards()->data(page.cards()->index(rowOf(client)), which);
}

// Qt Test runs each private slot as a test of its own, so a new test has to be declared in that
// section. The class holds no shared state: a test that needs a home builds its own Fixture as a
// local, and nothing carries over from one test to the next.
class AgentsPageTest : public QObject {
    Q_OBJECT

  private slots:
    void cardStateTable();
    void statusReadOverAFixtureHome();
    void missingHelperDisablesConnectOnly();
    void noticesAfterConnectAndDisconnect();
    void aBusyCardRestsAloneAndReadsAgainAfter();
    void commandLinesQuoteThePath();
    void copiesPutTheirTextOnTheClipboard();
};

void AgentsPageTest::cardStateTable() {
    using Action = AgentCardState::Action;
    // An empty optional means no read has finished yet. It gives the same text and button as a
    // status of "not there" and differs only in the spinner.
    const std::optional<AgentStatus> none;
    // The first flag is connected and the second installed, so {false, true} is an assistant that
    // is present but does not list the server.
    const AgentStatus missing{false, false}, installed{false, true}, connected{true, true};
    // The first three fields are the inputs to AgentCardState::of; the rest are what it must
    // return.
    struct Row {
        std::optional<AgentStatus> status;
        bool busy;
        bool hasCLI;
        QString text;
        bool green;
        bool spinner;
        Action action;
        bool actionEnabled;
        bool copyEnabled;
    };
    // Taken together the rows pin these rules: the spinner shows when there is no status or the
    // card is busy; Copy is enabled unless busy; the action is enabled unless busy, and Connect
    // also needs the helper. For example, connected without the helper gives Disconnect, enabled,
    // while installed without it gives Connect, disabled.
    const Row rows[] = {
        // Before the first read: spinner, "Not found", Connect.
        {none, false, true, "Not found on this Mac", false, true, Action::connect, true, true},
        {missing, false, true, "Not found on this Mac", false, false, Action::connect, true, true},
        {installed, false, true, "Not connected", false, false, Action::connect, true, true},
        {connected, false, true, "Connected", true, false, Action::disconnect, true, true},
        // While its operation runs the status stays and the buttons rest.
        {installed, true, true, "Not connected", false, true, Action::connect, false, false},
        {connected, true, true, "Connected", true, true, Action::disconnect, false, false},
        // Without the helper Connect rests; Disconnect and Copy setup stay.
        {installed, false, false, "Not connected", false, false, Action::connect, false, true},
        {missing, false, false, "Not found on this Mac", false, false, Action::connect, false, true},
        {connected, false, false, "Connected", true, false, Action::disconnect, true, true},
    };
    // A failing QCOMPARE returns from the test function, so the rows after the first mismatch are
    // not checked.
    for (const Row& row : rows) {
        const AgentCardState state = AgentCardState::of(row.status, row.busy, row.hasCLI);
        QCOMPARE(state.statusText, row.text);
        QCOMPARE(state.statusGreen, row.green);
        // The border has no column of its own in the table: it must be green exactly when the
        // status text is.
        QCOMPARE(state.greenBorder, row.green);
        QCOMPARE(state.spinner, row.spinner);
        QCOMPARE(state.action, row.action);
        QCOMPARE(state.actionEnabled, row.actionEnabled);
        QCOMPARE(state.copyEnabled, row.copyEnabled);
    }
    // Every card's symbol is in the symbol table.
    for (int client = 0; client < 7; ++client)
        QVERIFY(hasSymbol(QString::fromLatin1(agentLook(static_cast<AgentClient>(client)).symbol)));
}

// The page is built by hand here rather than through Fixture::page(), because that helper returns
// only after the first read and the cards must also be seen before it.
void AgentsPageTest::statusReadOverAFixtureHome() {
    Fixture f;
    // Cursor already lists the server; Claude Desktop is installed; the rest are not there.
    writeFile(f.home + "/.cursor/mcp.json",
              R"({"mcpServers": {"corvalen": {"command": "/usr/bin/corvalen", "args": ["mcp"]}}})");
    // The folder alone makes the assistant count as installed; no settings file is needed, and the
    // connect further down creates it.
    makeDirs(f.home + "/.config/Claude");
    auto page = std::make_unique<AgentsPage>();
    // Attached before the model is set, so the tester also watches the changes that the first read
    // makes to the cards.
    QAbstractItemModelTester tester(page->cards(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(page->cards()->rowCount(), 7);
    // Before the read every card spins and offers Connect.
    for (int row = 0; row < 7; ++row) {
        QVERIFY(page->cards()->data(page->cards()->index(row), AgentCardModel::SpinnerRole).toBool());
        QCOMPARE(page->cards()->data(page->cards()->index(row), AgentCardModel::ActionRole).toString(),
                 QStringLiteral("connect"));
    }
    QSignalSpy read(page.get(), &AgentsPage::statusChanged);
    page->setModel(f.model.get());
    QVERIFY(read.wait(kTryTimeout));
    QVERIFY(page->hasCLI());
    QCOMPARE(role(*page, AgentClient::cursor, AgentCardModel::StatusTextRole).toString(),
             QStringLiteral("Connected"));
    QCOMPARE(role(*page, AgentClient::cursor, AgentCardModel::ActionRole).toString(),
             QStringLiteral("disconnect"));
    QCOMPARE(role(*page, AgentClient::claudeDesktop, AgentCardModel::StatusTextRole).toString(),
             QStringLiteral("Not connected"));
    QCOMPARE(role(*page, AgentClient::gemini, AgentCardModel::StatusTextRole).toString(),
             QStringLiteral("Not found on this Mac"));
    QCOMPARE(role(*page, AgentClient::vscode, AgentCardModel::TitleRole).toString(),
             QStringLiteral("VS Code (Copilot)"));
    // This string is the same identifier that toggle() and copySetup() take to pick an assistant.
    QCOMPARE(role(*page, AgentClient::codex, AgentCardModel::ClientRole).toString(), QStringLiteral("codex"));
    for (int row = 0; row < 7; ++row)
        QVERIFY(!page->cards()->data(page->cards()->index(row), AgentCardModel::SpinnerRole).toBool());

    // Connect through the engine: the entry names the front end; the card follows the file.
    QSignalSpy toggled(page.get(), &AgentsPage::toggled);
    page->toggle(QStringLiteral("claudeDesktop"), true);
    // The two waits follow the order of the signals: toggled when the operation ends, then
    // statusChanged from the read that follows it. The card's text is compared only after the
    // second, since it comes from that read and not from the press.
    QVERIFY(toggled.wait(kTryTimeout));
    QVERIFY(read.wait(kTryTimeout));
    const std::string config = readFile(f.home + "/.config/Claude/claude_desktop_config.json");
    // The file's content is passed as the message, so a failure shows what was written.
    QVERIFY2(config.find(f.helper) != std::string::npos, config.c_str());
    QCOMPARE(role(*page, AgentClient::claudeDesktop, AgentCardModel::StatusTextRole).toString(),
             QStringLiteral("Connected"));
    QVERIFY(role(*page, AgentClient::claudeDesktop, AgentCardModel::GreenBorderRole).toBool());
}

void AgentsPageTest::missingHelperDisablesConnectOnly() {
    Fixture f(false);
    // The command points at a program that does not exist. The entry still counts as connected,
    // which is why this card offers Disconnect.
    writeFile(f.home + "/.cursor/mcp.json",
              R"({"mcpServers": {"corvalen": {"command": "/gone/corvalen", "args": ["mcp"]}}})");
    makeDirs(f.home + "/.gemini");
    auto page = f.page();
    QVERIFY(page);
    QVERIFY(!page->hasCLI());
    QVERIFY(!role(*page, AgentClient::gemini, AgentCardModel::ActionEnabledRole).toBool());
    QVERIFY(role(*page, AgentClient::gemini, AgentCardModel::CopyEnabledRole).toBool());
    QVERIFY(role(*page, AgentClient::cursor, AgentCardModel::ActionEnabledRole).toBool());

    // A connect asked for anyway writes nothing.
    QSignalSpy toggled(page.get(), &AgentsPage::toggled);
    page->toggle(QStringLiteral("gemini"), true);
    // An accepted press marks its card busy before toggle() returns, so checking straight after
    // the call is enough to show that this one was refused.
    QVERIFY(!page->isBusy(AgentClient::gemini));
    QVERIFY(!QFile::exists(QString::fromStdString(f.home + "/.gemini/settings.json")));
    // Disconnect still takes the stale entry out, and Copy setup still names the computed path.
    page->toggle(QStringLiteral("cursor"), false);
    QVERIFY(toggled.wait(kTryTimeout));
    // The spy was made before both presses, so a count of one also shows that the refused Gemini
    // connect did not emit toggled.
    QCOMPARE(toggled.count(), 1);
    // The name occurs in both the entry's key and its command, so this holds only if the whole
    // entry is gone.
    QVERIFY(readFile(f.home + "/.cursor/mcp.json").find("corvalen") == std::string::npos);
    page->copySetup(QStringLiteral("gemini"));
    // The clipboard text is an optional that is empty until something is copied; the first half of
    // the condition keeps the second from dereferencing nothing.
    QVERIFY(f.clipboard->text && f.clipboard->text->contains(QString::fromStdString(f.helper)));
}

void AgentsPageTest::noticesAfterConnectAndDisconnect() {
    Fixture f;
    makeDirs(f.home + "/.cursor");
    // A settings file with comments: rewriting it would lose them.
    writeFile(f.home + "/.cursor/mcp.json", "{\n  // mine\n  \"mcpServers\": {}\n}\n");
    AgentsPage::Operations operations;
    // Only Cursor reaches the engine, which throws on the commented file. For the other assistants
    // the operation returns without doing anything, which the page takes as success, so their
    // notices can be checked without any settings files.
    operations.connect = [](AgentClient client, const std::string& executable, const std::string& home) {
        if (client == AgentClient::cursor) AgentClients::connect(client, executable, home);
    };
    operations.disconnect = [](AgentClient, const std::string&) {};
    auto page = f.page(operations);
    QVERIFY(page);
    // The success flag is set before the text.
    std::vector<std::pair<bool, QString>> notices;
    // The flag and the text are recorded together at the moment of the signal. Reading them later
    // would not show whether the flag was already right when the text changed.
    connect(f.model.get(), &AppModel::noticeChanged, this,
            [&] { notices.emplace_back(f.model->noticeIsSuccess(), f.model->notice().value_or(QString())); });
    struct Row {
        QString client;
        bool connect;
        bool success;
        QString notice;
    };
    const QString path = QString::fromStdString(f.home + "/.cursor/mcp.json");
    const Row rows[] = {
        {"claudeDesktop", true, true,
         "Connected to Claude Desktop. Restart it (or start a new session) to see Corvalen's tools."},
        {"vscode", false, true, "Removed from VS Code (Copilot)."},
        {"cursor", true, false,
         path + " has comments, and rewriting it would drop them. Add the entry by hand — use Copy."},
    };
    QSignalSpy toggled(page.get(), &AgentsPage::toggled);
    // Each press is waited out before the next, so the last recorded notice belongs to the current
    // row.
    for (const Row& row : rows) {
        page->toggle(row.client, row.connect);
        QVERIFY(toggled.wait(kTryTimeout));
        QVERIFY(!notices.empty());
        QCOMPARE(notices.back().first, row.success);
        QCOMPARE(notices.back().second, row.notice);
        QCOMPARE(f.model->noticeIsSuccess(), row.success);
    }
    // The failed connect left the card as it was.
    QTRY_VERIFY(!role(*page, AgentClient::cursor, AgentCardModel::SpinnerRole).toBool());
    QCOMPARE(role(*page, AgentClient::cursor, AgentCardModel::StatusTextRole).toString(),
             QStringLiteral("Not connected"));
    // Compared byte for byte, so the comment and the spacing must survive the failed connect too.
    QCOMPARE(readFile(f.home + "/.cursor/mcp.json"), std::string("{\n  // mine\n  \"mcpServers\": {}\n}\n"));
}

void AgentsPageTest::aBusyCardRestsAloneAndReadsAgainAfter() {
    Fixture f;
    // The gate and the counters are shared pointers captured by value, so the operations, which
    // run on pool threads, keep them alive themselves. The counters are atomic because this thread
    // reads them while a worker may be writing.
    auto gate = std::make_shared<Gate>();
    auto connects = std::make_shared<std::atomic<int>>(0);
    auto reads = std::make_shared<std::atomic<int>>(0);
    AgentsPage::Operations operations;
    // The count goes up before the wait, so once a worker is seen at the gate its call has already
    // been counted. The card stays busy until the gate opens.
    operations.connect = [gate, connects](AgentClient, const std::string&, const std::string&) {
        ++*connects;
        gate->wait();
    };
    // A status read asks about every assistant; counting just one of them makes the counter a
    // number of reads, not of questions.
    operations.isConnected = [reads](AgentClient client, const std::string&) {
        if (client == AgentClient::claudeCode) ++*reads;
        return false;
    };
    operations.isInstalled = [](AgentClient, const std::string&) { return true; };
    auto page = f.page(operations);
    QVERIFY(page);
    QCOMPARE(reads->load(), 1);
    QAbstractItemModelTester tester(page->cards(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Created after the first read, so it counts only the changes caused by the presses below.
    QSignalSpy changes(page->cards(), &QAbstractItemModel::dataChanged);

    page->toggle(QStringLiteral("windsurf"), true);
    QVERIFY(page->isBusy(AgentClient::windsurf));
    QVERIFY(role(*page, AgentClient::windsurf, AgentCardModel::SpinnerRole).toBool());
    QVERIFY(!role(*page, AgentClient::windsurf, AgentCardModel::ActionEnabledRole).toBool());
    QVERIFY(!role(*page, AgentClient::windsurf, AgentCardModel::CopyEnabledRole).toBool());
    QCOMPARE(role(*page, AgentClient::windsurf, AgentCardModel::StatusTextRole).toString(),
             QStringLiteral("Not connected"));
    // Only that card changed; the others stay usable.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().value<QModelIndex>().row(), rowOf(AgentClient::windsurf));
    QVERIFY(role(*page, AgentClient::codex, AgentCardModel::ActionEnabledRole).toBool());
    // A second press on the resting card does nothing.
    page->toggle(QStringLiteral("windsurf"), true);
    QTRY_COMPARE(gate->waiting(), 1);
    QCOMPARE(connects->load(), 1);

    // The spy has to exist before the gate opens, or the signal it waits for could be missed.
    QSignalSpy read(page.get(), &AgentsPage::statusChanged);
    gate->open();
    QVERIFY(read.wait(kTryTimeout));
    QVERIFY(!page->isBusy(AgentClient::windsurf));
    QVERIFY(role(*page, AgentClient::windsurf, AgentCardModel::ActionEnabledRole).toBool());
    // Exactly one more status read: none is still on its way once the pool that runs them is idle.
    QCOMPARE(reads->load(), 2);
    // Waiting for the pool lets running work finish, and processing events then delivers whatever
    // that work queued for this thread. Only after both would an extra read show up in the count.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(kTryTimeout));
    QCoreApplication::processEvents();
    QCOMPARE(reads->load(), 2);
}

// The path is quoted only when it needs to be, while the arguments are appended as given:
// "--no-scan --json" stays two words.
void AgentsPageTest::commandLinesQuoteThePath() {
    struct Row {
        QString executable;
        QString json;
        QString guide;
    };
    // A single quote cannot appear inside a single-quoted shell string, so it is written as close,
    // escaped quote, reopen: o'neil becomes o'\''neil. The doubled backslash in the literals is
    // C++ escaping for one.
    const Row rows[] = {
        {"/usr/local/bin/corvalen", "/usr/local/bin/corvalen --no-scan --json",
         "/usr/local/bin/corvalen agent-guide"},
        {"/opt/Corvalen Apps/corvalen", "'/opt/Corvalen Apps/corvalen' --no-scan --json",
         "'/opt/Corvalen Apps/corvalen' agent-guide"},
        {"/home/o'neil/bin/corvalen", "'/home/o'\\''neil/bin/corvalen' --no-scan --json",
         "'/home/o'\\''neil/bin/corvalen' agent-guide"},
    };
    for (const Row& row : rows) {
        QCOMPARE(AgentsPage::commandLine(row.executable, QStringLiteral("--no-scan --json")), row.json);
        QCOMPARE(AgentsPage::commandLine(row.executable, QStringLiteral("agent-guide")), row.guide);
    }
    // The page's own boxes use the model's front end, whose folder name holds a space.
    Fixture f;
    auto page = f.page();
    QVERIFY(page);
    // Plain quotes around the path are the right expectation only while the temporary folder's own
    // path has no single quote in it.
    QCOMPARE(page->jsonCommand(),
             QStringLiteral("'%1' --no-scan --json").arg(QString::fromStdString(f.helper)));
    QCOMPARE(page->guideCommand(), QStringLiteral("'%1' agent-guide").arg(QString::fromStdString(f.helper)));
}

void AgentsPageTest::copiesPutTheirTextOnTheClipboard() {
    Fixture f;
    auto page = f.page();
    QVERIFY(page);
    const std::string helper = f.helper;
    struct Row {
        AgentClient client;
        QString help;
    };
    // VS Code must stay last, because the check after the loop reads the text that the final copy
    // left behind.
    const Row rows[] = {
        {AgentClient::claudeCode, "Copies the claude mcp add command"},
        {AgentClient::claudeDesktop, "Copies the config entry to add by hand"},
        {AgentClient::codex, "Copies the config entry to add by hand"},
        {AgentClient::vscode, "Copies the config entry to add by hand"},
    };
    for (const Row& row : rows) {
        QCOMPARE(role(*page, row.client, AgentCardModel::CopyHelpRole).toString(), row.help);
        // fromLatin1 gets a bare pointer here and reads up to the terminating zero, so the text
        // behind rawValue must end in one.
        page->copySetup(QString::fromLatin1(rawValue(row.client).data()));
        QCOMPARE(
            f.clipboard->text,
            std::optional<QString>(QString::fromStdString(AgentClients::manualCommand(row.client, helper))));
    }
    // The opening quote is part of the search, so an entry under "mcpServers" would not match.
    QVERIFY(f.clipboard->text->contains(QStringLiteral("\"servers\"")));

    const QStringList prompts = page->prompts();
    QCOMPARE(prompts.size(), 5);
    QCOMPARE(prompts.first(), QStringLiteral("What's filling my disk?"));
    // The curly quotes are for display only; copyPrompt puts the bare prompt on the clipboard.
    QCOMPARE(page->quoted(prompts.first()), QStringLiteral("“What's filling my disk?”"));
    page->copyPrompt(prompts.first());
    QCOMPARE(f.clipboard->text, std::optional<QString>(QStringLiteral("What's filling my disk?")));

    page->copyGuide();
    QCOMPARE(f.clipboard->text, std::optional<QString>(QString::fromStdString(AgentGuide::markdown(helper))));
    // Each copy emptied the clipboard first.
    for (size_t call = 0; call < f.clipboard->calls.size(); call += 2)
        QCOMPARE(f.clipboard->calls[call], QStringLiteral("clear"));
}

}  // namespace agents_page_test

using agents_page_test::AgentsPageTest;
// The using declaration above lets the macro take the class by its bare name. Since the Q_OBJECT
// class is defined in a .cpp file, its generated .moc has to be included after the definition.
CORVALEN_APP_TEST(AgentsPageTest)

#include "agents_page_test.moc"
