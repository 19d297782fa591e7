/*
 * Searches for identical files and prints the sets as text or JSON. The command-line values become
 * the JSON arguments that DuplicateSearch takes, along with a cancel token, a progress callback
 * and a function that supplies the saved report. Results go to stdout while progress and errors go
 * to stderr, so piped output holds only the result. Both share the terminal, so runDuplicates
 * clears the progress line before it prints a result or an error.
 */
#include "duplicates_command.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "agent/agent_text.h"
#include "agent_commands.h"
#include "exit_codes.h"
#include "notify/format.h"
#include "platform/heap_pages.h"
#include "platform/home.h"
#include "platform/linux_wording.h"
#include "scan_command.h"
#include "terminal.h"
#include "whole_number.h"

namespace corvalen::cli {

namespace {

// The saved report of another home, or none at all: the search needs a scan first.
class NoUsableReport : public Error {
  public:
    explicit NoUsableReport(const std::string& message) : Error(message, 0) {}
};

// One line on a terminal, rewritten at most ten times a second: files listed, then the share hashed.
class DuplicateProgressLine {
  public:
    // Progress is meant for a terminal only; in a log or a pipe the control sequences would pile
    // up.
    DuplicateProgressLine() : enabled_(isatty(STDERR_FILENO) == 1) {}
    ~DuplicateProgressLine() { clear(); }

    bool enabled() const { return enabled_; }

    void show(const DuplicateProgress& progress) {
        const auto now = std::chrono::steady_clock::now();
        // The first call draws at once, later ones within 100 ms of the last drawing are dropped,
        // and a fraction of 1.0 gets through so that the end is not lost. Calls at 0, 40 and 120
        // ms draw the first and the third.
        if (shown_ && now - lastShown_ < std::chrono::milliseconds(100) && progress.fraction() < 1.0) return;
        lastShown_ = now;
        std::string line =
            progress.listedFiles
                ? "Listing " + std::to_string(*progress.listedFiles) + " files"
                : "Comparing " + std::to_string(static_cast<int>(progress.fraction() * 100.0)) + "%";
        // The carriage return goes back to the start of the row and the escape sequence erases to
        // its end, so a shorter text leaves nothing of a longer one.
        std::fprintf(stderr, "\r\033[K%s", line.c_str());
        std::fflush(stderr);
        shown_ = true;
    }

    // A second call writes nothing, as shown_ is false by then; the destructor can therefore
    // repeat a clear that runDuplicates has already made.
    void clear() {
        if (!shown_) return;
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        shown_ = false;
    }

  private:
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point lastShown_{};
};

}  // namespace

// The needs calls form a chain: --min-size requires --folder, which requires --duplicates. A
// missing link is a parse error, which main turns into the usage status.
void addDuplicateOptions(CLI::App& app, DuplicateOptions& duplicates) {
    CLI::Option* requested =
        app.add_flag("--duplicates", duplicates.requested,
                     "Find identical files: in --folder DIR, or else among the large files of the last scan");
    app.add_flag("--full", duplicates.full,
                 "With --duplicates, compare whole files instead of samples of large ones")
        ->needs(requested);
    CLI::Option* folder = app.add_option("--folder", duplicates.folder,
                                         "With --duplicates, the folder to search (inside your home)")
                              ->type_name("DIR")
                              ->needs(requested);
    app.add_option("--min-size", duplicates.minSizeMB,
                   "With --folder, the smallest file to compare in MB (default 5)")
        ->type_name("MB")
        ->check(wholeNumberFrom(DuplicateSearch::kLeastMinimumMB, DuplicateSearch::kMostMinimumMB))
        ->needs(folder);
}

std::string duplicatesText(const DuplicateSearch::Result& result, const std::string& home) {
    std::ostringstream out;
    // The total is read from the JSON form, so both outputs give the same figure.
    const Json summary = DuplicateSearch::resultJSON(result);
    if (result.groups.empty()) {
        out << "No identical files found.\n";
    } else {
        out << result.groups.size() << (result.groups.size() == 1 ? " set" : " sets")
            << " of identical files; " << Format::bytes(summary["reclaimable_bytes"].get<int64_t>())
            << " could be freed.\n";
    }
    if (result.truncated) out << DuplicateSearch::kTruncatedNote << "\n";
    for (const auto& group : result.groups) {
        out << "\n"
            << Format::bytes(group.reclaimable()) << " in " << group.files.size() << " copies of "
            << Format::bytes(group.size) << (group.verified ? "" : " (matched by samples)") << "\n";
        for (const auto& file : group.files) {
            out << "  " << printableName(Format::shortPath(file.path, home));
            // A copy no move can take is not counted in what could be freed: say why it stays.
            if (file.unmovable) out << "  (stays: " << platform::wording(*file.unmovable) << ")";
            out << "\n";
        }
    }
    return out.str();
}

int runDuplicates(const Options& options, const DuplicateOptions& duplicates) {
    // Before the search's threads start: a repeated search is mostly first touches of fresh memory.
    platform::useLargeHeapPages();
    const Store store = storeFor(options);
    const std::string home = platform::homeDirectory();
    Json arguments = Json::object();
    // The tool reads its texts as an assistant sends them: the bytes of the argument go in escaped.
    if (duplicates.folder) arguments["folder"] = AgentText::escaped(*duplicates.folder);
    if (duplicates.minSizeMB) arguments["min_size_mb"] = *duplicates.minSizeMB;

    // The token is declared before the objects that refer to it and so outlives them, since locals
    // are destroyed in reverse order.
    CancelToken cancel;
    InterruptCancels interrupts(cancel);
    DuplicateProgressLine line;
    DuplicateSearch::Options search;
    search.fullHash = duplicates.full;
    search.cancel = &cancel;
    search.unmovable = DuplicateSearch::refusedBy(TrashService::standard(home, store));
    if (line.enabled()) search.progress = [&line](const DuplicateProgress& p) { line.show(p); };
    // Passed as a function, so the saved report is loaded only if the search asks for it. Its two
    // refusals have a type of their own to end with kExitNoReport rather than the general failure.
    const auto report = [&]() -> std::shared_ptr<const ScanReport> {
        auto saved = store.load<ScanReport>(Store::File::report);
        if (!saved)
            throw NoUsableReport("No saved report yet. Run corvalen to scan first, or give --folder DIR.");
        if (saved->home != home)
            throw NoUsableReport(
                "The saved report belongs to another home folder. Run corvalen to scan again.");
        return std::make_shared<const ScanReport>(std::move(*saved));
    };
    try {
        const auto result = DuplicateSearch::search(arguments, store, home, report, search);
        line.clear();
        // A cancelled search may return instead of throwing, so the token is checked before
        // printing; otherwise an incomplete result could pass for a full one.
        if (cancel.isCancelled()) {
            std::cerr << "corvalen: search cancelled\n";
            return kExitFailed;
        }
        if (options.json)
            std::cout << printedJSON(DuplicateSearch::resultJSON(result));
        else
            std::cout << duplicatesText(result, home);
        return kExitOk;
    } catch (const DuplicateSearch::FolderRefused& error) {
        // Handlers are tried from the top, so the two with statuses of their own, 64 and 3, stand
        // before the general one.
        line.clear();
        std::cerr << "corvalen: " << platform::wording(error.message()) << "\n";
        return kExitUsage;
    } catch (const NoUsableReport& error) {
        line.clear();
        std::cerr << "corvalen: " << error.what() << "\n";
        return kExitNoReport;
    } catch (const std::exception& error) {
        line.clear();
        std::cerr << "corvalen: " << error.what() << "\n";
        return kExitFailed;
    }
}

}  // namespace corvalen::cli
