// What History's range picker and charts bind to. HistoryScope holds the chosen range (the "history.range"
// setting) and the range's scans and trash batches; UsageChartModel and ClutterChartModel turn a scope into
// the charts' series, axis marks, texts and selection; GrowingFoldersModel lists the folders that keep
// growing, one row each, with the card's state. Every rule lives in usage_chart.h and history_cards.h; these
// only follow the app model and hand the results to QML. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <optional>
#include <vector>

#include "actions/trash_batch.h"
#include "analysis/folder_trend.h"
#include "analysis/history_entry.h"
#include "pages/history_cards.h"
#include "pages/history_range.h"
#include "pages/model_page.h"
#include "pages/usage_chart.h"

namespace corvalen {

class AppModel;

class HistoryScope : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    // The range's raw value; setting an unknown text does nothing.
    Q_PROPERTY(QString range READ rangeText WRITE setRangeText NOTIFY rangeChanged)
    Q_PROPERTY(QString label READ label NOTIFY rangeChanged)
    Q_PROPERTY(bool isAll READ isAll NOTIFY rangeChanged)
    // The picker's segments in order: {key (the raw value), title, spoken (the title in words)}.
    Q_PROPERTY(QVariantList ranges READ ranges CONSTANT)

  public:
    explicit HistoryScope(QObject* parent = nullptr);

    HistoryRange range() const { return range_; }
    void setRange(HistoryRange range);
    QString rangeText() const { return history_range::raw(range_); }
    void setRangeText(const QString& raw);
    QString label() const { return history_range::label(range_); }
    bool isAll() const { return range_ == HistoryRange::all; }
    QVariantList ranges() const;

    // The scans dated on or after the window's start, oldest first (a stable sort); the trash batches of
    // the window in the coordinator's order. Read again from the app model at each change.
    const std::vector<HistoryEntry>& entries() const { return entries_; }
    const std::vector<TrashBatch>& cleanups() const { return cleanups_; }
    // The saved report's disk capacity; nothing without a report.
    std::optional<int64_t> capacity() const;

    // Sets the range to all time (the usage chart's "Show all time").
    Q_INVOKABLE void widen() { setRange(HistoryRange::all); }

    // Moves the window to the clock's now (a minute timer calls it while the page is open); tells only
    // when a scan or a batch left the window or the local day turned, so an idle page draws nothing.
    void followClock();

  signals:
    void rangeChanged();
    // The entries, the cleanups or the capacity changed.
    void changed();

  private:
    void attach(AppModel* model) override;
    void refresh();

    HistoryRange range_ = HistoryRange::all;
    std::vector<HistoryEntry> entries_;
    std::vector<TrashBatch> cleanups_;
    double day_ = 0;  // the local day of the last refresh
    QTimer clockTimer_;
};

class UsageChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::HistoryScope* scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString usedText READ usedText NOTIFY changed)
    Q_PROPERTY(QString capacityText READ capacityText NOTIFY changed)
    Q_PROPERTY(bool hasBadge READ hasBadge NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
    Q_PROPERTY(bool badgeGreen READ badgeGreen NOTIFY changed)
    Q_PROPERTY(QString badgeHelp READ badgeHelp NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool canWiden READ canWiden NOTIFY changed)
    Q_PROPERTY(QString scansText READ scansText NOTIFY changed)
    // The chart: x in seconds since 1970, y in GB.
    Q_PROPERTY(QVariantList points READ points NOTIFY changed)
    Q_PROPERTY(double xMin READ xMin NOTIFY changed)
    Q_PROPERTY(double xMax READ xMax NOTIFY changed)
    Q_PROPERTY(double yMin READ yMin NOTIFY changed)
    Q_PROPERTY(double yMax READ yMax NOTIFY changed)
    // Axis marks {value, label}, labels unique.
    Q_PROPERTY(QVariantList xMarks READ xMarks NOTIFY changed)
    Q_PROPERTY(QVariantList yMarks READ yMarks NOTIFY changed)
    // The cleanup days as x positions within 0 ... 1 of the plot, and what each says when pointed at.
    Q_PROPERTY(QVariantList cleanupPositions READ cleanupPositions NOTIFY changed)
    Q_PROPERTY(QStringList cleanupHelps READ cleanupHelps NOTIFY changed)
    // The newest scan's dot, within 0 ... 1 of the plot (y from the top).
    Q_PROPERTY(QPointF newestPosition READ newestPosition NOTIFY changed)
    // -1 for none.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QPointF selectedPosition READ selectedPosition NOTIFY selectionChanged)
    Q_PROPERTY(bool selectedScheduled READ selectedScheduled NOTIFY selectionChanged)
    Q_PROPERTY(QString popoverDate READ popoverDate NOTIFY selectionChanged)
    Q_PROPERTY(QString popoverUsed READ popoverUsed NOTIFY selectionChanged)
    Q_PROPERTY(QString popoverChange READ popoverChange NOTIFY selectionChanged)
    Q_PROPERTY(bool popoverChangeGreen READ popoverChangeGreen NOTIFY selectionChanged)
    Q_PROPERTY(QString popoverCleaned READ popoverCleaned NOTIFY selectionChanged)
    Q_PROPERTY(QString popoverSpace READ popoverSpace NOTIFY selectionChanged)

  public:
    explicit UsageChartModel(QObject* parent = nullptr);

    HistoryScope* scope() const { return scope_; }
    void setScope(HistoryScope* scope);

    int count() const { return static_cast<int>(entries().size()); }
    QString usedText() const;
    QString capacityText() const;
    bool hasBadge() const { return usage_chart::change(entries()).has_value(); }
    QString badgeText() const;
    bool badgeGreen() const;
    QString badgeHelp() const;
    QString emptyText() const;
    bool canWiden() const { return scope_ && !scope_->isAll(); }
    QString scansText() const { return usage_chart::scansText(count()); }
    QVariantList points() const;
    double xMin() const { return xExtent_.lower; }
    double xMax() const { return xExtent_.upper; }
    double yMin() const { return yDomain_.lower; }
    double yMax() const { return yDomain_.upper; }
    QVariantList xMarks() const { return xMarks_; }
    QVariantList yMarks() const { return yMarks_; }
    QVariantList cleanupPositions() const;
    QStringList cleanupHelps() const { return cleanupHelps_; }
    QPointF newestPosition() const;

    int selectedIndex() const { return selected_ ? static_cast<int>(*selected_) : -1; }
    QPointF selectedPosition() const;
    bool selectedScheduled() const { return popover_.scheduled; }
    QString popoverDate() const { return popover_.date; }
    QString popoverUsed() const { return popover_.used; }
    QString popoverChange() const { return popover_.change; }
    bool popoverChangeGreen() const { return popover_.changeGreen; }
    QString popoverCleaned() const { return popover_.cleaned; }
    QString popoverSpace() const { return popover_.space; }

    const std::vector<usage_chart::DayTotal>& dayTotals() const { return dayTotals_; }

    // The pointer at `fraction` of the plot's width selects the nearest scan.
    Q_INVOKABLE void pointAt(double fraction);
    Q_INVOKABLE void clearSelection();
    // The popover's left edge for a popover `width` wide centred on `anchor`, kept inside 0 ... `bounds`.
    Q_INVOKABLE static double popoverX(double anchor, double width, double bounds);
    // Where a cleanup mark `markWidth` wide centres on the plot (usage_chart::markCentre).
    Q_INVOKABLE static double markCentre(double position, double plotWidth, double markWidth) {
        return usage_chart::markCentre(position, plotWidth, markWidth);
    }

  signals:
    void scopeChanged();
    void changed();
    void selectionChanged();

  private:
    const std::vector<HistoryEntry>& entries() const;
    void rebuild();
    void select(std::optional<double> date);
    QPointF position(double x, double y) const;

    QPointer<HistoryScope> scope_;
    std::vector<usage_chart::DayTotal> dayTotals_;
    usage_chart::Domain xExtent_;
    // The cleanup days the axis shows, in seconds since 1970.
    std::vector<double> cleanupDates_;
    QStringList cleanupHelps_;
    usage_chart::Domain yDomain_;
    QVariantList xMarks_;
    QVariantList yMarks_;
    // The date the pointer points at; kept while the entries change, the nearest scan looked up again.
    std::optional<double> selectedDate_;
    std::optional<size_t> selected_;
    usage_chart::Popover popover_;
};

class ClutterChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::HistoryScope* scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY changed)
    // Points {x: seconds since 1970, y: GB} of the Review band's top and of the stacked top.
    Q_PROPERTY(QVariantList reviewPoints READ reviewPoints NOTIFY changed)
    Q_PROPERTY(QVariantList topPoints READ topPoints NOTIFY changed)
    Q_PROPERTY(double xMin READ xMin NOTIFY changed)
    Q_PROPERTY(double xMax READ xMax NOTIFY changed)
    Q_PROPERTY(double yMax READ yMax NOTIFY changed)
    Q_PROPERTY(QVariantList xMarks READ xMarks NOTIFY changed)
    Q_PROPERTY(QVariantList yMarks READ yMarks NOTIFY changed)

  public:
    explicit ClutterChartModel(QObject* parent = nullptr);

    HistoryScope* scope() const { return scope_; }
    void setScope(HistoryScope* scope);

    bool hasChart() const { return bands_.size() >= 2; }
    const std::vector<history_cards::ClutterBand>& bands() const { return bands_; }
    QVariantList reviewPoints() const;
    QVariantList topPoints() const;
    double xMin() const { return xExtent_.lower; }
    double xMax() const { return xExtent_.upper; }
    double yMax() const { return yDomain_.upper; }
    QVariantList xMarks() const { return xMarks_; }
    QVariantList yMarks() const { return yMarks_; }

  signals:
    void scopeChanged();
    void changed();

  private:
    void rebuild();

    QPointer<HistoryScope> scope_;
    std::vector<history_cards::ClutterBand> bands_;
    usage_chart::Domain xExtent_;
    usage_chart::Domain yDomain_{0, 1};
    QVariantList xMarks_;
    QVariantList yMarks_;
};

class GrowingFoldersModel : public corvalen::ModelListPage {
    Q_OBJECT
    QML_ELEMENT

    // "collecting", "stable" or "growing".
    Q_PROPERTY(QString state READ stateText NOTIFY stateChanged)
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString collectingText READ collectingText NOTIFY stateChanged)
    // Only while collecting and no schedule is set.
    Q_PROPERTY(bool showsScheduleButton READ showsScheduleButton NOTIFY stateChanged)

  public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        NameRole,
        ShortPathRole,
        DeltaRole,
        PerWeekRole,
        SparkRole,
        // The name and the short path as a screen reader reads them (spokenName).
        SpokenNameRole,
        SpokenPathRole,
    };

    explicit GrowingFoldersModel(QObject* parent = nullptr);

    history_cards::GrowingState state() const;
    QString stateText() const;
    int sampleCount() const;
    double progress() const { return history_cards::collectingProgress(sampleCount()); }
    QString collectingText() const { return history_cards::collectingText(sampleCount()); }
    bool showsScheduleButton() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row's folder on the Disk Map, and in the file manager, by its bytes (AppModel::revealPath).
    Q_INVOKABLE void showOnMap(int row);
    Q_INVOKABLE void reveal(int row);

  signals:
    void stateChanged();

  private:
    void attach(AppModel* model) override;
    void reload();

    std::vector<FolderTrend> trends_;
};

}  // namespace corvalen
