/*
 * Turns the tools store's Docker report and the last scan into what the Docker page displays. The
 * functions in DockerPageRules make the decisions on plain values, and the page's property getters
 * pass the current report through them at each read instead of keeping a copy. The usage and disk
 * rows are the stored part: rebuild() refills them when the store's report changes, then emits the
 * one signal the report properties share. Without a report, rebuild() asks for a probe, and its
 * result comes back through that same store signal.
 */
#include "pages/docker_page.h"

#include <algorithm>

#include "app_model.h"
#include "notify/format.h"
#include "pages/overview_rows.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "tools/docker_probe.h"
#include "views/inline_markdown.h"

namespace corvalen {

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

QString statusRaw(DockerPageRules::Status status) {
    switch (status) {
        case DockerPageRules::Status::notInstalled:
            return QStringLiteral("notInstalled");
        case DockerPageRules::Status::notRunning:
            return QStringLiteral("notRunning");
        case DockerPageRules::Status::running:
            return QStringLiteral("running");
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Rules

namespace DockerPageRules {

// The missing command is tested first, so a report without one counts as not installed whatever
// its running flag says.
Status status(const DockerReport& report) {
    if (!report.cli) return Status::notInstalled;
    if (!report.running) return Status::notRunning;
    return Status::running;
}

StatusLook look(Status status) {
    switch (status) {
        case Status::notInstalled:
            // QT_TRANSLATE_NOOP only marks the text for extraction; statusHtml() and statusPlain()
            // translate it at the moment they are read.
            return {"questionmark.circle", "secondary",
                    QT_TRANSLATE_NOOP("Corvalen", "Docker isn't installed (no docker command found).")};
        case Status::notRunning:
            return {"pause.circle.fill", "orange",
                    QT_TRANSLATE_NOOP("Corvalen",
                                      "Docker isn't running — start Docker Desktop or `colima start` "
                                      "to see image and volume sizes.")};
        case Status::running:
            return {"checkmark.circle.fill", "green", QT_TRANSLATE_NOOP("Corvalen", "Docker is running.")};
    }
    return {"questionmark.circle", "secondary", ""};
}

int64_t allocatedTotal(const std::vector<DockerReport::VMDisk>& disks) {
    return saturatedSum(disks, [](const DockerReport::VMDisk& disk) { return disk.allocated; });
}

// With 3 GB in one folder and the other unreadable, the result is a value without a size, not 3
// GB: a partial sum would pass for the whole.
std::optional<NativeData> nativeData(const ScanReport& scan) {
    std::optional<NativeData> native;
    const std::string folders[] = {std::string(DockerProbe::nativeDataFolder),
                                   joinPath(scan.home, DockerProbe::rootlessDataFolder)};
    bool denied = false;
    for (const std::string& folder : folders) {
        // Only an absolute path is looked up; a relative one counts as not found.
        const DiskNode* node = folder.starts_with('/') ? scan.tree.node(folder) : nullptr;
        if (!node) continue;
        // Created for the first folder found, even an unreadable one, which keeps "found but not
        // measured" apart from "not found".
        if (!native) native = NativeData{0};
        if (node->kind == DiskNode::Kind::unreadable)
            denied = true;
        else
            native->size = addingSaturated(native->size.value_or(0), node->size);
    }
    // Dropped after the loop, not inside it: value_or(0) would start a new sum at the next
    // readable folder and bring a partial size back.
    if (native && denied) native->size.reset();
    return native;
}

namespace {

// Docker in a VM shows its disks; without one, a native Docker what its folders take.
bool showsNative(const DockerReport& report, const std::optional<NativeData>& native) {
    // This asks whether the folders were found, not whether they have a size; the callers show an
    // empty text when the size is missing.
    return !report.running && report.disks.empty() && native;
}

}  // namespace

// Takes the same branches in the same order as headerCaption(). Change both together, or a figure
// would stand beside the caption of another case.
QString headerValue(const std::optional<DockerReport>& report, const std::optional<NativeData>& native) {
    if (!report) return {};
    if (report->running) return bytes(report->reclaimable());
    if (showsNative(*report, native)) return native->size ? bytes(*native->size) : QString();
    return bytes(allocatedTotal(report->disks));
}

QString headerCaption(const std::optional<DockerReport>& report, const std::optional<NativeData>& native) {
    if (!report) return {};
    if (report->running) return Corvalen::tr("reclaimable");
    if (showsNative(*report, native))
        return native->size ? Corvalen::tr("in Docker's data folders") : QString();
    return Corvalen::tr("VM disks on your Mac");
}

// Sizes of 40 and 10 give a scale of 40 and shares of 1.0 and 0.25. The start at 1 covers a list
// that is empty or all zeros.
int64_t scale(const std::vector<DockerReport::Usage>& usage) {
    int64_t largest = 1;
    for (const DockerReport::Usage& row : usage) largest = std::max(largest, row.size);
    return largest;
}

double share(int64_t bytes, int64_t scale) {
    return static_cast<double>(bytes) / static_cast<double>(std::max<int64_t>(scale, 1));
}

// On a 200-point track a share of 0.25 gives 50 points, while 0.01 gives 2 and is raised to 4. No
// upper bound is applied here; the page's size shares stay at or below 1 because the scale is the
// largest size.
double sizeBarWidth(double track, double share) {
    return std::max(track * share, 4.0);
}

// Reclaimable bytes take no part in the scale, so their share could pass 1 and is cut at the
// track's width. The inner max keeps the bounds in order for a negative track, since std::clamp is
// undefined when the upper bound lies below the lower one.
double reclaimableBarWidth(double track, double share) {
    return std::clamp(track * share, 0.0, std::max(track, 0.0));
}

DiskFooter footer(const DockerReport::VMDisk& disk) {
    if (disk.shrinkCommand) return DiskFooter::shrinkCommand;
    // Only Docker Desktop trims its disk by itself; other runtimes' disks get no such claim.
    const std::string_view path = disk.path;
    // The added slash makes the match begin at a whole path component, so a longer name that
    // merely ends in the same text does not count.
    if (path.ends_with("/" + std::string(DockerProbe::dockerDesktopDisk)) ||
        path.ends_with("/" + std::string(DockerProbe::dockerDesktopLinuxDisk)))
        return DiskFooter::givesSpaceBack;
    return DiskFooter::none;
}

}  // namespace DockerPageRules

// ---------------------------------------------------------------------------------------------------------
// Page

DockerPage::DockerPage(QObject* parent)
    : ModelPage(parent),
      usage_(new OverviewRows({"type", "counts", "sizeText", "freeText", "sizeShare", "reclaimableShare"},
                              this)),
      disks_(new OverviewRows({"name", "path", "onDiskText", "upToText", "footer", "command", "spokenPath"},
                              this)),
      commands_(new OverviewRows({"title", "detail", "command"}, this)) {
    // The commands come from a fixed table, so they are filled in once here and no signal refills
    // them.
    std::vector<QVariantList> rows;
    for (const DockerProbe::CleanupCommand& row : DockerProbe::commands)
        rows.push_back({kitText(row.title), kitText(row.detail), utf8Text(row.command)});
    commands_->setRows(std::move(rows));
}

void DockerPage::attach(AppModel* model) {
    if (model) {
        // Connected before rebuild() runs below, because that call may request the very probe
        // whose answer arrives through this signal.
        watch(model->tools(), &ToolsStore::dockerChanged, this, &DockerPage::rebuild);
        // A new report's date: the store probes again for it.
        watch(model->scanner(), &ScanController::reportChanged, [this] { requestTool(Route::docker); });
    }
    rebuild();
}

OverviewRows* DockerPage::usage() const {
    return usage_;
}

OverviewRows* DockerPage::disks() const {
    return disks_;
}

QAbstractListModel* DockerPage::commands() const {
    return commands_;
}

const std::optional<DockerReport>& DockerPage::report() const {
    // The function returns a reference, so the case without a model needs an empty object that
    // outlives the call.
    static const std::optional<DockerReport> none;
    return model() ? model()->tools()->docker() : none;
}

bool DockerPage::hasReport() const {
    return report().has_value();
}

std::optional<DockerPageRules::NativeData> DockerPage::native() const {
    if (!model() || !model()->scanner()->report()) return std::nullopt;
    return DockerPageRules::nativeData(*model()->scanner()->report());
}

QString DockerPage::headerValue() const {
    return DockerPageRules::headerValue(report(), native());
}

QString DockerPage::headerCaption() const {
    return DockerPageRules::headerCaption(report(), native());
}

QString DockerPage::statusText() const {
    return report() ? statusRaw(DockerPageRules::status(*report())) : QString();
}

QString DockerPage::statusSymbol() const {
    return report() ? QString::fromLatin1(DockerPageRules::look(DockerPageRules::status(*report())).symbol)
                    : QString();
}

QString DockerPage::statusColor() const {
    return report() ? QString::fromLatin1(DockerPageRules::look(DockerPageRules::status(*report())).color)
                    : QString();
}

QString DockerPage::statusHtml() const {
    if (!report()) return {};
    // Translated first and converted afterwards, because the Markdown marks are part of the text
    // that gets translated.
    return InlineMarkdown::toHtml(
        Corvalen::tr(DockerPageRules::look(DockerPageRules::status(*report())).message));
}

QString DockerPage::statusPlain() const {
    if (!report()) return {};
    return InlineMarkdown::toPlain(
        Corvalen::tr(DockerPageRules::look(DockerPageRules::status(*report())).message));
}

void DockerPage::rebuild() {
    std::vector<QVariantList> usageRows;
    std::vector<QVariantList> diskRows;
    // A report can only come from a model, so model() is not null inside this branch.
    if (const std::optional<DockerReport>& current = report()) {
        // Both bars of a row use this one scale and can be compared: with a largest size of 40 GB,
        // a row of 10 GB with 5 GB reclaimable gets 0.25 and 0.125.
        const int64_t scale = DockerPageRules::scale(current->usage);
        for (const DockerReport::Usage& row : current->usage) {
            // The values stand in the order of the column names given to OverviewRows in the
            // constructor; a new column has to be added in both places.
            usageRows.push_back(
                {text(row.type), Corvalen::tr("%1 total · %2 in use").arg(row.count).arg(row.active),
                 bytes(row.size), Corvalen::tr("%1 free-able").arg(bytes(row.reclaimable)),
                 DockerPageRules::share(row.size, scale), DockerPageRules::share(row.reclaimable, scale)});
        }
        for (const DockerReport::VMDisk& disk : current->disks) {
            const DockerPageRules::DiskFooter footer = DockerPageRules::footer(disk);
            diskRows.push_back(
                {text(disk.name), text(Format::shortPath(disk.path, model()->home())),
                 Corvalen::tr("%1 on disk").arg(bytes(disk.allocated)),
                 Corvalen::tr("(up to %1)").arg(bytes(disk.logical)),
                 footer == DockerPageRules::DiskFooter::shrinkCommand    ? QStringLiteral("command")
                 : footer == DockerPageRules::DiskFooter::givesSpaceBack ? QStringLiteral("automatic")
                                                                         : QString(),
                 disk.shrinkCommand ? text(*disk.shrinkCommand) : QString(),
                 spokenName(Format::shortPath(disk.path, model()->home()))});
        }
    } else {
        // Before the first probe, and after the store forgot the report for a new scan report.
        requestTool(Route::docker);
    }
    // Set on both paths, so losing the report also empties the two tables.
    usage_->setRows(std::move(usageRows));
    disks_->setRows(std::move(diskRows));
    // Emitted after both tables are filled, so whoever reacts to it finds rows that match the
    // header.
    emit reportChanged();
}

void DockerPage::refresh() {
    if (model()) model()->loadTool(Route::docker, true);
}

double DockerPage::sizeBarWidth(double track, double share) const {
    return DockerPageRules::sizeBarWidth(track, share);
}

double DockerPage::reclaimableBarWidth(double track, double share) const {
    return DockerPageRules::reclaimableBarWidth(track, share);
}

}  // namespace corvalen
