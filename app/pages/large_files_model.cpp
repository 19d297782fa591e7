/*
 * Turns the large files of a report into the rows, totals and sentences of the page, with free
 * functions that keep no state between calls. The usual path runs through visibleLargeFiles, then
 * largeFileRows for the table and largeFileKinds for the Kind menu, then pickedFiles for the part
 * of a selection that the rows show. movableFiles and firstRefusal split picked files by one test,
 * largeFileRefusal, so a menu, a bar and the confirmation agree on what may move. Selections and
 * menu targets are sets of exact path strings, so they stay valid when the rows are sorted or
 * filtered anew.
 */
#include "pages/large_files_model.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "actions/trash_service.h"
#include "analysis/analysis.h"
#include "notify/format.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "tools/duplicate_finder.h"
#include "views/trash_confirmation.h"

namespace corvalen {

namespace {

// The count goes in through countText; %1 is still in the text it returns and is filled with the
// size by arg, so a translation must keep both marks.
const char* const kSubtitle = QT_TRANSLATE_N_NOOP("Corvalen", "%lld files over 100 MB · %1");
const char* const kSelected = QT_TRANSLATE_N_NOOP("Corvalen", "%lld selected · %1");
const char* const kConfirmTitle = QT_TRANSLATE_N_NOOP("Corvalen", "Move %lld files (%1) to the Trash?");
const char* const kMoveFiles = QT_TRANSLATE_N_NOOP("Corvalen", "Move %lld files to Trash…");
const char* const kLinkedStay = QT_TRANSLATE_N_NOOP(
    "Corvalen",
    "%lld of these have other hard links elsewhere: their space comes back only when those go too.");

// The age labels, for lupdate (the table above holds the same texts).
[[maybe_unused]] const char* const kAgeLabels[] = {
    QT_TRANSLATE_NOOP("Corvalen", "Any age"),
    QT_TRANSLATE_NOOP("Corvalen", "6 mo+"),
    QT_TRANSLATE_NOOP("Corvalen", "1 yr+"),
    QT_TRANSLATE_NOOP("Corvalen", "2 yr+"),
};

// -1, 0 or 1 for one step; the direction turns the answer.
int compareBy(const LargeFile& a, const LargeFile& b, LargeFileKey key) {
    switch (key) {
        case LargeFileKey::path: {
            // Byte order of UTF-8 is code-point order: case-sensitive, no locale.
            const int c = a.path.compare(b.path);
            // std::string::compare promises only a sign, not a size, so the result is brought to
            // -1, 0 or 1 like the other keys.
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case LargeFileKey::modified:
            return a.modified < b.modified ? -1 : (a.modified > b.modified ? 1 : 0);
        case LargeFileKey::size:
            return a.size < b.size ? -1 : (a.size > b.size ? 1 : 0);
    }
    // Reached only with a value outside the enum: 0 means a tie, and the next sort step decides.
    return 0;
}

}  // namespace

LargeFileSort defaultLargeFileSort() {
    // With this single step, files of equal size stay in the order they came in, as the sort is
    // stable.
    return {{LargeFileKey::size, true}};
}

// From the default {size reversed}, a click on path gives {path, size reversed}, a second click on
// path gives {path reversed, size reversed}, and a click on size then gives {size, path reversed}.
LargeFileSort sortAfterClick(const LargeFileSort& sort, LargeFileKey key) {
    LargeFileOrder first{key, false};
    if (!sort.empty() && sort.front().key == key) first.reverse = !sort.front().reverse;
    LargeFileSort next{first};
    // The key's old step is dropped because it now stands in front; kept, it could never decide
    // anything, and the list would grow with each click.
    for (const LargeFileOrder& order : sort)
        if (order.key != key) next.push_back(order);
    return next;
}

// Only the exact day counts of the table pass: 182 does, 183 does not.
bool isAgeChoice(int days) {
    return std::any_of(kAgeChoices.begin(), kAgeChoices.end(),
                       [days](const AgeChoice& choice) { return choice.days == days; });
}

FileKind largeFileKind(std::string_view path) {
    if (std::optional<FileKind> forced = fileKindOverride(path)) return *forced;
    return fileKindOf(path);
}

std::vector<LargeFile> visibleLargeFiles(std::span<const LargeFile> files, const HiddenPaths& hidden) {
    std::vector<LargeFile> visible;
    visible.reserve(files.size());
    for (const LargeFile& file : files)
        if (!hidden.contains(file.path)) visible.push_back(file);
    return visible;
}

std::vector<LargeFile> largeFileRows(std::span<const LargeFile> visible, const LargeFilesFilter& filter,
                                     double now) {
    // Floor comes before the conversion so that times before 1970 round down too: -0.5 becomes -1,
    // where a plain cast would give 0.
    const int64_t wholeNow = clampedInt64(std::floor(now));
    // For 182 days the cutoff lies 182 × 86,400 = 15,724,800 seconds back: with now at
    // 1,700,000,000 it is 1,684,275,200.
    const int64_t cutoff =
        subtractingSaturated(wholeNow, multipliedSaturated(filter.minAgeDays, kSecondsPerDay));
    const QString query = filter.search.toLower();
    std::vector<LargeFile> rows;
    rows.reserve(visible.size());
    for (const LargeFile& file : visible) {
        // A file modified exactly at the cutoff is left out. The test for 0 is needed because "any
        // age" would otherwise put the cutoff at now and drop files dated this second or in the
        // future.
        if (filter.minAgeDays != 0 && !(file.modified < cutoff)) continue;
        // The whole path is searched, so the name of a folder finds the files in it; both sides
        // are lower-cased, so case does not matter.
        if (!query.isEmpty() && !QString::fromStdString(file.path).toLower().contains(query)) continue;
        if (filter.kind && largeFileKind(file.path) != *filter.kind) continue;
        rows.push_back(file);
    }
    sortLargeFiles(rows, filter.sort);
    return rows;
}

void sortLargeFiles(std::vector<LargeFile>& files, const LargeFileSort& sort) {
    std::stable_sort(files.begin(), files.end(), [&sort](const LargeFile& a, const LargeFile& b) {
        for (const LargeFileOrder& order : sort) {
            const int c = compareBy(a, b, order.key);
            // The direction swaps the comparison instead of negating the result: equal files must
            // give false both ways, or std::stable_sort would get an invalid order.
            if (c != 0) return order.reverse ? c > 0 : c < 0;
        }
        // Equal under each step, or no steps at all: neither file goes first, which keeps their
        // incoming order.
        return false;
    });
}

std::vector<KindTotal> largeFileKinds(std::span<const LargeFile> visible) {
    std::map<FileKind, int64_t> totals;
    for (const LargeFile& file : visible) {
        // operator[] starts a kind at 0 the first time it is met, and the reference lets the next
        // line update the entry in place.
        int64_t& total = totals[largeFileKind(file.path)];
        total = addingSaturated(total, file.size);
    }
    std::vector<KindTotal> kinds;
    for (const auto& [kind, total] : totals) kinds.push_back({kind, total});
    // The map gave the kinds' own order; a stable sort keeps it for equal totals.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const KindTotal& a, const KindTotal& b) { return a.total > b.total; });
    return kinds;
}

// A path without a row, such as a selected file that a filter hides, is passed over silently, so
// the result can be shorter than `paths`.
std::vector<LargeFile> pickedFiles(std::span<const LargeFile> rows, const std::set<std::string>& paths) {
    std::vector<LargeFile> picked;
    if (paths.empty()) return picked;
    for (const LargeFile& file : rows)
        if (paths.contains(file.path)) picked.push_back(file);
    return picked;
}

FileFigures figuresOf(std::span<const LargeFile> files) {
    return {static_cast<int64_t>(files.size()),
            saturatedSum(files, [](const LargeFile& f) { return f.size; })};
}

QString largeFilesSubtitle(const FileFigures& rows) {
    return countText(kSubtitle, rows.count).arg(bytes(rows.bytes));
}

QString largeFilesSelectionText(const FileFigures& picked) {
    return countText(kSelected, picked.count).arg(bytes(picked.bytes));
}

QString kindLabel(FileKind kind) {
    return kitText(label(kind));
}

QString sortedColumnName(const QString& title, bool sorted, bool reverse) {
    if (!sorted) return title;
    //: A column header as a screen reader reads it: the column sorts the table, largest, newest or last first
    return reverse ? Corvalen::tr("%1, sorted descending").arg(title)
                   //: The column sorts the table, smallest, oldest or first first
                   : Corvalen::tr("%1, sorted ascending").arg(title);
}

QString kindMenuText(const KindTotal& kind) {
    return Corvalen::tr("%1 · %2").arg(kindLabel(kind.kind), bytes(kind.total));
}

// The two figures can cover different files: of two files where one has another link elsewhere,
// the title counts 2 but gives only the size of the other.
QString largeFilesConfirmTitle(std::span<const LargeFile> confirming) {
    // What the move frees: a file whose other links stay keeps its space.
    return countText(kConfirmTitle, static_cast<qint64>(confirming.size()))
        .arg(bytes(largeFilesFreed(confirming)));
}

namespace {

// The owner of `path` by `rules`, the home's bucket rules.
LargeFileOwner ownerBy(const std::vector<Analysis::BucketRule>& rules, std::string_view path,
                       std::string_view home) {
    // The deepest store the path lies in decides, as the Overview's categories do.
    std::string_view key;
    std::size_t longest = 0;
    for (const Analysis::BucketRule& rule : rules) {
        // With rules for /Users/a and /Users/a/Downloads, a file in Downloads takes the longer
        // one's key in whatever order the rules come. Among prefixes of equal length the later
        // rule wins, and >= also lets an empty prefix count.
        if (isSameOrInside(path, rule.prefix) && rule.prefix.size() >= longest) {
            longest = rule.prefix.size();
            key = rule.key;
        }
    }
    // A path that no rule holds leaves the key empty and falls through to the last return, as an
    // app's file.
    if (key == "ai") return LargeFileOwner::aiModels;
    if (key == "pkg" || key == "caches") return LargeFileOwner::caches;
    if (key == "vms") return LargeFileOwner::machines;
    // These places can hold app data as well as documents, so the key alone does not settle it and
    // each path is tested.
    if (key == "docs" || key == "downloads" || key == "media" || key == "projects" || key == "home")
        return DuplicateFinder::isUserFile(path, home) ? LargeFileOwner::you : LargeFileOwner::apps;
    return LargeFileOwner::apps;
}

}  // namespace

LargeFileOwner largeFileOwner(std::string_view path, std::string_view home) {
    if (home.empty()) return LargeFileOwner::you;
    // The rules are built anew for each call; for a list of files, largeFilesOwnerText builds them
    // once and shares them.
    return ownerBy(Analysis(std::string(home)).bucketRules(), path, home);
}

QString largeFilesOwnerText(std::span<const LargeFile> confirming, std::string_view home) {
    // A set, because only the number of different owners matters: ten cache files give one owner
    // and so the cache sentence.
    std::set<LargeFileOwner> owners;
    if (home.empty()) {
        if (!confirming.empty()) owners.insert(LargeFileOwner::you);
    } else {
        const std::vector<Analysis::BucketRule> rules = Analysis(std::string(home)).bucketRules();
        for (const LargeFile& file : confirming) owners.insert(ownerBy(rules, file.path, home));
    }
    if (owners.size() > 1) {
        // Caches together with machines, for example, get the same sentence as apps alone, since
        // none of them is the user's own.
        return owners.contains(LargeFileOwner::you)
                   ? Corvalen::tr("Some of these are your own files; the others are kept by apps and tools.")
                   : Corvalen::tr("These are kept by apps and tools, not files you made.");
    }
    // An empty list has no owner and is worded as the user's own files; the test also keeps
    // begin() from being read on an empty set.
    switch (owners.empty() ? LargeFileOwner::you : *owners.begin()) {
        case LargeFileOwner::you:
            return Corvalen::tr("These are your own files.");
        case LargeFileOwner::aiModels:
            return Corvalen::tr(
                "These belong to AI models: the app that uses them has to download them again.");
        case LargeFileOwner::caches:
            return Corvalen::tr(
                "These are caches and downloads: the tools that made them make them again when "
                "they need them.");
        case LargeFileOwner::machines:
            return Corvalen::tr(
                "These hold the data of containers or virtual machines: what uses them stops "
                "working.");
        case LargeFileOwner::apps:
            return Corvalen::tr("These are kept by apps and tools, not files you made.");
    }
    return {};
}

QString largeFilesConfirmMessage(std::span<const LargeFile> confirming, std::string_view home, bool spoken) {
    // Put together as it is, not looked up: the names are the user's own.
    QStringList names;
    for (const LargeFile& file : confirming)
        names << (spoken ? spokenLastComponent(file.path) : largeFileName(file.path));
    QString message = TrashConfirmation::listing(names);
    // The paragraph on links appears only when at least one file keeps its space, so the message
    // never says that zero files do.
    if (const auto linked = static_cast<qint64>(largeFilesKeptByLinks(confirming)); linked > 0)
        message += QStringLiteral("\n\n") + countText(kLinkedStay, linked);
    message += QStringLiteral("\n\n") + largeFilesOwnerText(confirming, home) + QLatin1Char(' ') +
               Corvalen::tr("You can undo this in Cleanup › Recently moved to Trash.");
    return message;
}

QString largeFileName(std::string_view path) {
    return lastPathComponent(path);
}

QString largeFileFolder(std::string_view path, std::string_view home) {
    return QString::fromStdString(Format::shortPath(parentPath(path), home));
}

std::set<std::string> menuTarget(const std::string& clicked, const std::set<std::string>& selection) {
    // A menu opened on an unselected row acts on that row alone and leaves the selection as it is.
    if (selection.contains(clicked)) return selection;
    return {clicked};
}

QString menuMoveTitle(std::size_t picked) {
    if (picked == 0) return {};
    if (picked == 1) return Corvalen::tr("Move to Trash…");
    return countText(kMoveFiles, static_cast<qint64>(picked));
}

std::optional<QString> largeFileRefusal(std::string_view path, std::string_view home) {
    if (!home.empty() && TrashService::outsideHome(path, home))
        return Corvalen::tr("Outside your home folder — Corvalen moves only files inside it");
    return std::nullopt;
}

std::vector<LargeFile> movableFiles(std::span<const LargeFile> files, std::string_view home) {
    std::vector<LargeFile> movable;
    for (const LargeFile& file : files)
        if (!largeFileRefusal(file.path, home)) movable.push_back(file);
    return movable;
}

QString firstRefusal(std::span<const LargeFile> files, std::string_view home) {
    for (const LargeFile& file : files)
        if (std::optional<QString> refusal = largeFileRefusal(file.path, home)) return *refusal;
    return {};
}

LargeFileMenu largeFileMenu(std::span<const LargeFile> rows, const std::set<std::string>& target,
                            std::string_view home) {
    // `single` depends on the target only, so a file that may not move still gets its single-file
    // entries. The refusal is filled only when nothing may move: with three picked and one outside
    // the home, the title counts 2 and the refusal stays empty.
    LargeFileMenu menu;
    if (target.size() == 1) menu.single = *target.begin();
    const std::vector<LargeFile> picked = pickedFiles(rows, target);
    menu.picked = movableFiles(picked, home);
    menu.moveTitle = menuMoveTitle(menu.picked.size());
    if (menu.picked.empty()) menu.refusal = firstRefusal(picked, home);
    return menu;
}

// Unlike the menu, the bar gives a refusal as soon as one picked file may not move, even with
// canMove true. The figure counts the picked files whether or not they may move.
SelectionBar selectionBar(std::span<const LargeFile> picked, std::string_view home) {
    SelectionBar bar;
    bar.figure = largeFilesSelectionText(figuresOf(picked));
    if (picked.size() == 1) bar.single = picked.front().path;
    bar.canMove = !movableFiles(picked, home).empty();
    bar.refusal = firstRefusal(picked, home);
    return bar;
}

SpaceAction spaceAction(std::span<const LargeFile> picked, bool previewShown) {
    SpaceAction action;
    if (picked.empty()) return action;
    action.handled = true;
    // A shown preview takes precedence, so closes and opens are never both set. If the file is
    // gone from disk neither is, yet handled stays true and the key goes no further.
    if (previewShown) {
        action.closes = true;
    } else if (isOnDisk(picked.front().path)) {
        action.opens = picked.front().path;
    }
    return action;
}

}  // namespace corvalen
