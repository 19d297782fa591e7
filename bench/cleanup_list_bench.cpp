// cleanup_list_bench: how long the Cleanup page takes to show 5,000 suggestions again after a change of
// sort, filter or search: the visible list filtered and sorted, grouped by category with de-nested totals,
// the chips' marks, and the page's flat list model rebuilt from the groups (the rows' texts are made when a
// view asks, so they are not part of it). A new digest also takes the source lists in (lower-cased titles
// and paths, the chips' totals, and on the first name sort the titles' collation keys), timed on its own.
// Target, on one core: every re-filter and re-sort within 10 ms.
// Run: `taskset -c 2 build/bench/cleanup_list_bench`.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "pages/cleanup_chips.h"
#include "pages/cleanup_list.h"
#include "pages/cleanup_rows.h"

using namespace corvalen;

namespace {

constexpr int kSuggestions = 5000;
constexpr int64_t kNow = 1'749'722'400;

// Suggestions as a developer's disk yields them: every category, project folders with items inside other
// items, titles with numbers, sizes and dates spread wide.
std::vector<CleanupItem> suggestions() {
    static const char* const kWords[] = {"node_modules", "DerivedData", "cache", "build", "target",  ".venv",
                                         "Simulator",    "model",       "logs",  "dist",  "worktree"};
    std::mt19937_64 random(42);
    std::vector<CleanupItem> items;
    items.reserve(kSuggestions);
    const auto categories = allCases<CleanupCategory>();
    for (int i = 0; i < kSuggestions; ++i) {
        CleanupItem item;
        const char* word = kWords[random() % std::size(kWords)];
        const int project = static_cast<int>(random() % 800);
        item.path = "/home/dev/code/project-" + std::to_string(project) + "/" + word;
        if (i % 7 == 0)
            item.path += "/nested-" + std::to_string(i);
        else
            item.path += "-" + std::to_string(i);
        item.title = std::string(word) + " of project " + std::to_string(project);
        item.category = categories[random() % categories.size()];
        item.safety = random() % 3 == 0 ? Safety::review : Safety::safe;
        item.size = static_cast<int64_t>(random() % 20'000'000'000ULL);
        item.detail = "Rebuilt by the tools of the project when it is needed again.";
        if (random() % 2) item.lastUsed = kNow - static_cast<int64_t>(random() % 40'000'000);
        if (random() % 3) item.modified = kNow - static_cast<int64_t>(random() % 40'000'000);
        item.trashable = random() % 10 != 0;
        if (!item.trashable) item.command = "tool clean " + item.path;
        if (random() % 4 == 0) item.project = "/home/dev/code/project-" + std::to_string(project);
        items.push_back(std::move(item));
    }
    return items;
}

struct Page {
    std::shared_ptr<const CleanupSource> source = std::make_shared<const CleanupSource>(suggestions());
    std::set<std::string> selection;
    std::set<std::string> keep;
    std::set<std::string> recommended;
    CleanupRows rows;
    CleanupChips chips;

    Page() {
        for (size_t i = 0; i < source->items().size(); i += 9) selection.insert(source->items()[i].path);
        rows.setContext({"/home/dev", double(kNow), &selection, &keep, &recommended, {}});
        // The first name sort of a list makes its collation keys; a re-sort uses them.
        CleanupFilter warm;
        warm.sort = CleanupSort::name;
        source->visible(warm);
    }

    // What the page does on a change of sort, filter or search.
    void show(const CleanupFilter& filter) {
        CleanupRows::Content content;
        content.source = source;
        content.groups = cleanupGroups(source->visible(filter));
        rows.reset(std::move(content));
        chips.reset(source->chipTotals(), filter.category);
    }
};

void BM_Resort(benchmark::State& state) {
    Page page;
    CleanupFilter filter;
    filter.sort = static_cast<CleanupSort>(state.range(0));
    for (auto _ : state) {
        page.show(filter);
        benchmark::DoNotOptimize(page.rows.rowCount());
    }
    state.SetLabel(std::string(rawValue(filter.sort)));
    state.counters["rows"] = page.rows.rowCount();
}
BENCHMARK(BM_Resort)
    ->Arg(int(CleanupSort::size))
    ->Arg(int(CleanupSort::name))
    ->Arg(int(CleanupSort::age))
    ->Unit(benchmark::kMillisecond);

// Each keystroke of a search, and a filter by safety and category.
void BM_Refilter(benchmark::State& state) {
    Page page;
    const QString typed = QStringLiteral("node_modules of project 12");
    int length = 0;
    for (auto _ : state) {
        length = length % static_cast<int>(typed.size()) + 1;
        CleanupFilter filter;
        filter.search = typed.left(length);
        page.show(filter);
        benchmark::DoNotOptimize(page.rows.rowCount());
    }
}
BENCHMARK(BM_Refilter)->Unit(benchmark::kMillisecond);

void BM_FilterBySafetyAndCategory(benchmark::State& state) {
    Page page;
    int turn = 0;
    for (auto _ : state) {
        CleanupFilter filter;
        filter.safety = turn % 2 ? Safety::safe : Safety::review;
        filter.category = turn % 3 ? std::optional(CleanupCategory::javascript) : std::nullopt;
        filter.sort = CleanupSort::name;
        ++turn;
        page.show(filter);
        benchmark::DoNotOptimize(page.rows.rowCount());
    }
}
BENCHMARK(BM_FilterBySafetyAndCategory)->Unit(benchmark::kMillisecond);

// A new digest: the source list taken in and sorted by name for the first time.
void BM_NewDigestSortedByName(benchmark::State& state) {
    const std::vector<CleanupItem> items = suggestions();
    CleanupFilter filter;
    filter.sort = CleanupSort::name;
    for (auto _ : state) {
        const CleanupSource source(items);
        benchmark::DoNotOptimize(source.visible(filter).size());
    }
}
BENCHMARK(BM_NewDigestSortedByName)->Unit(benchmark::kMillisecond);

}  // namespace
