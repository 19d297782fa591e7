#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "fixtures/found.h"
#include "fixtures/processes.h"
#include "fixtures/projections.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "support/paths.h"
#include "tools/project_scanner.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

constexpr int64_t kProjectT0 = 1'700'000'000;

CleanupItem junk(std::string path, int64_t size, std::optional<std::string> project,
                 std::optional<int64_t> modified = std::nullopt, bool trashable = true) {
    CleanupItem item;
    item.path = std::move(path);
    item.title = "junk";
    item.category = CleanupCategory::buildOutput;
    item.safety = Safety::safe;
    item.size = size;
    item.modified = modified;
    item.trashable = trashable;
    item.project = std::move(project);
    return item;
}

void setModified(const std::string& path, int64_t seconds, long nanoseconds = 0) {
    timespec times[2] = {{static_cast<time_t>(seconds), nanoseconds},
                         {static_cast<time_t>(seconds), nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Sets every item below `folder` (the folder's .git left alone) to `seconds`.
void setTreeModified(const std::string& folder, int64_t seconds) {
    DIR* dir = ::opendir(folder.c_str());
    ASSERT_NE(dir, nullptr) << folder;
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != ".." && name != ".git") names.push_back(name);
    }
    ::closedir(dir);
    for (const auto& name : names) {
        std::string path = folder + "/" + name;
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        if (S_ISDIR(st.st_mode)) setTreeModified(path, seconds);
        setModified(path, seconds);
    }
}

// Real repositories made by git, with nothing of the machine's or the user's git configuration read and
// every time fixed.
class Git {
  public:
    explicit Git(const TempDir& dir)
        : env_{{"HOME", dir / "git-home"},
               {"XDG_CONFIG_HOME", dir / "git-home/.config"},
               {"GIT_CONFIG_NOSYSTEM", "1"},
               {"GIT_CONFIG_GLOBAL", dir / "git-home/gitconfig"},  // empty: git writes none
               {"GIT_DIR", ""},
               {"GIT_WORK_TREE", ""},
               {"GIT_INDEX_FILE", ""},
               {"GIT_OBJECT_DIRECTORY", ""},
               {"GIT_TERMINAL_PROMPT", "0"},
               {"LC_ALL", "C"}} {
        writeFile(dir / "git-home/gitconfig", "");
    }

    // Runs git in `cwd` with both of its dates at `time`; the output.
    std::string operator()(const std::string& cwd, std::vector<std::string> arguments, int64_t time) {
        std::vector<std::string> argv = {"/usr/bin/git", "-C", cwd};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        auto env = env_;
        env["GIT_COMMITTER_DATE"] = env["GIT_AUTHOR_DATE"] = std::to_string(time) + " +0100";
        auto result = runCommand(argv, env);
        EXPECT_EQ(result.status, 0) << cwd << ": git " << arguments.front() << "\n" << result.err;
        while (!result.out.empty() && result.out.back() == '\n') result.out.pop_back();
        return result.out;
    }

    // A new repository on `branch` with one commit of one file.
    void repository(const std::string& path, const std::string& branch, int64_t time) {
        makeDirs(path);
        (*this)(path, {"init", "-q", "-b", branch}, time);
        (*this)(path, {"config", "user.name", "Test"}, time);
        (*this)(path, {"config", "user.email", "test@example.invalid"}, time);
        writeFile(path + "/README", "hello\n");
        (*this)(path, {"add", "README"}, time);
        (*this)(path, {"commit", "-q", "-m", "first"}, time);
    }

  private:
    std::map<std::string, std::string> env_;
};

DevProject project(const std::string& path, std::vector<std::string> clutter = {}) {
    DevProject p;
    p.path = path;
    p.name = std::string(lastComponent(path));
    for (auto& c : clutter) p.clutter.push_back(junk(std::move(c), 1, path));
    return p;
}

// A git directory whose HEAD holds `head` (written as is).
std::string repoWithHead(const TempDir& dir, const std::string& name, const std::string& head) {
    std::string path = dir / name;
    writeFile(path + "/.git/HEAD", head);
    return path;
}

// Runs `body` in a child that a stuck read cannot hold for long: a hang ends as a failed status.
int withinSeconds(unsigned seconds, const std::function<int()>& body) {
    return runInChild([&] {
        ::alarm(seconds);
        return body();
    });
}

}  // namespace

TEST(ProjectScanner, ProjectsGroupTrashableSuggestionsByProject) {
    const std::vector<CleanupItem> items = {
        junk("/code/web/node_modules", 100, "/code/web", 50),
        junk("/code/web/node_modules/.cache", 30, "/code/web", 90),  // nested: counted once
        junk("/code/loose/build", 999, std::nullopt, 100),           // no project
        junk("/code/web/.next", 200, "/code/web", 0),
        junk("/code/kept/target", 5000, "/code/kept", 100, false),  // not trashable: no project either
        junk("/code/rust/target", 1000, "/code/rust"),
        junk("/code/web/dist", 150, "/code/web", -5),
        junk("/code/web/.turbo", 150, "/code/web"),
        junk("/code/rust/target/debug", 1000, "/code/rust/"),  // another text, another project
    };
    auto projects = ProjectScanner::projects(items);

    EXPECT_EQ(projected(projects, &DevProject::path),
              (std::vector<std::string>{"/code/rust", "/code/rust/", "/code/web"}));
    const DevProject& web = projects[2];
    EXPECT_EQ(web.name, "web");
    EXPECT_EQ(web.id(), "/code/web");
    EXPECT_EQ(web.clutterSize, 600);
    // Largest first; equal sizes keep their order.
    EXPECT_EQ(projected(web.clutter, &CleanupItem::path),
              (std::vector<std::string>{"/code/web/.next", "/code/web/dist", "/code/web/.turbo",
                                        "/code/web/node_modules", "/code/web/node_modules/.cache"}));
    EXPECT_EQ(web.lastActivity, 90);
    EXPECT_FALSE(web.git);
    EXPECT_EQ(projects[0].lastActivity, std::nullopt);  // no item has a time
    EXPECT_EQ(projects[1].name, "/");

    EXPECT_TRUE(ProjectScanner::projects({}).empty());
}

TEST(ProjectScanner, WithGitReadsTheFirstProjectsAtMostFourAtATime) {
    std::vector<DevProject> projects;
    for (int i = 0; i < 50; ++i)
        projects.push_back(project("/p/" + std::to_string(i), {"/p/" + std::to_string(i) + "/x"}));
    projects[0].lastActivity = kProjectT0 + 10;  // later than the commit: kept
    projects[1].lastActivity = kProjectT0 - 10;  // earlier: raised

    std::atomic<int> running{0}, most{0}, calls{0};
    std::atomic<bool> held{false};
    std::mutex mutex;
    std::vector<std::pair<std::string, ProjectScanner::PathSet>> seen;
    auto reader = [&](const std::string& path, const ProjectScanner::PathSet& skipping,
                      int64_t fileLimit) -> std::optional<DevProject::Git> {
        int now = ++running;
        for (int m = most.load(); now > m && !most.compare_exchange_weak(m, now);) {
        }
        ++calls;
        // The first read is held until a second runs beside it (bounded, for a pool of one); each then
        // takes a moment, so that a pool of more than four would show.
        if (!held.exchange(true)) eventually([&] { return most >= 2; });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        {
            std::lock_guard<std::mutex> lock(mutex);
            seen.emplace_back(path, skipping);
        }
        EXPECT_EQ(fileLimit, 20'000);
        --running;
        if (path == "/p/3") return std::nullopt;  // no usable .git
        return DevProject::Git{"main", path == "/p/2" ? std::nullopt : std::optional<int64_t>(kProjectT0),
                               false};
    };

    auto read = ProjectScanner::withGit(projects, ProjectScanner::kGitLimit, reader);
    EXPECT_EQ(calls, 40);
    EXPECT_LE(most, 4);
    EXPECT_GE(most, 2);  // they do overlap
    ASSERT_EQ(read.size(), 50u);
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].path, projects[i].path);
        EXPECT_EQ(read[i].git.has_value(), i < 40 && i != 3) << i;
    }
    EXPECT_EQ(read[0].lastActivity, kProjectT0 + 10);
    EXPECT_EQ(read[1].lastActivity, kProjectT0);
    EXPECT_EQ(read[2].lastActivity, std::nullopt);  // a reading without reflog time leaves it absent
    EXPECT_EQ(read[4].lastActivity, kProjectT0);
    for (const auto& [path, skipping] : seen) EXPECT_EQ(skipping, ProjectScanner::PathSet{path + "/x"});

    calls = 0;
    EXPECT_EQ(ProjectScanner::withGit(projects, 0, reader), projects);
    EXPECT_EQ(ProjectScanner::withGit(projects, -1, reader), projects);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ProjectScanner::withGit(projects, 1000, reader).back().git,
              (DevProject::Git{"main", kProjectT0, false}));
}

TEST(ProjectScanner, GitStateOfRealRepositories) {
    TempDir dir;
    Git git(dir);
    const std::string app = dir / "code/app";
    git.repository(app, "feature/login", kProjectT0);
    git(app, {"worktree", "add", "-q", "-b", "hotfix", "../app-hotfix"}, kProjectT0 + 100);

    const std::string shared = dir / "code/shared";
    git.repository(shared, "main", kProjectT0);
    git(app, {"-c", "protocol.file.allow=always", "submodule", "add", "-q", shared, "vendor/shared"},
        kProjectT0 + 200);

    const std::string lib = dir / "code/lib";
    git.repository(lib, "main", kProjectT0);
    writeFile(lib + "/two", "2\n");
    git(lib, {"add", "two"}, kProjectT0 + 300);
    git(lib, {"commit", "-q", "-m", "second"}, kProjectT0 + 300);
    git(lib, {"checkout", "-q", "--detach", "HEAD~1"}, kProjectT0 + 400);
    const std::string detachedAt = git(lib, {"rev-parse", "HEAD"}, kProjectT0 + 400);

    const std::string plain = dir / "code/plain";  // no repository at all
    makeDirs(plain);

    auto read = ProjectScanner::withGit(
        {project(app), project(dir / "code/app-hotfix"), project(app + "/vendor/shared"), project(lib),
         project(plain), project(dir / "code/vanished")},
        ProjectScanner::kGitLimit);

    ASSERT_TRUE(read[0].git);
    EXPECT_EQ(read[0].git->branch, "feature/login");
    EXPECT_EQ(read[0].git->lastCommit, kProjectT0);  // adding a worktree or a submodule does not move HEAD
    EXPECT_EQ(read[0].lastActivity, kProjectT0);

    ASSERT_TRUE(read[1].git);  // a linked worktree: its .git is a file with an absolute target
    EXPECT_EQ(ProjectScanner::gitDirectory(dir / "code/app-hotfix"), app + "/.git/worktrees/app-hotfix");
    EXPECT_EQ(read[1].git->branch, "hotfix");
    EXPECT_EQ(read[1].git->lastCommit, kProjectT0 + 100);
    EXPECT_EQ(read[1].git->dirty, false);

    ASSERT_TRUE(read[2].git);  // a submodule: a relative target
    EXPECT_EQ(ProjectScanner::gitDirectory(app + "/vendor/shared"), app + "/.git/modules/vendor/shared");
    EXPECT_EQ(read[2].git->branch, "main");
    EXPECT_EQ(read[2].git->lastCommit, kProjectT0 + 200);

    ASSERT_TRUE(read[3].git);
    EXPECT_EQ(detachedAt.size(), 40u);
    EXPECT_EQ(read[3].git->branch, detachedAt.substr(0, 8));
    EXPECT_EQ(read[3].git->lastCommit, kProjectT0 + 400);

    EXPECT_FALSE(read[4].git);
    EXPECT_FALSE(read[5].git);
}

TEST(ProjectScanner, DirtyMeansAFileNewerThanTheIndexOutsideClutterAndGit) {
    TempDir dir;
    Git git(dir);
    const std::string repo = dir / "repo";
    git.repository(repo, "main", kProjectT0);
    writeFile(repo + "/src/main.js", "x\n");
    writeFile(repo + "/node_modules/dep/index.js", "x\n");
    writeFile(repo + "/Tool.app/Contents/Info.plist", "x\n");
    writeFile(repo + "/.hidden/notes", "x\n");
    ASSERT_EQ(::symlink("src/main.js", (repo + "/link").c_str()), 0);
    setTreeModified(repo, kProjectT0 - 100);
    git(repo, {"update-index", "-q", "--refresh"}, kProjectT0);
    setModified(repo + "/.git/index", kProjectT0, 500);
    const ProjectScanner::PathSet clutter = {repo + "/node_modules"};
    auto dirty = [&] {
        return found(ProjectScanner::git(repo, clutter, ProjectScanner::kDirtyFileLimit), repo).dirty;
    };

    EXPECT_EQ(dirty(), false);
    // Newer files inside the clutter, inside .git or inside a bundle do not count.
    setModified(repo + "/node_modules/dep/index.js", kProjectT0 + 100);
    writeFile(repo + "/.git/ORIG_HEAD", "x\n");
    setModified(repo + "/Tool.app/Contents/Info.plist", kProjectT0 + 100);
    EXPECT_EQ(dirty(), false);
    EXPECT_EQ(found(ProjectScanner::git(repo, {}, ProjectScanner::kDirtyFileLimit), repo).dirty,
              true);  // clutter walked
    setModified(repo + "/node_modules/dep/index.js", kProjectT0 - 100);

    struct Case {
        std::string path;
        int64_t seconds;
        long nanoseconds;
        bool dirty;
    } cases[] = {
        {"src/main.js", kProjectT0, 500, false},  // the same instant is not newer
        {"src/main.js", kProjectT0, 501, true},     {"src/main.js", kProjectT0 + 1, 0, true},
        {".hidden/notes", kProjectT0 + 1, 0, true},  // hidden files count
        {"link", kProjectT0 + 1, 0, true},           // a link counts by its own time
    };
    for (const auto& c : cases) {
        setModified(repo + "/" + c.path, c.seconds, c.nanoseconds);
        EXPECT_EQ(dirty(), c.dirty) << c.path << " " << c.seconds << "." << c.nanoseconds;
        setModified(repo + "/" + c.path, kProjectT0 - 100);
    }

    ASSERT_EQ(::unlink((repo + "/.git/index").c_str()), 0);
    auto noIndex = ProjectScanner::git(repo, clutter, ProjectScanner::kDirtyFileLimit);
    ASSERT_TRUE(noIndex);
    EXPECT_EQ(noIndex->dirty, std::nullopt);
    EXPECT_EQ(noIndex->branch, "main");
}

TEST(ProjectScanner, DirtyWalkStopsAfterItsFileLimit) {
    TempDir dir;
    Git git(dir);
    const std::string repo = dir / "big";
    git.repository(repo, "main", kProjectT0);
    ASSERT_EQ(::unlink((repo + "/README").c_str()), 0);
    for (int i = 0; i < 20'001; ++i) writeFileOfSize(repo + "/f" + std::to_string(i), 0);
    setTreeModified(repo, kProjectT0 - 100);
    setModified(repo + "/.git/index", kProjectT0);
    // The one newer file is the last the walk meets.
    std::string last;
    DIR* folder = ::opendir(repo.c_str());
    ASSERT_NE(folder, nullptr);
    while (dirent* entry = ::readdir(folder))
        if (entry->d_name[0] == 'f') last = entry->d_name;
    ::closedir(folder);
    setModified(repo + "/" + last, kProjectT0 + 100);

    // A walk that stopped before the end knows nothing: unknown, never clean.
    EXPECT_EQ(found(ProjectScanner::git(repo, {}, 20'000), repo).dirty, std::nullopt);
    EXPECT_EQ(found(ProjectScanner::git(repo, {}, 20'001), repo).dirty, true);
    EXPECT_EQ(found(ProjectScanner::withGit({project(repo)}, ProjectScanner::kGitLimit)[0].git, repo).dirty,
              std::nullopt);
}

// Folders count toward the limit as files do: a work tree of countless empty folders is no cheaper to walk.
TEST(ProjectScanner, DirtyWalkCountsFoldersTowardItsLimit) {
    TempDir dir;
    Git git(dir);
    const std::string repo = dir / "folders";
    git.repository(repo, "main", kProjectT0);
    ASSERT_EQ(::unlink((repo + "/README").c_str()), 0);
    std::string chain = repo;
    for (int i = 0; i < 60; ++i) chain += "/d";
    makeDirs(chain);
    writeFileOfSize(chain + "/newer", 0);
    setTreeModified(repo, kProjectT0 - 100);
    setModified(repo + "/.git/index", kProjectT0);
    setModified(chain + "/newer", kProjectT0 + 100);

    EXPECT_EQ(found(ProjectScanner::git(repo, {}, 60), repo).dirty, std::nullopt);
    EXPECT_EQ(found(ProjectScanner::git(repo, {}, 61), repo).dirty, true);
}

TEST(ProjectScanner, BranchFromHead) {
    TempDir dir;
    const std::string hash = "0123456789abcdef0123456789abcdef01234567";
    struct Case {
        std::string head;
        std::optional<std::string> branch;
    } cases[] = {
        {"ref: refs/heads/feature/login\n", "feature/login"},
        {"  ref: refs/heads/main \r\n\n", "main"},
        {hash + "\n", "01234567"},
        {"ref: refs/tags/v1.0\n", "ref: ref"},
        {"", std::nullopt},
        {" \n\t\n", std::nullopt},
        {"ref: refs/heads/" + std::string(100, 'b'), std::string(80, 'b')},
        {"ref: refs/heads/fe\x01"
         "at\u200Bure\x7F",
         "feature"},
        {"ref: refs/heads/caf\xC3\xA9-\xFF", "caf\u00e9-\uFFFD"},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {"ref: refs/heads/" + std::string(4'096 - 16, 'x'), std::string(80, 'x')},
        {"ref: refs/heads/" + std::string(4'097 - 16, 'x'), std::nullopt},  // above 4,096 bytes
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string repo = repoWithHead(dir, "r" + std::to_string(n++), c.head);
        auto state = ProjectScanner::git(repo, {}, 10);
        ASSERT_TRUE(state) << c.head;
        EXPECT_EQ(state->branch, c.branch) << c.head;
        EXPECT_EQ(state->lastCommit, std::nullopt);
        EXPECT_EQ(state->dirty, std::nullopt);
    }
    EXPECT_EQ(ProjectScanner::sanitizedRef("a\tb\nc\u2066d"), "abcd");
}

TEST(ProjectScanner, GitDirectoryFromAGitFile) {
    TempDir dir;
    const std::string project = dir / "p";
    makeDirs(project);
    auto withGitFile = [&](const std::string& text) {
        ::unlink((project + "/.git").c_str());
        writeFile(project + "/.git", text);
        return ProjectScanner::gitDirectory(project);
    };
    EXPECT_EQ(withGitFile("gitdir: ../x/./y/../z\n"), dir / "x/z");
    EXPECT_EQ(withGitFile("gitdir: \t ../../../../../../../../../../../x \t\nsecond line\n"), "/x");
    EXPECT_EQ(withGitFile("\n\ngitdir: /abs/olute//path/\n"), "/abs/olute/path");
    EXPECT_EQ(withGitFile("gitdir: sub"), project + "/sub");
    EXPECT_EQ(withGitFile("gitdir:/no/blank\n"), std::nullopt);
    EXPECT_EQ(withGitFile("GITDIR: /upper\n"), std::nullopt);
    EXPECT_EQ(withGitFile("# comment\ngitdir: /second/line\n"), std::nullopt);
    EXPECT_EQ(withGitFile(""), std::nullopt);
    EXPECT_EQ(withGitFile("gitdir: /" + std::string(4'096, 'x')), std::nullopt);  // too large to read

    ::unlink((project + "/.git").c_str());
    EXPECT_EQ(ProjectScanner::gitDirectory(project), std::nullopt);
    makeDirs(project + "/.git");
    EXPECT_EQ(ProjectScanner::gitDirectory(project), project + "/.git");
    ::rmdir((project + "/.git").c_str());

    // A link to a real repository folder is not followed, so a .git link means no git state.
    makeDirs(dir / "real/.git");
    writeFile(dir / "real/.git/HEAD", "ref: refs/heads/main\n");
    ASSERT_EQ(::symlink((dir / "real/.git").c_str(), (project + "/.git").c_str()), 0);
    EXPECT_EQ(ProjectScanner::gitDirectory(project), std::nullopt);
    EXPECT_EQ(ProjectScanner::git(project, {}, 10), std::nullopt);
    ::unlink((project + "/.git").c_str());

    // A .git file pointing at a folder that does not exist still gives a state, with every finding absent.
    writeFile(project + "/.git", "gitdir: ../gone\n");
    EXPECT_EQ(ProjectScanner::git(project, {}, 10), (DevProject::Git{}));
}

TEST(ProjectScanner, LastReflogTime) {
    TempDir dir;
    const std::string line =
        "0000000000000000000000000000000000000000 1111111111111111111111111111111111111111 "
        "A U Thor <a@example.invalid> ";
    struct Case {
        std::string text;
        std::optional<int64_t> time;
    } cases[] = {
        {line + "1700000000 +0100\tcommit (initial): first\n", 1'700'000'000},
        {line + "1600000000 +0100\tcommit: a\n" + line + "1700000123 -0700\tcheckout: moving\n\n\n",
         1'700'000'123},
        {line + "1700000000 +0100\n", std::nullopt},  // no tab
        {"1700000000\tmessage\n", std::nullopt},      // one field before the tab
        {"a 1700000000\tx\n", std::nullopt},          // the time must be second to last
        {"x  -42   +0000\tx\n", -42},
        {"x +42 +0000\tx\n", 42},
        {"x 4.2 +0000\tx\n", std::nullopt},
        {"x 99999999999999999999 +0000\tx\n", std::nullopt},
        {"", std::nullopt},
        {"\n\n", std::nullopt},
        // Only the last 4,096 bytes are read; a long message before the last line does not matter.
        {std::string(10'000, 'm') + "\n" + line + "1700000456 +0000\tcommit: b\n", 1'700'000'456},
        {line + "1700000789 +0000\tcommit: " + std::string(5'000, 'm') + "\n", std::nullopt},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string path = dir / ("log" + std::to_string(n++));
        writeFile(path, c.text);
        EXPECT_EQ(ProjectScanner::lastReflogTime(path), c.time) << c.text.substr(0, 200);
    }
    EXPECT_EQ(ProjectScanner::lastReflogTime(dir / "missing"), std::nullopt);
    EXPECT_EQ(ProjectScanner::lastReflogTime(dir.path()), std::nullopt);
    ASSERT_EQ(::symlink((dir / "log0").c_str(), (dir / "link").c_str()), 0);
    EXPECT_EQ(ProjectScanner::lastReflogTime(dir / "link"), std::nullopt);
}

TEST(ProjectScanner, NamedPipesInARepositoryNeverBlock) {
    TempDir dir;
    // A repository whose HEAD, reflog and .git file are named pipes nobody writes to, as an unpacked
    // archive may hold them: every reading passes them over at once.
    const std::string pipes = dir / "pipes";
    makeDirs(pipes + "/.git/logs");
    ASSERT_EQ(::mkfifo((pipes + "/.git/HEAD").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((pipes + "/.git/logs/HEAD").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((pipes + "/.git/index").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((pipes + "/work-file").c_str(), 0644), 0);
    setModified(pipes + "/.git/index", kProjectT0);
    setModified(pipes + "/work-file", kProjectT0 + 1);
    const std::string pipeFile = dir / "pipe-file";
    makeDirs(pipeFile);
    ASSERT_EQ(::mkfifo((pipeFile + "/.git").c_str(), 0644), 0);

    int status = withinSeconds(10, [&] {
        auto state = ProjectScanner::git(pipes, {}, 100);
        // An index that is a pipe cannot be read: the state is unknown.
        if (!state || state->branch || state->lastCommit || state->dirty != std::nullopt) return 1;
        if (ProjectScanner::gitDirectory(pipeFile)) return 2;
        if (ProjectScanner::smallFile(pipes + "/.git/HEAD", 4'096)) return 3;
        if (ProjectScanner::lastReflogTime(pipes + "/.git/logs/HEAD")) return 4;
        auto read = ProjectScanner::withGit({project(pipes), project(pipeFile)}, ProjectScanner::kGitLimit);
        return read[0].git && !read[1].git ? 0 : 5;
    });
    EXPECT_EQ(status, 0);
}

TEST(ProjectScanner, IsStaleAtItsBoundary) {
    const double now = 1'800'000'000;
    DevProject p;
    EXPECT_FALSE(p.isStale(now, 30));
    struct Case {
        int64_t lastActivity;
        int days;
        bool stale;
    } cases[] = {
        {1'800'000'000 - 30 * 86'400, 30, false},  // exactly the limit
        {1'800'000'000 - 30 * 86'400 - 1, 30, true},
        {1'800'000'000, 0, false},
        {1'800'000'000 - 1, 0, true},
        {0, 100'000, false},
        {1'800'000'000 + 5, -1, true},
    };
    for (const auto& c : cases) {
        p.lastActivity = c.lastActivity;
        EXPECT_EQ(p.isStale(now, c.days), c.stale) << c.lastActivity << " " << c.days;
    }
}

// Tracked files are compared with their own index entries, as git does: rewriting the index (git status,
// an IDE) hides no change, and an old index time makes no unchanged file look changed.
TEST(ProjectScanner, TrackedFilesAreComparedWithTheirIndexEntries) {
    TempDir dir;
    Git git(dir);
    const std::string repo = dir / "repo";
    git.repository(repo, "main", kProjectT0);
    writeFile(repo + "/src/a.txt", "a\n");
    writeFile(repo + "/run.sh", "#!/bin/sh\n");
    ASSERT_EQ(::symlink("run.sh", (repo + "/link").c_str()), 0);
    git(repo, {"add", "src/a.txt", "run.sh", "link"}, kProjectT0);
    git(repo, {"commit", "-q", "-m", "more"}, kProjectT0);
    auto dirty = [&] {
        return found(ProjectScanner::git(repo, {}, ProjectScanner::kDirtyFileLimit), repo).dirty;
    };
    EXPECT_EQ(dirty(), false);

    // The index file older than every file: the files still match their entries.
    setModified(repo + "/.git/index", kProjectT0 - 1'000);
    EXPECT_EQ(dirty(), false);

    // A change is what git status shows: a time of its own with the same content is none, before git status
    // refreshes the entry's time and after.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"content of another size", [&] { writeFile(repo + "/README", "hello, world\n"); }, true},
        {"same content, another time", [&] { setModified(repo + "/src/a.txt", kProjectT0 - 5'000); }, false},
        {"saved unchanged", [&] { writeFile(repo + "/src/a.txt", "a\n"); }, false},
        {"same size, other content",
         [&] {
             writeFile(repo + "/src/a.txt", "b\n");
             setModified(repo + "/src/a.txt", kProjectT0 - 5'000);
         },
         true},
        {"link to another target of the same length",
         [&] {
             ASSERT_EQ(::unlink((repo + "/link").c_str()), 0);
             ASSERT_EQ(::symlink("run.sx", (repo + "/link").c_str()), 0);
         },
         true},
        {"link made again",
         [&] {
             ASSERT_EQ(::unlink((repo + "/link").c_str()), 0);
             ASSERT_EQ(::symlink("run.sh", (repo + "/link").c_str()), 0);
         },
         false},
        {"executable bit", [&] { ::chmod((repo + "/run.sh").c_str(), 0755); }, true},
        {"deleted", [&] { ASSERT_EQ(::unlink((repo + "/src/a.txt").c_str()), 0); }, true},
    };
    for (const auto& c : cases) {
        TempDir copy;
        const std::string saved = copy / "saved";
        ASSERT_EQ(std::system(("cp -a '" + repo + "' '" + saved + "'").c_str()), 0);
        c.change();
        EXPECT_EQ(dirty(), c.changed) << c.what;
        // git status rewrites the index, with a time newer than the change: still a change.
        git(repo, {"status", "--porcelain"}, kProjectT0);
        setModified(repo + "/.git/index", kProjectT0 + 100'000'000);
        EXPECT_EQ(dirty(), c.changed) << c.what << " after git status";
        ASSERT_EQ(std::system(("rm -rf '" + repo + "' && cp -a '" + saved + "' '" + repo + "'").c_str()), 0);
        EXPECT_EQ(dirty(), false) << c.what << " restored";
    }

    // A copy that did not keep the times (cp without -p, rsync without -t) is as clean as the original.
    TempDir elsewhere;
    const std::string copied = elsewhere / "copied";
    ASSERT_EQ(std::system(("cp -r '" + repo + "' '" + copied + "'").c_str()), 0);
    EXPECT_EQ(found(ProjectScanner::git(copied, {}, ProjectScanner::kDirtyFileLimit), copied).dirty, false);

    // An index that cannot be read is unknown.
    writeFile(repo + "/.git/index", "DIRC\0\0\0\2\xff\xff\xff\xff");
    EXPECT_EQ(dirty(), std::nullopt);
}

// A repository with SHA-256 object ids is compared by its own ids.
TEST(ProjectScanner, ASha256RepositoryIsComparedByItsOwnIds) {
    TempDir dir;
    Git git(dir);
    const std::string repo = dir / "repo";
    makeDirs(repo);
    git(repo, {"init", "-q", "--object-format=sha256", "-b", "main"}, kProjectT0);
    git(repo, {"config", "user.name", "Test"}, kProjectT0);
    git(repo, {"config", "user.email", "test@example.invalid"}, kProjectT0);
    writeFile(repo + "/README", "hello\n");
    git(repo, {"add", "README"}, kProjectT0);
    git(repo, {"commit", "-q", "-m", "first"}, kProjectT0);
    auto dirty = [&] {
        return found(ProjectScanner::git(repo, {}, ProjectScanner::kDirtyFileLimit), repo).dirty;
    };
    setModified(repo + "/README", kProjectT0 - 5'000);
    EXPECT_EQ(dirty(), false);
    writeFile(repo + "/README", "hellO\n");
    setModified(repo + "/README", kProjectT0 - 5'000);
    EXPECT_EQ(dirty(), true);
}

TEST(GitIndex, ReadsWhatGitWritesInEveryVersion) {
    TempDir dir;
    Git git(dir);
    const std::string repo = dir / "repo";
    git.repository(repo, "main", kProjectT0);
    writeFile(repo + "/dir/deeper/one", "1\n");
    writeFile(repo + "/dir/deeper/two", "22\n");
    writeFile(repo + "/dir/other", "333\n");
    git(repo, {"add", "."}, kProjectT0);
    git(repo, {"update-index", "--chmod=+x", "dir/other"}, kProjectT0);
    git(repo, {"update-index", "--skip-worktree", "dir/deeper/two"}, kProjectT0);
    const std::vector<std::string> paths = {"README", "dir/deeper/one", "dir/deeper/two", "dir/other"};
    std::optional<std::vector<GitIndex::Entry>> first;
    for (const char* version : {"2", "3", "4"}) {
        git(repo, {"update-index", "--index-version", version}, kProjectT0);
        const std::string bytes = readFile(repo + "/.git/index");
        auto entries = GitIndex::entries(bytes);
        ASSERT_TRUE(entries) << version;
        std::vector<std::string> read;
        for (const auto& e : *entries) read.push_back(e.path);
        EXPECT_EQ(read, paths) << version;
        EXPECT_EQ((*entries)[3].mode, 0100755u) << version;
        EXPECT_EQ((*entries)[3].size, 4u) << version;
        // Git writes version 3 while an entry has an extended flag, whatever version was asked for.
        EXPECT_TRUE((*entries)[2].skipWorktree) << version;
        struct stat st {};
        ASSERT_EQ(::lstat((repo + "/dir/deeper/one").c_str(), &st), 0);
        EXPECT_EQ((*entries)[1].seconds, static_cast<uint32_t>(st.st_mtim.tv_sec));
        // Every cut of the bytes within the entries is refused, never half read.
        for (size_t cut = 0; cut + 20 < bytes.size(); cut += 7) {
            if (auto partial = GitIndex::entries(std::string_view(bytes).substr(0, cut))) {
                EXPECT_EQ(partial->size(), paths.size()) << version << " cut at " << cut;
            }
        }
        // The encoder writes what the reader reads back.
        for (uint32_t v : {3u, 4u})
            EXPECT_EQ(GitIndex::entries(GitIndex::encoded(*entries, v)), entries) << version << " as " << v;
    }
    // A count the bytes cannot hold, a version of the future and no index at all.
    std::string lying = GitIndex::encoded({}, 2);
    lying[11] = '\x7f';
    for (const std::string& bad : {lying, std::string("DIRC\0\0\0\5\0\0\0\0"), std::string("not an index")})
        EXPECT_EQ(GitIndex::entries(bad), std::nullopt);
}
