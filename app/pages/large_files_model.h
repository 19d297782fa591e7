// The rules of the Large Files page, without a view: which of the report's large files it lists and in
// what order, the kind of each file, the kinds behind the Kind menu with their totals, the figures and
// texts of the subtitle, the selection bar and the confirmation, and what the context menu offers. Pure
// functions over engine values; any thread, except where a text is looked up (the translators installed
// at start apply).
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/hidden_paths.h"
#include "model/file_kind.h"
#include "model/report_rows.h"
#include "views/file_paths.h"

namespace corvalen {

// The keys the table sorts by, and one sort step: a key and its direction.
enum class LargeFileKey { path, modified, size };

struct LargeFileOrder {
    LargeFileKey key = LargeFileKey::size;
    bool reverse = false;
    bool operator==(const LargeFileOrder&) const = default;
};

// The steps in order: a later one decides only between files the earlier ones find equal.
using LargeFileSort = std::vector<LargeFileOrder>;

// Largest file first.
LargeFileSort defaultLargeFileSort();

// The sort after a click on the header of `key`: the key's step comes first; a click on the key that is
// already first turns its direction, a key that was not first starts forward. The other steps keep their
// order behind it, so they still decide ties.
LargeFileSort sortAfterClick(const LargeFileSort& sort, LargeFileKey key);

// The age choices of the Age control: days and their labels (keys of the main table).
struct AgeChoice {
    int days;
    const char* label;
};
inline constexpr std::array<AgeChoice, 4> kAgeChoices = {{
    {0, "Any age"},
    {182, "6 mo+"},
    {365, "1 yr+"},
    {730, "2 yr+"},
}};
bool isAgeChoice(int days);

inline constexpr int64_t kSecondsPerDay = 86'400;

// The kind of a file by its whole path: what a folder of the path forces, else what the text after the
// last "." anywhere in the path gives.
FileKind largeFileKind(std::string_view path);

// What narrows and orders the rows.
struct LargeFilesFilter {
    int minAgeDays = 0;  // 0: any age
    QString search;      // as typed; matched lower-cased, nothing trimmed
    std::optional<FileKind> kind;
    LargeFileSort sort = defaultLargeFileSort();
};

// The report's files that are neither kept nor at or under a path moved to the Trash, in report order.
std::vector<LargeFile> visibleLargeFiles(std::span<const LargeFile> files, const HiddenPaths& hidden);

// The visible files that pass the age, search and kind filters, stably sorted. `now` is seconds since
// 1970; its fraction is dropped.
std::vector<LargeFile> largeFileRows(std::span<const LargeFile> visible, const LargeFilesFilter& filter,
                                     double now);

// Stable: files equal under every step keep their order.
void sortLargeFiles(std::vector<LargeFile>& files, const LargeFileSort& sort);

// One kind of the visible files and the saturating total of their sizes.
struct KindTotal {
    FileKind kind = FileKind::other;
    int64_t total = 0;
    bool operator==(const KindTotal&) const = default;
};
// Every kind present among the visible files (no other filter applies), largest total first; equal totals
// in the kinds' own order.
std::vector<KindTotal> largeFileKinds(std::span<const LargeFile> visible);

// The rows whose path is in `paths`, in row order.
std::vector<LargeFile> pickedFiles(std::span<const LargeFile> rows, const std::set<std::string>& paths);

// A number of files and the saturating sum of their sizes.
struct FileFigures {
    int64_t count = 0;
    int64_t bytes = 0;
    bool operator==(const FileFigures&) const = default;
};
FileFigures figuresOf(std::span<const LargeFile> files);

// "45 files over 100 MB · 27.3 GB" of the rows.
QString largeFilesSubtitle(const FileFigures& rows);
// "2 selected · 3.10 GB" of the picked files.
QString largeFilesSelectionText(const FileFigures& picked);
// "Videos · 1.64 GB": a kind's label (through the Kit table) and total, as the Kind menu lists it.
QString kindMenuText(const KindTotal& kind);
// The Kit table's label of a kind.
QString kindLabel(FileKind kind);

// The confirmation: "Move 5 files (7.2 GB) to the Trash?" with what the move frees (largeFilesFreed: a file
// whose other hard links stay frees nothing), and the names of the first four files, the number of the
// others, how many keep their space through other links, whose the files are (largeFilesOwnerText) and the
// reminder that Undo exists; `spoken`: the names as a screen reader reads them (spokenName).
QString largeFilesConfirmTitle(std::span<const LargeFile> confirming);
QString largeFilesConfirmMessage(std::span<const LargeFile> confirming, std::string_view home = {},
                                 bool spoken = false);

// Whose a file under `home` is, for the confirmation's words: the user's own documents, or what a tool keeps
// (AI model stores, caches and package stores, containers and virtual machines, any other app's data).
// Without a home, every file is the user's own.
enum class LargeFileOwner { you, aiModels, caches, machines, apps };
LargeFileOwner largeFileOwner(std::string_view path, std::string_view home);
// The confirmation's sentence on whose the files are: one owner's words, or a mixed one.
QString largeFilesOwnerText(std::span<const LargeFile> confirming, std::string_view home);

// A column header as a screen reader reads it: the title, and when the table is sorted by the column, which
// way ("Size, sorted descending").
QString sortedColumnName(const QString& title, bool sorted, bool reverse);

// The last component of a path, and the short text of its folder ("~/Movies").
QString largeFileName(std::string_view path);
QString largeFileFolder(std::string_view path, std::string_view home);

// The paths a context menu opened on a row acts on: the selection when the row is selected, else the row.
std::set<std::string> menuTarget(const std::string& clicked, const std::set<std::string>& selection);

// Why Corvalen will not move a large file to the Trash, or nothing when it may: the Trash guard takes only
// what lies in the home folder (`home` empty: no such limit). Pure.
std::optional<QString> largeFileRefusal(std::string_view path, std::string_view home);
// The files that may move, in order.
std::vector<LargeFile> movableFiles(std::span<const LargeFile> files, std::string_view home);
// The reason of the first file that may not move, or "".
QString firstRefusal(std::span<const LargeFile> files, std::string_view home);

// What the context menu shows for its target: the single-file entries (Quick Look, Reveal, Show on Disk
// Map, Copy path) only for a target of one path, and Move to Trash for the picked files of the target that
// may move; when none may, why.
struct LargeFileMenu {
    std::optional<std::string> single;  // the one path, when the target holds exactly one
    std::vector<LargeFile> picked;      // the target's files among the rows that may move, in row order
    QString moveTitle;                  // "" when none is picked that may move
    QString refusal;                    // why the picked files stay, when none may move; else ""
};
LargeFileMenu largeFileMenu(std::span<const LargeFile> rows, const std::set<std::string>& target,
                            std::string_view home = {});
// "Move to Trash…" for one file, "Move 3 files to Trash…" for more, "" for none.
QString menuMoveTitle(std::size_t picked);

// What the selection bar shows: the figure, and Quick Look and Reveal only for exactly one picked file.
struct SelectionBar {
    QString figure;
    std::optional<std::string> single;
    bool canMove = false;  // something is picked that may move
    QString refusal;       // why a picked file stays, when one may not move
};
SelectionBar selectionBar(std::span<const LargeFile> picked, std::string_view home = {});

// What Space does with the picked files of the selection and the preview that is shown.
struct SpaceAction {
    bool handled = false;              // false: nothing picked, the key goes on
    bool closes = false;               // a preview is shown: it closes
    std::optional<std::string> opens;  // else the first picked file in row order, when it is on disk
    bool operator==(const SpaceAction&) const = default;
};
SpaceAction spaceAction(std::span<const LargeFile> picked, bool previewShown);

}  // namespace corvalen
