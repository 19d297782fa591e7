#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "agent/agent_client.h"
#include "agent/claude_cli.h"
#include "fixtures/temp_dir.h"

using namespace corvalen;
using namespace corvalen::testing;
namespace AC = corvalen::AgentClients;

namespace {

struct Fake {
    std::string failOn;  // the command exits 1 when one of its arguments is this
    bool hang = false;   // leaves a child holding its output open
};

// A fake claude command that records each run in `log`: its arguments one per line ("argsN"), its exact
// environment as the kernel passed it ("envN"), and its own path ("selfN").
void writeFakeClaude(const std::string& path, const std::string& log, const Fake& fake = {}) {
    makeDirs(log);
    std::string script = "#!/bin/sh\nlog='" + log +
                         "'\n"
                         "n=$(($([ -f \"$log/count\" ] && cat \"$log/count\" || echo 0) + 1))\n"
                         "echo $n > \"$log/count\"\n"
                         ": > \"$log/args$n\"\n"
                         "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log/args$n\"; done\n"
                         "tr '\\0' '\\n' < /proc/$$/environ > \"$log/env$n\"\n"
                         "printf '%s\\n' \"$0\" > \"$log/self$n\"\n";
    if (fake.hang) script += "sleep 60 &\necho $! > \"$log/pid\"\nwait\n";
    if (!fake.failOn.empty())
        script += "for a in \"$@\"; do [ \"$a\" = '" + fake.failOn + "' ] && exit 1; done\n";
    script += "exit 0\n";
    writeFile(path, script);
    ::chmod(path.c_str(), 0755);
}

std::string lines(std::initializer_list<std::string> items) {
    std::string text;
    for (const auto& item : items) text += item + "\n";
    return text;
}

struct ClaudeHome {
    TempDir tmp;
    std::string home = tmp / "home";
    std::string processHome = tmp / "process-home";
    std::string log = tmp / "log";
    AC::Options options;
    ScopedEnv homeVariable{"HOME", processHome.c_str()};
    ClaudeHome() {
        makeDirs(home);
        makeDirs(processHome);
        options.claudeSystemPlaces = {tmp / "opt/bin/claude", tmp / "usr/local/bin/claude"};
    }
    std::string run(int n, const char* what) const { return readFile(log + "/" + what + std::to_string(n)); }
    int runs() const { return exists(log + "/count") ? std::stoi(readFile(log + "/count")) : 0; }
};

AC::SetupError failure(const std::function<void()>& body) {
    try {
        body();
    } catch (const AC::SetupError& error) {
        return error;
    }
    ADD_FAILURE() << "no SetupError";
    return AC::SetupError::needsCLI();
}

}  // namespace

TEST(ClaudeCli, ConnectAndDisconnectRunTheCommandWithExactlyThreeVariables) {
    ClaudeHome h;
    const std::string tool = h.home + "/.local/bin/claude";
    writeFakeClaude(tool, h.log);
    AC::connect(AgentClient::claudeCode, "/Applications/My Tools/corvalen", h.home, h.options);
    ASSERT_EQ(h.runs(), 2);
    EXPECT_EQ(h.run(1, "args"), lines({"mcp", "remove", "--scope", "user", "fen-marrow"}));
    EXPECT_EQ(h.run(2, "args"), lines({"mcp", "add", "--scope", "user", "corvalen", "--",
                                       "/Applications/My Tools/corvalen", "mcp"}));
    // The process's own home folder, not the one the clients were asked about.
    const std::string environment =
        lines({"HOME=" + h.processHome, "LANG=en_US.UTF-8",
               "PATH=" + h.home + "/.local/bin:/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin"});
    EXPECT_EQ(h.run(1, "env"), environment);
    EXPECT_EQ(h.run(2, "env"), environment);
    EXPECT_EQ(h.run(2, "self"), tool + "\n");

    AC::disconnect(AgentClient::claudeCode, h.home, h.options);
    ASSERT_EQ(h.runs(), 4);
    EXPECT_EQ(h.run(3, "args"), lines({"mcp", "remove", "--scope", "user", "fen-marrow"}));
    EXPECT_EQ(h.run(4, "args"), lines({"mcp", "remove", "--scope", "user", "corvalen"}));
}

TEST(ClaudeCli, PlacesInOrder) {
    {
        // The home folder's place wins over a system place.
        ClaudeHome h;
        writeFakeClaude(h.home + "/.local/bin/claude", h.log);
        writeFakeClaude(h.options.claudeSystemPlaces[0], h.log);
        EXPECT_EQ(AC::claudeCLI(h.home, h.options), h.home + "/.local/bin/claude");
    }
    {
        // A command that cannot be executed, or a folder of that name, is passed over.
        ClaudeHome h;
        writeFakeClaude(h.home + "/.claude/local/claude", h.log);
        ::chmod((h.home + "/.claude/local/claude").c_str(), 0644);
        makeDirs(h.home + "/.local/bin/claude");
        writeFakeClaude(h.options.claudeSystemPlaces[1], h.log);
        AC::runClaude({"mcp", "list"}, h.home, h.options);
        EXPECT_EQ(h.run(1, "self"), h.options.claudeSystemPlaces[1] + "\n");
        EXPECT_TRUE(h.run(1, "env").find("PATH=" + h.tmp / "usr/local/bin" + ":/opt/homebrew/bin:") !=
                    std::string::npos);
        ::chmod((h.home + "/.claude/local/claude").c_str(), 0755);
        EXPECT_EQ(AC::claudeCLI(h.home, h.options), h.home + "/.claude/local/claude");
    }
}

TEST(ClaudeCli, Failures) {
    {
        ClaudeHome h;
        EXPECT_EQ(AC::claudeCLI(h.home, h.options), std::nullopt);
        EXPECT_EQ(failure([&] { AC::connect(AgentClient::claudeCode, "/x", h.home, h.options); }).kind(),
                  AC::SetupError::Kind::needsCLI);
        // Not installed and not listed: nothing to disconnect. Listed: only the command can remove it.
        EXPECT_EQ(AC::disconnect(AgentClient::claudeCode, h.home, h.options),
                  AC::Disconnection::notConnected);
        EXPECT_FALSE(exists(h.home + "/.claude.json"));
        writeFile(h.home + "/.claude.json", R"({"mcpServers": {"corvalen": {}}})");
        EXPECT_EQ(failure([&] { (void)AC::disconnect(AgentClient::claudeCode, h.home, h.options); }).kind(),
                  AC::SetupError::Kind::needsCLI);
    }
    {
        // The command line as run, the path with its spaces unquoted.
        ClaudeHome h;
        writeFakeClaude(h.home + "/.local/bin/claude", h.log, {.failOn = "add"});
        const auto error = failure([&] {
            AC::connect(AgentClient::claudeCode, "/Applications/My Tools/corvalen", h.home, h.options);
        });
        EXPECT_EQ(error.kind(), AC::SetupError::Kind::commandFailed);
        EXPECT_STREQ(
            error.what(),
            "`claude mcp add --scope user corvalen -- /Applications/My Tools/corvalen mcp` didn't succeed. "
            "Copy the command and run it in Terminal.");
    }
    {
        // A failed removal of the earlier name never stops what follows.
        ClaudeHome h;
        writeFakeClaude(h.home + "/.local/bin/claude", h.log, {.failOn = "fen-marrow"});
        AC::connect(AgentClient::claudeCode, "/x", h.home, h.options);
        AC::disconnect(AgentClient::claudeCode, h.home, h.options);
        EXPECT_EQ(h.runs(), 4);
    }
}

TEST(ClaudeCli, HangingCommandIsKilledWithItsGroup) {
    ClaudeHome h;
    writeFakeClaude(h.home + "/.local/bin/claude", h.log, {.failOn = "", .hang = true});
    const std::string pidFile = h.log + "/pid";
    // Orphans come to the forked test process as their subreaper, so their end can be awaited exactly.
    const int code = runInChild([&] {
        if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) return 10;
        // A busy machine may not run the fake as far as its hanging child within the limit: such a round
        // killed the command before it could leave anything behind, and shows nothing, so it runs again
        // with twice the time.
        for (double limit = 1; limit <= 64; limit *= 2) {
            ::unlink(pidFile.c_str());
            h.options.claudeTimeout = limit;
            try {
                AC::runClaude({"mcp", "list"}, h.home, h.options);
                return 11;
            } catch (const AC::SetupError& error) {
                if (error.kind() != AC::SetupError::Kind::commandFailed) return 12;
                if (std::string(error.what()) !=
                    "`claude mcp list` didn't succeed. Copy the command and run it in Terminal.")
                    return 13;
            }
            const std::string written = exists(pidFile) ? readFile(pidFile) : std::string();
            if (written.empty() || written.back() != '\n') continue;
            const pid_t grandchild = std::stoi(written);
            int status = 0;
            if (::waitpid(grandchild, &status, 0) != grandchild) return 14;
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 0 : 15;
        }
        return 16;
    });
    EXPECT_EQ(code, 0);
}
