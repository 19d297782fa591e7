// What the History page binds to besides its charts: HistorySummary gives the header's texts and the four
// tiles over a HistoryScope (the range's scans and cleanups, filtered once per change and shared with the
// charts); HistoryTimeline lists the scope's scans and cleanups as one flat model of day headers and event
// rows, with "Show all" and the recent batches' Undo. Every rule lives in history_summary.h and
// history_timeline.h. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "actions/trash_batch.h"
#include "analysis/history_entry.h"
#include "pages/history_models.h"
#include "pages/history_summary.h"
#include "pages/history_timeline.h"

namespace corvalen {

class TrashCoordinator;

class HistorySummary : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::HistoryScope* scope READ scope WRITE setScope NOTIFY scopeChanged)
    // The four tiles, left to right: {title, value, caption, tone, symbol, actionable}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString scansRecorded READ scansRecorded NOTIFY changed)
    // The record files that are there but cannot be read, each named with what to do; empty when none.
    Q_PROPERTY(QString recordsProblem READ recordsProblem NOTIFY changed)

  public:
    explicit HistorySummary(QObject* parent = nullptr);

    HistoryScope* scope() const { return scope_; }
    void setScope(HistoryScope* scope);

    const std::array<history_summary::Tile, 4>& tileValues() const { return tiles_; }
    QVariantList tiles() const;
    QString subtitle() const { return subtitle_; }
    QString scansRecorded() const { return scansRecorded_; }
    QString recordsProblem() const { return recordsProblem_; }

    // The tile at `index` was pressed: "You freed" opens the Cleanup page without filters; the others do
    // nothing.
    Q_INVOKABLE void activateTile(int index);
    // The tiles stand in one row where the Overview's would (four at their least width), else two by two.
    Q_INVOKABLE bool tilesInOneRow(double width) const;

  signals:
    void scopeChanged();
    void changed();

  private:
    void rebuild();

    QPointer<HistoryScope> scope_;
    std::array<history_summary::Tile, 4> tiles_;
    QString subtitle_;
    QString scansRecorded_;
    QString recordsProblem_;
};

class HistoryTimeline : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::HistoryScope* scope READ scope WRITE setScope NOTIFY scopeChanged)
    // No scans and no cleanups in the range: "Nothing here yet."
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY eventsChanged)
    Q_PROPERTY(int eventCount READ eventCount NOTIFY eventsChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY eventsChanged)
    // The "Show all %lld events" button: only while events are left out.
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY eventsChanged)
    Q_PROPERTY(QString showAllText READ showAllText NOTIFY eventsChanged)

  public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // "day", "scan" or "cleanup"
        KeyRole,                      // the day's start for a header, else the event's id
        TitleRole,                    // the upper-cased day title for a header
        DetailRole,
        SymbolRole,
        ToneRole,
        AmountRole,
        AmountToneRole,
        TimeRole,
        BatchRole,         // a cleanup's batch id
        UndoShownRole,     // a cleanup among the coordinator's recent batches
        UndoEnabledRole,   // and not being undone now
        SpokenDetailRole,  // the detail as a screen reader reads it
    };
    Q_ENUM(Role)

    explicit HistoryTimeline(QObject* parent = nullptr);

    HistoryScope* scope() const { return scope_; }
    void setScope(HistoryScope* scope);

    bool isEmpty() const { return events_.empty(); }
    int eventCount() const { return static_cast<int>(events_.size()); }
    int shownCount() const;
    bool hasMore() const { return static_cast<size_t>(shownCount()) < events_.size(); }
    QString showAllText() const;
    bool showsAll() const { return showAll_; }

    // Lists every event from now on, for as long as this model lives.
    Q_INVOKABLE void showAll();
    // Puts the batch back through the trash coordinator, at once; nothing for a batch that is not recent or
    // is being undone.
    Q_INVOKABLE void undo(const QString& batch);
    // The row of a key, or -1.
    Q_INVOKABLE int rowOf(const QString& key) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void scopeChanged();
    void eventsChanged();

  private:
    struct Line {
        enum class Kind { day, scan, cleanup };
        Kind kind = Kind::day;
        QString key;
        history_timeline::Row row;  // the day header's text in `title` for a day
        std::string batch;
    };

    void followTrash();
    void rebuild();
    void lay();
    std::set<std::string> recentIds() const;
    void recentChanged();
    void undoingChanged();
    bool undoShown(const Line& line) const;
    bool undoEnabled(const Line& line) const;
    void touchCleanups(const QList<int>& roles);

    QPointer<HistoryScope> scope_;
    QPointer<TrashCoordinator> trash_;
    std::vector<HistoryEntry> entries_;
    std::vector<TrashBatch> cleanups_;
    std::vector<history_timeline::Event> events_;
    std::vector<Line> lines_;
    std::set<std::string> recent_;
    bool showAll_ = false;
};

}  // namespace corvalen
