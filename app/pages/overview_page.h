// The Overview page's state for QML: every figure, text and list of the page (overview_figures.h) for the
// app model's current report, history and cleanup digest, recomputed whenever one of them changes, and the
// page's clicks, which only switch pages, set the Cleanup page's filters and selection, or open help.
// The file-type card's view state (the legend row under the pointer, the donut's angle value) lives here
// and starts empty with each page. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

#include "model/file_kind.h"
#include "pages/model_page.h"
#include "pages/overview_figures.h"
#include "pages/overview_rows.h"

namespace corvalen {

class AppModel;

class OverviewPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    // The colour scheme the storage bar's colours are made for.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    // Whether this platform has a Full Disk Access permission. It has none, so the banner never shows;
    // tests set it to draw the banner.
    Q_PROPERTY(bool accessPermission READ accessPermission WRITE setAccessPermission NOTIFY changed)

    Q_PROPERTY(bool hasReport READ hasReport NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // Under the summary once anything went to the Trash since the scan: the figures above are the scan's.
    Q_PROPERTY(QString asScannedNote READ asScannedNote NOTIFY changed)
    Q_PROPERTY(bool showsBanner READ showsBanner NOTIFY changed)
    Q_PROPERTY(bool bannerGranted READ bannerGranted NOTIFY changed)

    Q_PROPERTY(QString storageTitle READ storageTitle NOTIFY changed)
    Q_PROPERTY(QString storageSubtitle READ storageSubtitle NOTIFY changed)
    // [{id, label, size, color}] for StackedBar, and the disk's total it is measured against.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)
    Q_PROPERTY(double diskTotal READ diskTotal NOTIFY changed)
    // Rows of {title, value, caption, tone (a named colour, empty for the text colour), symbol}, always four.
    Q_PROPERTY(corvalen::OverviewRows* tiles READ tiles CONSTANT)

    Q_PROPERTY(bool hasRecommendations READ hasRecommendations NOTIFY changed)
    Q_PROPERTY(QString recommendationsTotal READ recommendationsTotalText NOTIFY changed)
    // Rows of {recommendationId, symbol, categoryTint, sizeText, title, detail, badge, kindTint, buttonText,
    // buttonSymbol}.
    Q_PROPERTY(corvalen::OverviewRows* recommendations READ recommendations CONSTANT)

    Q_PROPERTY(QString changesSubtitle READ changesSubtitle NOTIFY changed)
    Q_PROPERTY(bool showsDelta READ showsDelta NOTIFY changed)
    Q_PROPERTY(QString deltaText READ deltaText NOTIFY changed)
    Q_PROPERTY(bool deltaGrew READ deltaGrew NOTIFY changed)
    Q_PROPERTY(bool showsNoChangeText READ showsNoChangeText NOTIFY changed)
    // Rows of {path, name, badge, pathText, change, grew, spokenName, spokenPath}: the last two as a screen
    // reader reads the name and the path (spokenName).
    Q_PROPERTY(corvalen::OverviewRows* changeRows READ changeRows CONSTANT)
    Q_PROPERTY(bool showsChart READ showsChart NOTIFY changed)
    // [QPointF] with x in seconds since 1970 and y in GB; the ranges; ticks as [{value, label}].
    Q_PROPERTY(QVariantList chartPoints READ chartPoints NOTIFY changed)
    Q_PROPERTY(double chartFloor READ chartFloor NOTIFY changed)
    Q_PROPERTY(double chartTop READ chartTop NOTIFY changed)
    Q_PROPERTY(double chartStart READ chartStart NOTIFY changed)
    Q_PROPERTY(double chartEnd READ chartEnd NOTIFY changed)
    Q_PROPERTY(QVariantList chartYTicks READ chartYTicks NOTIFY changed)
    Q_PROPERTY(QVariantList chartXTicks READ chartXTicks NOTIFY changed)

    // The donut's sectors: [{kind, size}] of the shown rows, and its hole as a share of its radius.
    Q_PROPERTY(QVariantList typeSlices READ typeSlices NOTIFY changed)
    Q_PROPERTY(double holeRatio MEMBER holeRatio_ CONSTANT)
    // Rows of {kind, name, sizeText, tone, selected}.
    Q_PROPERTY(corvalen::OverviewRows* typeRows READ typeRows CONSTANT)
    // The selected kind's raw value, -1 for none.
    Q_PROPERTY(int selectedKind READ selectedKind NOTIFY typesSelectionChanged)
    Q_PROPERTY(QString typesCenterName READ typesCenterName NOTIFY typesSelectionChanged)
    Q_PROPERTY(QString typesCenterSize READ typesCenterSize NOTIFY typesSelectionChanged)
    // "42%", empty with nothing selected.
    Q_PROPERTY(QString typesCenterShare READ typesCenterShare NOTIFY typesSelectionChanged)

    // Rows of {path, rankText, name, sizeText, pathText, fraction, key, spokenName, spokenPath}: the key
    // names the folder for showHotspot (viewKey), the last two as for the changes.
    Q_PROPERTY(corvalen::OverviewRows* hotspots READ hotspots CONSTANT)
    // Rows of {category, symbol, tone, name, countText, totalText}.
    Q_PROPERTY(corvalen::OverviewRows* categories READ categories CONSTANT)

  public:
    // The donut's hole as a share of its radius.
    static constexpr double kHoleRatio = 0.62;

    explicit OverviewPage(QObject* parent = nullptr);

    bool dark() const { return dark_; }
    void setDark(bool dark);
    bool accessPermission() const { return accessPermission_; }
    void setAccessPermission(bool permission);

    bool hasReport() const;
    QString headline() const;
    QString summary() const;
    QString asScannedNote() const;
    bool showsBanner() const;
    bool bannerGranted() const;
    QString storageTitle() const;
    QString storageSubtitle() const;
    QVariantList segments() const;
    double diskTotal() const;
    OverviewRows* tiles() { return &tiles_; }
    bool hasRecommendations() const;
    QString recommendationsTotalText() const;
    OverviewRows* recommendations() { return &recommendations_; }
    QString changesSubtitle() const;
    bool showsDelta() const;
    QString deltaText() const;
    bool deltaGrew() const;
    bool showsNoChangeText() const;
    OverviewRows* changeRows() { return &changeRows_; }
    bool showsChart() const { return chart_.has_value(); }
    QVariantList chartPoints() const;
    double chartFloor() const { return chart_ ? chart_->floor : 0; }
    double chartTop() const { return chart_ ? chart_->top : 0; }
    double chartStart() const { return chart_ ? chart_->start : 0; }
    double chartEnd() const { return chart_ ? chart_->end : 0; }
    QVariantList chartYTicks() const;
    QVariantList chartXTicks() const;
    QVariantList typeSlices() const;
    OverviewRows* typeRows() { return &typeRows_; }
    int selectedKind() const;
    QString typesCenterName() const;
    QString typesCenterSize() const;
    QString typesCenterShare() const;
    OverviewRows* hotspots() { return &hotspots_; }
    OverviewRows* categories() { return &categories_; }

    // --- Clicks ---
    // The tile at `index` (0 to 3, in the tiles' order): the Disk Map, Cleanup filtered to Safe or to
    // Review, or the help topic "overview".
    Q_INVOKABLE void activateTile(int index);
    // A recommendation's button: its paths become the whole selection, and Cleanup opens on its category
    // with every safety level.
    Q_INVOKABLE void cleanUp(const QString& recommendationId);
    // "See all suggestions →" and "Review all in Cleanup →": Cleanup with both filters cleared.
    Q_INVOKABLE void openAllSuggestions();
    // A category row: Cleanup on that category, every safety level.
    Q_INVOKABLE void openCategory(const QString& category);
    // By a row's key.
    Q_INVOKABLE void showHotspot(const QString& key);
    Q_INVOKABLE void openHistory();

    // --- The file-type card's pointer ---
    Q_INVOKABLE void hoverType(int kind);
    Q_INVOKABLE void leaveType(int kind);
    // The pointer at (x, y) over a donut drawn in the plot rectangle; outside the ring nothing is
    // selected by the chart.
    Q_INVOKABLE void pointDonut(double x, double y, double plotX, double plotY, double plotWidth,
                                double plotHeight);
    Q_INVOKABLE void leaveDonut();
    // The donut's sectors in a `width` × `height` box, in the order of `typeSlices`: {kind, path} with the
    // sector's SVG outline (a 1.2 pt gap between sectors, 4 pt corners).
    Q_INVOKABLE QVariantList donutSectors(double width, double height) const;
    // 1 for a highlighted sector (or every sector when nothing is selected), 0.3 for the others.
    Q_INVOKABLE double sliceOpacity(int kind) const;

    // --- Layout ---
    Q_INVOKABLE bool tilesInOneRow(double width) const { return overview::tilesInOneRow(width); }
    Q_INVOKABLE bool typesSideBySide(double width) const { return overview::typesSideBySide(width); }

  signals:
    void changed();
    void typesSelectionChanged();

  private:
    void attach(AppModel* model) override;
    void refresh();
    void refreshTypeRows();
    void setAngle(std::optional<int64_t> angle);
    void setHovered(std::optional<FileKind> hovered);
    std::optional<size_t> selectedRow() const;

    bool dark_ = false;
    bool accessPermission_ = overview::kPlatformHasFullDiskAccess;
    std::optional<overview::UsageChart> chart_;
    std::optional<FileKind> hovered_;
    std::optional<int64_t> angle_;
    const double holeRatio_ = kHoleRatio;

    OverviewRows tiles_;
    OverviewRows recommendations_;
    OverviewRows changeRows_;
    OverviewRows typeRows_;
    OverviewRows hotspots_;
    OverviewRows categories_;
};

}  // namespace corvalen
