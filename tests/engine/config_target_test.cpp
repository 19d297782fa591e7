#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "agent/agent_client.h"
#include "agent/config_target.h"
#include "fixtures/temp_dir.h"
#include "support/json_coding.h"

using namespace corvalen;
using namespace corvalen::testing;
namespace AC = corvalen::AgentClients;

namespace {

constexpr double kDay1 = 1'741'944'413.0;      // 2025-03-14T09:26:53Z
constexpr double kDay1Late = 1'741'996'799.0;  // 2025-03-14T23:59:59Z
constexpr double kDay2 = 1'741'996'800.0;      // 2025-03-15T00:00:00Z

struct CursorHome {
    TempDir tmp;
    std::string home = tmp / "home";
    std::string path = home + "/.cursor/mcp.json";
    double now = kDay1;
    AC::Options options;
    CursorHome() {
        makeDirs(home);
        options.now = [this] { return now; };
    }
    void connect() const { AC::connect(AgentClient::cursor, "/usr/bin/corvalen", home, options); }
    void disconnect() const { AC::disconnect(AgentClient::cursor, home, options); }
};

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Another program saving the file: new contents and a modification time that surely differs.
void otherProgramWrites(const std::string& path, const std::string& content) {
    writeFile(path, content);
    const timespec times[2] = {{0, UTIME_OMIT}, {1'600'000'000, 123}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

AC::SetupError::Kind refusal(const std::function<void()>& body, std::string* detail = nullptr) {
    try {
        body();
    } catch (const AC::SetupError& error) {
        if (detail) *detail = error.detail();
        return error.kind();
    }
    ADD_FAILURE() << "no refusal";
    return AC::SetupError::Kind::needsCLI;
}

}  // namespace

TEST(ConfigTarget, ModesAndBackups) {
    CursorHome h;
    // A new file is private and has no backup.
    h.connect();
    EXPECT_EQ(modeOf(h.path) & 0777, 0600u);
    EXPECT_EQ(namesIn(h.home + "/.cursor"), std::vector<std::string>{"mcp.json"});

    // An existing file keeps its mode; the backup of the day is private and holds the file from before.
    const std::string original = R"({"mcpServers": {"mine": {}}})";
    writeFile(h.path, original);
    ::chmod(h.path.c_str(), 0644);
    h.connect();
    const std::string backup1 = h.path + ".corvalen-backup-20250314";
    EXPECT_EQ(modeOf(h.path) & 0777, 0644u);
    EXPECT_EQ(readFile(backup1), original);
    EXPECT_EQ(modeOf(backup1) & 0777, 0600u);

    // Later edits that day leave it alone; the next UTC day gets its own.
    h.now = kDay1Late;
    h.disconnect();
    EXPECT_EQ(readFile(backup1), original);
    const std::string beforeDay2 = readFile(h.path);
    h.now = kDay2;
    h.connect();
    EXPECT_EQ(readFile(h.path + ".corvalen-backup-20250315"), beforeDay2);
    EXPECT_EQ(namesIn(h.home + "/.cursor"),
              (std::vector<std::string>{"mcp.json", "mcp.json.corvalen-backup-20250314",
                                        "mcp.json.corvalen-backup-20250315"}));
    EXPECT_EQ(AC::backupPath("/a/b.json", 0), "/a/b.json.corvalen-backup-19700101");
}

TEST(ConfigTarget, LinkKeptAndItsTargetEdited) {
    CursorHome h;
    const std::string real = h.tmp / "dotfiles/cursor-mcp.json";
    writeFile(real, R"({"keep": true})");
    ::chmod(real.c_str(), 0640);
    makeDirs(h.home + "/.cursor");
    ASSERT_EQ(::symlink("../../dotfiles/cursor-mcp.json", h.path.c_str()), 0);
    h.connect();
    struct stat st {};
    ASSERT_EQ(::lstat(h.path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Json::parse(readFile(real))["keep"], true);
    EXPECT_TRUE(AC::isConnected(AgentClient::cursor, h.home));
    EXPECT_EQ(modeOf(real) & 0777, 0640u);
    EXPECT_EQ(readFile(real + ".corvalen-backup-20250314"), R"({"keep": true})");
    EXPECT_EQ(namesIn(h.home + "/.cursor"), std::vector<std::string>{"mcp.json"});
}

TEST(ConfigTarget, ChangedMeanwhileWritesNothing) {
    // Saved by another program between our reading and our writing.
    CursorHome h;
    writeFile(h.path, R"({"mcpServers": {}})");
    h.options.beforeCommit = [&] { otherProgramWrites(h.path, R"({"theirs": 1})"); };
    std::string detail;
    EXPECT_EQ(refusal([&] { h.connect(); }, &detail), AC::SetupError::Kind::changedMeanwhile);
    EXPECT_EQ(detail, h.path);
    EXPECT_EQ(readFile(h.path), R"({"theirs": 1})");
    EXPECT_EQ(namesIn(h.home + "/.cursor"), std::vector<std::string>{"mcp.json"});

    // Replaced by a new file, or created where there was none.
    CursorHome replaced;
    writeFile(replaced.path, "{}");
    replaced.options.beforeCommit = [&] {
        writeFile(replaced.path + ".new", "{\"new\": 1}");
        ::rename((replaced.path + ".new").c_str(), replaced.path.c_str());
    };
    EXPECT_EQ(refusal([&] { replaced.disconnect(); }), AC::SetupError::Kind::changedMeanwhile);
    EXPECT_EQ(readFile(replaced.path), "{\"new\": 1}");

    CursorHome created;
    created.options.beforeCommit = [&] { writeFile(created.path, "{\"first\": 1}"); };
    EXPECT_EQ(refusal([&] { created.connect(); }), AC::SetupError::Kind::changedMeanwhile);
    EXPECT_EQ(readFile(created.path), "{\"first\": 1}");

    // The Codex edit is guarded the same way.
    CursorHome codex;
    const std::string toml = codex.home + "/.codex/config.toml";
    writeFile(toml, "a = 1\n");
    codex.options.beforeCommit = [&] { otherProgramWrites(toml, "b = 2\n"); };
    EXPECT_EQ(refusal([&] { AC::connect(AgentClient::codex, "/x", codex.home, codex.options); }),
              AC::SetupError::Kind::changedMeanwhile);
    EXPECT_EQ(readFile(toml), "b = 2\n");
}

TEST(ConfigTarget, UnreadableConfigurations) {
    struct Case {
        const char* name;
        std::function<void(const CursorHome&)> make;
    };
    const std::vector<Case> cases = {
        {"folder", [](const CursorHome& h) { makeDirs(h.path); }},
        {"broken link",
         [](const CursorHome& h) {
             makeDirs(h.home + "/.cursor");
             ::symlink("missing.json", h.path.c_str());
         }},
        {"over 64 MiB", [](const CursorHome& h) { writeSparseFile(h.path, AC::kMaxConfigBytes + 1); }},
        {"FIFO",
         [](const CursorHome& h) {
             makeDirs(h.home + "/.cursor");
             ::mkfifo(h.path.c_str(), 0600);
         }},
    };
    for (const auto& c : cases) {
        CursorHome h;
        c.make(h);
        std::string detail;
        EXPECT_EQ(refusal([&] { h.connect(); }, &detail), AC::SetupError::Kind::unreadable) << c.name;
        EXPECT_EQ(detail, h.path) << c.name;
        EXPECT_EQ(namesIn(h.home + "/.cursor"), std::vector<std::string>{"mcp.json"}) << c.name;
    }
    // A file exactly at the limit is read.
    CursorHome limit;
    writeSparseFile(limit.path, AC::kMaxConfigBytes);
    const AC::ConfigTarget snapshot = AC::target(limit.path);
    ASSERT_TRUE(snapshot.data);
    EXPECT_EQ(static_cast<int64_t>(snapshot.data->size()), AC::kMaxConfigBytes);
}

TEST(ConfigTarget, FolderThatCannotBeMadeIsPassedOn) {
    CursorHome h;
    writeFile(h.home + "/.cursor", "a file where the folder should be");
    try {
        h.connect();
        ADD_FAILURE();
    } catch (const AC::SetupError&) {
        ADD_FAILURE() << "not a setup error";
    } catch (const PosixError& error) {
        EXPECT_NE(error.code(), 0);
    }
}

TEST(ConfigTarget, FileThatCannotBeReadIsNotRewritten) {
    CursorHome h;
    writeFile(h.path, "{}");
    ::chmod(h.tmp.path().c_str(), 0755);
    ::chmod(h.path.c_str(), 0);
    const int status = runInChildAsNobody([&] {
        try {
            h.connect();
        } catch (const AC::SetupError& error) {
            return error.kind() == AC::SetupError::Kind::unreadable && error.detail() == h.path ? 0 : 2;
        } catch (...) {
            return 3;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(h.path), "{}");
}
