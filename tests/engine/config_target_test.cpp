#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "agent/agent_client.h"
#include "agent/config_target.h"
#include "fixtures/temp_dir.h"
#include "platform/syscalls.h"
#include "support/json_coding.h"
#include "support/paths.h"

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
    void disconnect() const { (void)AC::disconnect(AgentClient::cursor, home, options); }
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

// Another program rewriting the file in place with bytes of the same length, its time put back: only the
// bytes tell.
void otherProgramChangesInPlace(const std::string& path, const std::string& content) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_EQ(static_cast<size_t>(before.st_size), content.size());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    ::close(fd);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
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
    // Beside them, while connected, the private record of the text the connect began from.
    EXPECT_EQ(namesIn(h.home + "/.cursor"),
              (std::vector<std::string>{"mcp.json", "mcp.json.corvalen-backup-20250314",
                                        "mcp.json.corvalen-backup-20250315", "mcp.json.corvalen-connected"}));
    EXPECT_EQ(modeOf(h.path + ".corvalen-connected") & 0777, 0600u);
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
    writeFile(replaced.path, R"({"mcpServers": {"corvalen": {}}})");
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

    // Changed in place, same size and time: the bytes differ.
    CursorHome inPlace;
    writeFile(inPlace.path, R"({"mcpServers": {"a": {}}})");
    inPlace.options.beforeCommit = [&] {
        otherProgramChangesInPlace(inPlace.path, R"({"mcpServers": {"b": {}}})");
    };
    EXPECT_EQ(refusal([&] { inPlace.connect(); }), AC::SetupError::Kind::changedMeanwhile);
    EXPECT_EQ(readFile(inPlace.path), R"({"mcpServers": {"b": {}}})");

    // The Codex edit is guarded the same way.
    for (const bool sameSize : {false, true}) {
        CursorHome codex;
        const std::string toml = codex.home + "/.codex/config.toml";
        writeFile(toml, "a = 1\n");
        codex.options.beforeCommit = [&] {
            if (sameSize)
                otherProgramChangesInPlace(toml, "b = 2\n");
            else
                otherProgramWrites(toml, "bb = 22\n");
        };
        EXPECT_EQ(refusal([&] { AC::connect(AgentClient::codex, "/x", codex.home, codex.options); }),
                  AC::SetupError::Kind::changedMeanwhile);
        EXPECT_EQ(readFile(toml), sameSize ? "b = 2\n" : "bb = 22\n");
    }
}

// A settings file another program creates while Corvalen flushes its new one (after Corvalen looked and
// found none) stays that program's: the new file goes into place only while nothing is there.
TEST(ConfigTarget, AFileCreatedDuringTheFlushIsNeverReplaced) {
    static std::string gCreated;
    platform::Syscalls calls = platform::realSyscalls();
    calls.fsync = [](int fd) {
        if (!gCreated.empty() && !exists(gCreated)) writeFile(gCreated, "{\"theirs\": 1}");
        return ::fsync(fd);
    };
    for (const AgentClient client : {AgentClient::cursor, AgentClient::codex}) {
        SCOPED_TRACE(AC::cliName(client));
        CursorHome h;
        gCreated = AC::configPath(client, h.home);
        {
            platform::ScopedSyscalls scoped(calls);
            EXPECT_EQ(refusal([&] { AC::connect(client, "/usr/bin/corvalen", h.home, h.options); }),
                      AC::SetupError::Kind::changedMeanwhile);
        }
        EXPECT_EQ(readFile(gCreated), "{\"theirs\": 1}");
        EXPECT_EQ(namesIn(std::string(parentPath(gCreated))),
                  std::vector<std::string>{std::string(lastComponent(gCreated))});
        gCreated.clear();
    }
}

// Another program keeps saving the file the usual way (read it, change it, write a temporary, rename it
// over the file) while Corvalen connects and disconnects: every key it added is still there at the end. An
// edit of Corvalen's that met one of its saves is refused as changed meanwhile. One race no file system
// call closes: a save lands right before Corvalen's exchange and another, read from Corvalen's edit, right
// after it, before the exchange back; one of the two is lost. Only a save made during a refused edit may be.
TEST(ConfigTarget, AnotherProgramsSavesMeanwhileAreNeverReplaced) {
    for (const AgentClient client : {AgentClient::cursor, AgentClient::codex}) {
        SCOPED_TRACE(client == AgentClient::cursor ? "cursor" : "codex");
        CursorHome h;
        const bool json = client == AgentClient::cursor;
        const std::string path = json ? h.path : h.home + "/.codex/config.toml";
        writeFile(path, json ? "{}" : "");
        const auto keyName = [](int k) { return "k" + std::to_string(k); };

        std::atomic<bool> stop{false};
        std::atomic<bool> failed{false};
        std::atomic<int> saved{0};
        std::thread other([&] {
            const std::string temporary = path + ".other-program";
            for (int k = 0; !stop; ++k) {
                std::string text = readFile(path);
                if (json) {
                    Json document = Json::parse(text, nullptr, false);
                    if (!document.is_object()) {
                        ADD_FAILURE() << "the other program read a torn file: " << text;
                        failed = true;
                        return;
                    }
                    document[keyName(k)] = k;
                    text = document.dump();
                } else {
                    text = keyName(k) + " = " + std::to_string(k) + "\n" + text;
                }
                writeFile(temporary, text);
                if (::rename(temporary.c_str(), path.c_str()) != 0) {
                    ADD_FAILURE() << "the other program's save failed";
                    failed = true;
                    return;
                }
                saved = k + 1;
                // A program saves now and then, not without a pause.
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });
        int edits = 0;
        int refused = 0;
        std::set<int> duringRefusals;
        while ((edits < 200 || saved < 200) && !failed) {
            const int before = saved;
            try {
                if (edits++ % 2 == 0) {
                    AC::connect(client, "/usr/bin/corvalen", h.home, h.options);
                } else {
                    (void)AC::disconnect(client, h.home, h.options);
                }
            } catch (const AC::SetupError& error) {
                ASSERT_EQ(error.kind(), AC::SetupError::Kind::changedMeanwhile);
                ++refused;
                // Counted once renamed: the save in flight as the edit ended may have landed within it.
                for (int k = before; k <= saved; ++k) duringRefusals.insert(k);
            }
        }
        stop = true;
        other.join();

        const std::string text = readFile(path);
        std::vector<std::string> lost;
        for (int k = 0; k < saved; ++k) {
            const bool kept = json ? Json::parse(text).contains(keyName(k))
                                   : text.find(keyName(k) + " = ") != std::string::npos;
            if (!kept && !duringRefusals.contains(k)) lost.push_back(keyName(k));
        }
        EXPECT_EQ(lost, std::vector<std::string>{}) << refused << " of " << edits << " edits refused";
        // Neither program's temporaries are left behind.
        for (const std::string& name : namesIn(std::string(parentPath(path))))
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
}

TEST(ConfigTarget, UnreadableConfigurations) {
    struct Case {
        const char* name;
        std::function<bool(const CursorHome&)> make;  // false: not made here
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"folder",
         [](const CursorHome& h) {
             makeDirs(h.path);
             return true;
         },
         "it's a folder"},
        {"broken link",
         [](const CursorHome& h) {
             makeDirs(h.home + "/.cursor");
             return ::symlink("missing.json", h.path.c_str()) == 0;
         },
         "it's a link to a missing file"},
        {"looping link",
         [](const CursorHome& h) {
             makeDirs(h.home + "/.cursor");
             return ::symlink("mcp.json", h.path.c_str()) == 0;
         },
         "it's a link that loops"},
        {"over 64 MiB",
         [](const CursorHome& h) {
             writeSparseFile(h.path, AC::kMaxConfigBytes + 1);
             return true;
         },
         "it's larger than 64 MiB"},
        {"FIFO",
         [](const CursorHome& h) {
             makeDirs(h.home + "/.cursor");
             return ::mkfifo(h.path.c_str(), 0600) == 0;
         },
         "it's a FIFO"},
        // A link to a device of the test's own (never a system file: a writer that followed the link
        // would put its file in the device's place).
        {"device",
         [](const CursorHome& h) {
             makeDirs(h.home + "/.cursor");
             return makeCharDevice(h.home + "/null", 1, 3) &&
                    ::symlink((h.home + "/null").c_str(), h.path.c_str()) == 0;
         },
         "it's a device"},
    };
    for (const auto& c : cases) {
        CursorHome h;
        if (!c.make(h)) {
            // Only a device needs a right the test may lack (making device nodes: root).
            EXPECT_STREQ(c.name, "device");
            continue;
        }
        for (bool connect : {true, false}) {
            try {
                connect ? h.connect() : h.disconnect();
                ADD_FAILURE() << c.name;
            } catch (const AC::SetupError& error) {
                EXPECT_EQ(error.kind(), AC::SetupError::Kind::unreadable) << c.name;
                EXPECT_EQ(error.detail(), h.path) << c.name;
                EXPECT_EQ(std::string(error.what()), "Couldn't read " + h.path + " \u2014 " + c.fault +
                                                         ". Add the entry by hand \u2014 use Copy.");
            }
            EXPECT_EQ(namesIn(h.home + "/.cursor"), std::vector<std::string>{"mcp.json"}) << c.name;
        }
    }
    // A file exactly at the limit is read.
    CursorHome limit;
    writeSparseFile(limit.path, AC::kMaxConfigBytes);
    const AC::ConfigTarget snapshot = AC::target(limit.path);
    ASSERT_TRUE(snapshot.data);
    EXPECT_EQ(static_cast<int64_t>(snapshot.data->size()), AC::kMaxConfigBytes);
}

TEST(ConfigTarget, AFileWhereAFolderShouldBeIsNamed) {
    for (const std::string toml : {"", "/.codex/config.toml"}) {
        CursorHome h;
        writeFile(h.home + "/.cursor", "a file where the folder should be");
        writeFile(h.home + "/.codex", "here too");
        const std::string path = toml.empty() ? h.path : h.home + toml;
        try {
            toml.empty() ? h.connect() : AC::connect(AgentClient::codex, "/x", h.home, h.options);
            ADD_FAILURE();
        } catch (const AC::SetupError& error) {
            EXPECT_EQ(error.kind(), AC::SetupError::Kind::unwritable);
            EXPECT_EQ(std::string(error.what()), "Couldn't write " + path + " \u2014 " +
                                                     std::string(parentPath(path)) +
                                                     " is a file, not a folder.");
        }
        // A disconnect finds nothing there.
        EXPECT_EQ(toml.empty() ? AC::disconnect(AgentClient::cursor, h.home, h.options)
                               : AC::disconnect(AgentClient::codex, h.home, h.options),
                  AC::Disconnection::notConnected);
    }
}

TEST(ConfigTarget, PermissionDeniedNamesTheFile) {
    CursorHome h;
    writeFile(h.path, "{}");
    ::chmod(h.tmp.path().c_str(), 0755);
    ::chmod(h.home.c_str(), 0755);
    ::chmod(h.path.c_str(), 0);
    // Readable in a folder that cannot be written.
    CursorHome folder;
    writeFile(folder.path, R"({"mcpServers": {"corvalen": {}}})");
    ::chmod(folder.tmp.path().c_str(), 0755);
    ::chmod(folder.home.c_str(), 0755);
    ::chmod((folder.home + "/.cursor").c_str(), 0555);
    ::chmod(folder.path.c_str(), 0644);
    const int status = runInChildAsNobody([&] {
        const auto failure = [](const std::function<void()>& body) -> std::string {
            try {
                body();
            } catch (const AC::SetupError& error) {
                return error.what();
            } catch (...) {
                return "another error";
            }
            return "no error";
        };
        if (failure([&] { h.connect(); }) !=
            "Couldn't read " + h.path + " \u2014 permission denied. Add the entry by hand \u2014 use Copy.")
            return 1;
        if (failure([&] { folder.disconnect(); }) !=
            "Couldn't write " + folder.path + " \u2014 permission denied.")
            return 2;
        return 0;
    });
    EXPECT_EQ(status, 0);
    // Readable again for a test that is not run as root.
    ::chmod(h.path.c_str(), 0644);
    EXPECT_EQ(readFile(h.path), "{}");
    EXPECT_EQ(readFile(folder.path), R"({"mcpServers": {"corvalen": {}}})");
}

TEST(ConfigTarget, HardLinkedFilesAreRefused) {
    CursorHome h;
    const std::string content = R"({"mcpServers": {"corvalen": {}}})";
    writeFile(h.path, content);
    const std::string other = h.tmp / "dotfiles-copy.json";
    ASSERT_EQ(::link(h.path.c_str(), other.c_str()), 0);
    for (bool connect : {true, false}) {
        try {
            connect ? h.connect() : h.disconnect();
            ADD_FAILURE();
        } catch (const AC::SetupError& error) {
            EXPECT_EQ(error.kind(), AC::SetupError::Kind::wouldChange);
            EXPECT_EQ(std::string(error.what()), h.path +
                                                     " has other hard links, and rewriting it would separate "
                                                     "them. Add the entry by hand \u2014 use Copy.");
        }
    }
    struct stat st {};
    ASSERT_EQ(::stat(h.path.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_EQ(readFile(other), content);
    EXPECT_EQ(namesIn(h.home + "/.cursor"), std::vector<std::string>{"mcp.json"});
    // The same file for Codex.
    const std::string toml = h.home + "/.codex/config.toml";
    writeFile(toml, "a = 1\n");
    ASSERT_EQ(::link(toml.c_str(), (h.tmp / "config-copy.toml").c_str()), 0);
    EXPECT_THROW(AC::connect(AgentClient::codex, "/x", h.home, h.options), AC::SetupError);
    EXPECT_EQ(readFile(h.tmp / "config-copy.toml"), "a = 1\n");
}

TEST(ConfigTarget, ExtendedAttributesAreKept) {
    CursorHome h;
    writeFile(h.path, "{}");
    ::chmod(h.path.c_str(), 0640);
    const std::string value = "kept across the rewrite";
    if (::setxattr(h.path.c_str(), "user.corvalen.test", value.data(), value.size(), 0) != 0)
        GTEST_SKIP() << "this file system has no user extended attributes";
    h.connect();
    EXPECT_TRUE(AC::isConnected(AgentClient::cursor, h.home));
    char read[64] = {};
    ASSERT_EQ(::getxattr(h.path.c_str(), "user.corvalen.test", read, sizeof read),
              static_cast<ssize_t>(value.size()));
    EXPECT_EQ(std::string(read, value.size()), value);
    EXPECT_EQ(modeOf(h.path) & 0777, 0640u);
}

// A file the user made read-only is protected on purpose: neither edit replaces it.
TEST(ConfigTarget, ReadOnlyFilesAreRefused) {
    CursorHome h;
    const std::string content = R"({"mcpServers": {"corvalen": {}}})";
    writeFile(h.path, content);
    ::chmod(h.path.c_str(), 0444);
    const std::string toml = h.home + "/.codex/config.toml";
    writeFile(toml, "a = 1\n");
    ::chmod(toml.c_str(), 0444);
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {h.path, [&] { h.connect(); }},
        {h.path, [&] { h.disconnect(); }},
        {toml, [&] { AC::connect(AgentClient::codex, "/x", h.home, h.options); }},
    };
    for (const auto& [path, edit] : edits) {
        std::string detail;
        EXPECT_EQ(refusal(edit, &detail), AC::SetupError::Kind::wouldChange) << path;
        EXPECT_EQ(detail, path);
    }
    try {
        h.connect();
    } catch (const AC::SetupError& error) {
        EXPECT_EQ(std::string(error.what()), h.path +
                                                 " is read-only, and Corvalen leaves protected files alone. "
                                                 "Add the entry by hand \u2014 use Copy.");
    }
    EXPECT_EQ(readFile(h.path), content);
    EXPECT_EQ(modeOf(h.path) & 0777, 0444u);
    EXPECT_EQ(readFile(toml), "a = 1\n");
    EXPECT_EQ(namesIn(h.home + "/.cursor"), std::vector<std::string>{"mcp.json"});
}
