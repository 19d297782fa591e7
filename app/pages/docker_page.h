// The Docker page: whether a container tool is installed and answering, what it says its images,
// containers, volumes and build cache take (with the part that could be freed), the virtual-machine disk
// files that hold all of it, and the tools' own clean-up commands to copy. Read-only: it runs no command
// and moves nothing; the only thing it starts is a new probe through the tools store.
//
// The report is the tools store's, loaded when the page is made and again for each new report date (a
// refresh keeps the previous report on screen until the new one arrives). GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "pages/model_page.h"
#include "pages/overview_rows.h"
#include "pipeline/scan_report.h"
#include "tools/docker_report.h"

namespace corvalen {

class AppModel;

namespace DockerPageRules {

enum class Status { notInstalled, notRunning, running };
// Tested in this order: no tool found, the tool did not answer, running.
Status status(const DockerReport& report);

struct StatusLook {
    const char* symbol;
    const char* color;    // a named colour, "secondary" for the secondary text colour
    const char* message;  // Markdown, a key of the main table
};
StatusLook look(Status status);

// What Docker's own data folders take where it runs natively, without a VM (DockerProbe::nativeDataFolder
// and the rootless one in the home folder), as the last scan found them: nothing when the scan found
// neither; found without a size when one of them could not be read (it belongs to root).
struct NativeData {
    std::optional<int64_t> size;
    bool operator==(const NativeData&) const = default;
};
std::optional<NativeData> nativeData(const ScanReport& scan);

// The header's figure: nothing before the report; the usage rows' reclaimable bytes while the tool runs;
// while it does not (installed or not), the VM disks' allocated bytes, or where there are none and Docker
// runs natively, what its data folders take (no figure when that could not be measured). Sums saturate.
QString headerValue(const std::optional<DockerReport>& report, const std::optional<NativeData>& native = {});
QString headerCaption(const std::optional<DockerReport>& report,
                      const std::optional<NativeData>& native = {});
int64_t allocatedTotal(const std::vector<DockerReport::VMDisk>& disks);

// The bars' scale: the largest row's size, and never below 1.
int64_t scale(const std::vector<DockerReport::Usage>& usage);
// `bytes` as a share of the scale (a scale below 1 counts as 1).
double share(int64_t bytes, int64_t scale);
// The light bar of a row: its share of the track, at least a 4-point stub.
double sizeBarWidth(double track, double share);
// The orange bar: its share of the track, never below 0 nor wider than the track.
double reclaimableBarWidth(double track, double share);

// What a VM disk shows under its path: the command that gives freed space back, the line that its
// runtime does this by itself (only for the runtimes that do), or nothing.
enum class DiskFooter { shrinkCommand, givesSpaceBack, none };
DiskFooter footer(const DockerReport::VMDisk& disk);

}  // namespace DockerPageRules

class DockerPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY reportChanged)
    Q_PROPERTY(QString headerCaption READ headerCaption NOTIFY reportChanged)
    // "notInstalled", "notRunning", "running"; empty before the report.
    Q_PROPERTY(QString status READ statusText NOTIFY reportChanged)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY reportChanged)
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY reportChanged)
    // The message as HTML made from its Markdown, and as the plain text a screen reader says.
    Q_PROPERTY(QString statusHtml READ statusHtml NOTIFY reportChanged)
    Q_PROPERTY(QString statusPlain READ statusPlain NOTIFY reportChanged)
    // Rows: type, counts, sizeText, freeText, sizeShare, reclaimableShare.
    Q_PROPERTY(corvalen::OverviewRows* usage READ usage CONSTANT)
    // Rows: name, path, onDiskText, upToText, footer ("command", "automatic", ""), command, spokenPath (the
    // path as a screen reader reads it: spokenName).
    Q_PROPERTY(corvalen::OverviewRows* disks READ disks CONSTANT)
    // Rows: title, detail, command.
    Q_PROPERTY(QAbstractListModel* commands READ commands CONSTANT)

  public:
    explicit DockerPage(QObject* parent = nullptr);

    OverviewRows* usage() const;
    OverviewRows* disks() const;
    QAbstractListModel* commands() const;

    bool hasReport() const;
    QString headerValue() const;
    QString headerCaption() const;
    QString statusText() const;
    QString statusSymbol() const;
    QString statusColor() const;
    QString statusHtml() const;
    QString statusPlain() const;

    // Asks Docker again; the current report stays on screen meanwhile.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE double sizeBarWidth(double track, double share) const;
    Q_INVOKABLE double reclaimableBarWidth(double track, double share) const;

  signals:
    void reportChanged();

  private:
    void attach(AppModel* model) override;
    const std::optional<DockerReport>& report() const;
    std::optional<DockerPageRules::NativeData> native() const;
    void rebuild();

    OverviewRows* usage_;
    OverviewRows* disks_;
    OverviewRows* commands_;
};

}  // namespace corvalen
