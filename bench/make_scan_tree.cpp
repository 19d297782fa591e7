// make_scan_tree DIR [--files N] [--pnpm]: writes a developer-like home of at least N files (default 310,000)
// into DIR: projects with deep node_modules-like folders, a few large and sparse files, hard links within
// and across projects, a folder chain whose paths pass 4,096 bytes, names that are not UTF-8 and
// symbolic-link loops. With --pnpm the projects' node_modules are hard links into one package store, as pnpm
// lays them out: every file of the store has a name in each project. The same arguments give the same
// tree. Creates everything relative to open folders (openat), so no path length limit applies.
//
// make_scan_tree DIR --pnpm-home [--store N] [--projects M] [--copies]: a home laid out as a pnpm user's
// is at scale: a content-addressed store of N files (default 300,000) in packages, each package hard-linked
// into the node_modules of 3 to 6 of M projects (default 40), plus ordinary files (sources, git objects:
// N / 2 in all). With the defaults: 1.8 million names, 1.35 million of them further links, 450,000 files.
// --copies writes every name the links would have as an empty file of its own instead: the same names
// and folders without a hard link, the ordinary home to compare it with.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

uint64_t state = 0x243F6A8885A308D3ULL;
uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
uint64_t below(uint64_t n) {
    return n ? next() % n : 0;
}

int64_t files = 0;
char payload[131072];

[[noreturn]] void fail(const std::string& what) {
    std::perror(what.c_str());
    std::exit(1);
}

int makeDir(int parent, const std::string& name) {
    if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) fail("mkdir " + name);
    int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("open " + name);
    return fd;
}

void writeFile(int dir, const std::string& name, int64_t bytes) {
    int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("create " + name);
    while (bytes > 0) {
        auto n = ::write(fd, payload, static_cast<size_t>(std::min<int64_t>(bytes, sizeof payload)));
        if (n <= 0) fail("write " + name);
        bytes -= n;
    }
    ::close(fd);
    ++files;
}

// A typical source file size: many empty or tiny files, a few larger ones.
int64_t smallSize() {
    uint64_t r = below(100);
    if (r < 30) return 0;
    if (r < 85) return 50 + static_cast<int64_t>(below(3000));
    if (r < 98) return 4096 + static_cast<int64_t>(below(12288));
    return 16384 + static_cast<int64_t>(below(114688));
}

const char* kExtensions[] = {".js", ".ts", ".json", ".md", ".map", ".d.ts", ".cjs", ".mjs", ".css", ".txt"};

void package(int dir, const std::string& name, int nesting) {
    int pkg = makeDir(dir, name);
    writeFile(pkg, "package.json", 200 + static_cast<int64_t>(below(1500)));
    writeFile(pkg, "README.md", smallSize());
    writeFile(pkg, "index.js", smallSize());
    int lib = makeDir(pkg, "lib");
    for (uint64_t k = 0, n = 4 + below(14); k < n; ++k)
        writeFile(lib, "module" + std::to_string(k) + kExtensions[below(10)], smallSize());
    if (below(3) == 0) {
        int sub = makeDir(lib, "internal");
        for (uint64_t k = 0, n = 2 + below(8); k < n; ++k)
            writeFile(sub, "part" + std::to_string(k) + ".js", smallSize());
        ::close(sub);
    }
    ::close(lib);
    int dist = makeDir(pkg, "dist");
    for (uint64_t k = 0, n = 2 + below(8); k < n; ++k)
        writeFile(dist, "bundle" + std::to_string(k) + (below(2) ? ".js" : ".js.map"), smallSize());
    ::close(dist);
    if (nesting < 3 && below(5) == 0) {
        int nested = makeDir(pkg, "node_modules");
        for (uint64_t k = 0, n = 2 + below(5); k < n; ++k)
            package(nested, "dep" + std::to_string(k), nesting + 1);
        ::close(nested);
    }
    ::close(pkg);
}

// The package store of --pnpm (its node_modules, open), or -1.
int store = -1;

// Mirrors the folders of `from` in `to` and gives each file there a second name.
void linkTree(int from, int to) {
    int listed = ::dup(from);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) fail("list store");
    // The copy of the descriptor shares its offset, which an earlier listing left at the end.
    ::rewinddir(dir);
    std::vector<std::pair<std::string, bool>> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(from, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) fail("stat " + name);
        if (!S_ISLNK(st.st_mode)) entries.emplace_back(name, S_ISDIR(st.st_mode));
    }
    ::closedir(dir);
    for (const auto& [name, folder] : entries) {
        if (folder) {
            int source = ::openat(from, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (source < 0) fail("open " + name);
            int target = makeDir(to, name);
            linkTree(source, target);
            ::close(target);
            ::close(source);
        } else {
            if (::linkat(from, name.c_str(), to, name.c_str(), 0) != 0) fail("link " + name);
            ++files;
        }
    }
}

void project(int projects, int index) {
    int p = makeDir(projects, "proj" + std::to_string(index));
    writeFile(p, "package.json", 900);
    writeFile(p, "package-lock.json", 60000 + static_cast<int64_t>(below(200000)));
    int src = makeDir(p, "src");
    for (int d = 0; d < 6; ++d) {
        int sub = makeDir(src, "feature" + std::to_string(d));
        for (uint64_t k = 0, n = 5 + below(20); k < n; ++k)
            writeFile(sub, "file" + std::to_string(k) + ".ts", smallSize());
        ::close(sub);
    }
    ::close(src);
    int git = makeDir(p, ".git");
    int objects = makeDir(git, "objects");
    for (int d = 0; d < 16; ++d) {
        char name[3];
        std::snprintf(name, sizeof name, "%02x", d * 16 + static_cast<int>(below(16)));
        int sub = makeDir(objects, name);
        for (uint64_t k = 0, n = 3 + below(10); k < n; ++k)
            writeFile(sub, "obj" + std::to_string(k), smallSize());
        ::close(sub);
    }
    ::close(objects);
    ::close(git);
    int modules = makeDir(p, "node_modules");
    if (store >= 0) {
        linkTree(store, modules);
    } else {
        for (uint64_t k = 0, n = 150 + below(250); k < n; ++k) package(modules, "pkg" + std::to_string(k), 0);
    }
    int bin = makeDir(modules, ".bin");
    for (int k = 0; k < 10; ++k) {
        std::string target = "../pkg" + std::to_string(k) + "/index.js";
        if (::symlinkat(target.c_str(), bin, ("tool" + std::to_string(k)).c_str()) == 0) ++files;
    }
    ::close(bin);
    ::close(modules);
    // A file hard-linked inside the project and into the projects folder (another walk task).
    writeFile(p, "shared.bin", 8192 + static_cast<int64_t>(below(65536)));
    if (::linkat(p, "shared.bin", p, "shared-copy.bin", 0) != 0) fail("link");
    if (::linkat(p, "shared.bin", projects, ("shared-" + std::to_string(index) + ".bin").c_str(), 0) != 0)
        fail("link");
    ::close(p);
}

void extras(int home) {
    int media = makeDir(home, "Media");
    for (int k = 0; k < 3; ++k) {
        std::string name = "video" + std::to_string(k) + ".mp4";
        int fd = ::openat(media, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::posix_fallocate(fd, 0, (100LL + 100LL * k) << 20) != 0) fail("fallocate " + name);
        ::close(fd);
        ++files;
    }
    // Sparse: a 2 GiB length with only a few blocks allocated.
    int fd = ::openat(media, "disk.img", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::ftruncate(fd, 2LL << 30) != 0 || ::pwrite(fd, payload, 4096, (2LL << 30) - 4096) != 4096)
        fail("sparse");
    ::close(fd);
    ++files;
    ::close(media);

    int odd = makeDir(home, "odd");
    writeFile(odd, "caf\xE9.txt", 1234);
    int bad = makeDir(odd, "\xFF\xFE-folder");
    writeFile(bad, "inside\x80.bin", 5000);
    ::close(bad);
    if (::symlinkat("loop-b", odd, "loop-a") == 0) ++files;
    if (::symlinkat("loop-a", odd, "loop-b") == 0) ++files;
    if (::symlinkat("..", odd, "up") == 0) ++files;
    if (::symlinkat("/", odd, "root") == 0) ++files;
    ::close(odd);

    // 60 levels of 80-character names: the deepest paths are about 4,900 bytes long.
    int chain = makeDir(home, "deep");
    std::string name(80, 'd');
    for (int level = 0; level < 60; ++level) {
        name[0] = static_cast<char>('a' + level % 26);
        writeFile(chain, "level" + std::to_string(level) + ".txt", 100 + level * 50);
        int next = makeDir(chain, name);
        ::close(chain);
        chain = next;
    }
    writeFile(chain, "bottom.bin", 20000);
    if (::linkat(chain, "bottom.bin", home, "bottom-link.bin", 0) != 0) fail("link deep");
    ::close(chain);
}

// The --pnpm-home layout.
struct PnpmHome {
    int64_t storeFiles = 300000;
    int projects = 40;
    bool copies = false;
};

std::string hexName(uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string name(40, '0');
    for (char& c : name) {
        c = digits[value & 15];
        value = value >> 4 ? value >> 4 : next();
    }
    return name;
}

int makeDirs(int folder, std::initializer_list<const char*> names) {
    int at = ::dup(folder);
    for (const char* name : names) {
        int next = makeDir(at, name);
        ::close(at);
        at = next;
    }
    return at;
}

void pnpmHome(int home, const PnpmHome& layout) {
    // The store: files/00 .. files/ff, each file a 40-digit hash name.
    int filesFolder = makeDirs(home, {".local", "share", "pnpm", "store", "v3", "files"});
    int shards[256];
    for (int k = 0; k < 256; ++k) {
        char name[3];
        std::snprintf(name, sizeof name, "%02x", k);
        shards[k] = makeDir(filesFolder, name);
    }
    ::close(filesFolder);
    struct StoreFile {
        int shard;
        std::string name;
    };
    std::vector<StoreFile> store;
    store.reserve(static_cast<size_t>(layout.storeFiles));
    for (int64_t k = 0; k < layout.storeFiles; ++k) {
        const int shard = static_cast<int>(below(256));
        store.push_back({shard, hexName(next())});
        writeFile(shards[shard], store.back().name, smallSize());
    }

    std::vector<int> projects(static_cast<size_t>(layout.projects));
    std::vector<int> virtualStores(projects.size());
    int folder = makeDir(home, "Projects");
    const int64_t ordinaryPerProject = layout.storeFiles / 2 / layout.projects;
    for (size_t p = 0; p < projects.size(); ++p) {
        projects[p] = makeDir(folder, "app" + std::to_string(p));
        writeFile(projects[p], "package.json", 900);
        writeFile(projects[p], "pnpm-lock.yaml", 60000 + static_cast<int64_t>(below(200000)));
        // Ordinary files: sources and git objects, half each.
        int src = makeDir(projects[p], "src"), git = makeDirs(projects[p], {".git", "objects"});
        for (int64_t k = 2; k < ordinaryPerProject; ++k) {
            const bool source = k % 2 == 0;
            const std::string sub = source ? "module" + std::to_string(k / 60) : hexName(k / 40).substr(0, 2);
            int into = makeDir(source ? src : git, sub);
            writeFile(into, source ? "file" + std::to_string(k) + ".ts" : hexName(next()).substr(2),
                      smallSize());
            ::close(into);
        }
        ::close(src);
        ::close(git);
        virtualStores[p] = makeDirs(projects[p], {"node_modules", ".pnpm"});
    }
    ::close(folder);

    // Packages of 5 to 60 store files, each linked into 3 to 6 projects as
    // node_modules/.pnpm/NAME@VERSION/node_modules/NAME/{package.json,index.js,lib/...,dist/...}.
    int64_t at = 0;
    for (int package = 0; at < layout.storeFiles; ++package) {
        const int64_t count = std::min<int64_t>(5 + static_cast<int64_t>(below(56)), layout.storeFiles - at);
        const std::string name = "pkg" + std::to_string(package);
        std::vector<size_t> chosen;
        const size_t wanted = std::min<size_t>(3 + below(4), projects.size());
        while (chosen.size() < wanted) {
            const size_t p = below(projects.size());
            if (std::find(chosen.begin(), chosen.end(), p) == chosen.end()) chosen.push_back(p);
        }
        for (size_t p : chosen) {
            int top = makeDir(virtualStores[p], name + "@1.0." + std::to_string(package % 17));
            int inner = makeDirs(top, {"node_modules", name.c_str()});
            int lib = makeDir(inner, "lib"), dist = makeDir(inner, "dist");
            for (int64_t k = 0; k < count; ++k) {
                const StoreFile& file = store[static_cast<size_t>(at + k)];
                int into = k < 2 ? inner : k % 2 ? lib : dist;
                const std::string target = k == 0   ? std::string("package.json")
                                           : k == 1 ? std::string("index.js")
                                                    : "part" + std::to_string(k) + kExtensions[k % 10];
                if (layout.copies) {
                    int fd = ::openat(into, target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                    if (fd < 0) fail("create " + target);
                    ::close(fd);
                } else if (::linkat(shards[file.shard], file.name.c_str(), into, target.c_str(), 0) != 0) {
                    fail("link " + target);
                }
                ++files;
            }
            ::close(lib);
            ::close(dist);
            ::close(inner);
            ::close(top);
        }
        at += count;
    }
    for (int fd : virtualStores) ::close(fd);
    for (int fd : projects) ::close(fd);
    for (int fd : shards) ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: make_scan_tree DIR [--files N] [--pnpm] | --pnpm-home [--store N] [--projects "
                     "M] [--copies]\n");
        return 2;
    }
    int64_t target = 310000;
    bool pnpm = false, pnpmLayout = false;
    PnpmHome layout;
    const auto number = [&](int& k, int64_t& into) {
        if (k + 1 >= argc) return false;
        std::string_view value = argv[++k];
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), into);
        return ec == std::errc() && end == value.data() + value.size() && into >= 1;
    };
    for (int k = 2; k < argc; ++k) {
        int64_t projects = 0;
        if (std::strcmp(argv[k], "--pnpm-home") == 0) {
            pnpmLayout = true;
        } else if (std::strcmp(argv[k], "--copies") == 0) {
            layout.copies = true;
        } else if (std::strcmp(argv[k], "--store") == 0) {
            if (!number(k, layout.storeFiles)) return 2;
        } else if (std::strcmp(argv[k], "--projects") == 0) {
            if (!number(k, projects) || projects < 6 || projects > 100000) return 2;
            layout.projects = static_cast<int>(projects);
        } else if (std::strcmp(argv[k], "--pnpm") == 0) {
            pnpm = true;
        } else if (std::strcmp(argv[k], "--files") == 0 && k + 1 < argc) {
            std::string_view value = argv[++k];
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), target);
            if (ec != std::errc() || end != value.data() + value.size() || target < 1) return 2;
        } else {
            std::fprintf(stderr,
                         "usage: make_scan_tree DIR [--files N] [--pnpm] | --pnpm-home [--store N] "
                         "[--projects M] [--copies]\n");
            return 2;
        }
    }
    for (size_t i = 0; i < sizeof payload; ++i) payload[i] = static_cast<char>('a' + i % 26);
    if (::mkdir(argv[1], 0755) != 0 && errno != EEXIST) fail(argv[1]);
    int top = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0) fail(argv[1]);
    int home = makeDir(top, "home");
    if (pnpmLayout) {
        pnpmHome(home, layout);
        ::close(home);
        ::close(top);
        std::printf("make_scan_tree: %lld names in %s/home\n", static_cast<long long>(files), argv[1]);
        return 0;
    }
    extras(home);
    if (pnpm) {
        int folder = home;
        for (const char* name : {".local", "share", "pnpm", "store", "v3", "files"}) {
            int next = makeDir(folder, name);
            if (folder != home) ::close(folder);
            folder = next;
        }
        store = makeDir(folder, "node_modules");
        ::close(folder);
        for (int k = 0; k < 300; ++k) package(store, "pkg" + std::to_string(k), 0);
    }
    int projects = makeDir(home, "Projects");
    for (int index = 0; files < target; ++index) project(projects, index);
    ::close(projects);
    ::close(home);
    ::close(top);
    std::printf("make_scan_tree: %lld files in %s/home\n", static_cast<long long>(files), argv[1]);
    return 0;
}
