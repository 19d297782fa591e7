// The tray extra's panel: what it shows of the disk without the main window (health, free space and the
// disk's fill, the used-space trend, Safe and Review, the top recommendations, six shortcuts), Scan Now or
// the running scan with Stop, Clean Safe, the version and Quit. Everything is read afresh from the app
// model and its scan controller; the panel writes only the route, the selection and the Cleanup filters.
// The pure rules are static so that tests check them without a model. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/history_entry.h"
#include "analysis/recommendation.h"
#include "pages/main_window_present.h"
#include "route.h"
#include "rules/cleanup_item.h"
#include "scanning/scan_progress.h"

namespace corvalen {

class AppModel;

class MenuBarPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject* app READ app WRITE setApp NOTIFY changed)
    // The panel proper, or the starting message while the main window's launch has not finished.
    Q_PROPERTY(bool showsPanel READ showsPanel NOTIFY changed)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY changed)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY changed)
    // The header: the health's raw value ("" without a report), its line, and "· scanned …".
    Q_PROPERTY(QString health READ health NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString scanned READ scanned NOTIFY changed)
    // The disk card.
    Q_PROPERTY(double usedFraction READ usedFraction NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString freeText READ freeText NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString safeText READ safeText NOTIFY changed)
    Q_PROPERTY(QString reviewText READ reviewText NOTIFY changed)
    // The card's figures as a screen reader reads them, each with what it counts ("62% used", "Safe:
    // 1.33 GB"), where the card says it by a symbol or by a line of its own.
    Q_PROPERTY(QString percentSpoken READ percentSpoken NOTIFY changed)
    Q_PROPERTY(QString freeSpoken READ freeSpoken NOTIFY changed)
    Q_PROPERTY(QString safeSpoken READ safeSpoken NOTIFY changed)
    Q_PROPERTY(QString reviewSpoken READ reviewSpoken NOTIFY changed)
    // The trend card: gigabytes of the last scans, the chart's floor, and the change since the last scan.
    Q_PROPERTY(bool showsTrend READ showsTrend NOTIFY changed)
    Q_PROPERTY(QList<double> trend READ trend NOTIFY changed)
    Q_PROPERTY(double trendFloor READ trendFloor NOTIFY changed)
    Q_PROPERTY(QString deltaText READ deltaText NOTIFY changed)
    Q_PROPERTY(bool deltaGrows READ deltaGrows NOTIFY changed)
    // Up to three rows: {id, title, subtitle, size, category, symbol}.
    Q_PROPERTY(QVariantList recommendations READ recommendations NOTIFY changed)
    // The "Jump to" routes: {id, title, symbol}.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts CONSTANT)
    Q_PROPERTY(bool canCleanSafe READ canCleanSafe NOTIFY changed)
    Q_PROPERTY(QString cleanSafeHelp READ cleanSafeHelp NOTIFY changed)
    // The running scan.
    Q_PROPERTY(double scanFraction READ scanFraction NOTIFY changed)
    Q_PROPERTY(QString scanText READ scanText NOTIFY changed)
    Q_PROPERTY(QString scanPath READ scanPath NOTIFY changed)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

  public:
    static constexpr size_t kTrendLength = 20;
    static constexpr size_t kRecommendationRows = 3;

    explicit MenuBarPanel(QObject* parent = nullptr);
    // The panel over `model`, presenting the main window through `windows` (the application's own when
    // none is given).
    MenuBarPanel(AppModel* model, std::shared_ptr<WindowSystem> windows, QObject* parent = nullptr);

    // (total − free) ÷ max(total, 1), kept within [0, 1] for a damaged report.
    static double usedFraction(int64_t total, int64_t free);
    // The fraction as a whole percent, truncated (0.739 → 73).
    static int percent(double fraction);
    // The last kTrendLength entries, in the history's order.
    static std::vector<HistoryEntry> trendEntries(const std::vector<HistoryEntry>& history);
    static QList<double> gigabytes(const std::vector<HistoryEntry>& entries);
    // The smallest value less half a gigabyte; −0.5 for none.
    static double floor(const QList<double>& values);
    // "+0 B", "+1.00 KB", "−3.00 GB" (U+2212), and whether it reads as growth (orange).
    static QString signedBytes(int64_t delta);
    static bool grows(int64_t delta) { return delta >= 1; }
    // The scan's share as a whole percent, truncated; 0 before the first report.
    static int scanPercent(const std::optional<ScanProgress>& progress);
    // The Safe items that can be moved to the Trash.
    static std::set<std::string> safeTrashable(const std::vector<CleanupItem>& items);
    static const std::array<Route, 6>& jumpRoutes();

    QObject* app() const;
    void setApp(QObject* app);
    AppModel* model() const { return model_; }

    bool showsPanel() const;
    bool hasReport() const;
    bool isScanning() const;
    QString health() const;
    QString status() const;
    QString scanned() const;
    double usedFraction() const;
    QString percentText() const;
    QString freeText() const;
    QString totalText() const;
    QString safeText() const;
    QString reviewText() const;
    QString percentSpoken() const;
    QString freeSpoken() const;
    QString safeSpoken() const;
    QString reviewSpoken() const;
    bool showsTrend() const;
    QList<double> trend() const;
    double trendFloor() const;
    QString deltaText() const;
    bool deltaGrows() const;
    QVariantList recommendations() const;
    QVariantList shortcuts() const;
    bool canCleanSafe() const;
    QString cleanSafeHelp() const;
    double scanFraction() const;
    QString scanText() const;
    QString scanPath() const;
    QString versionText() const;

    // Sets the route when one is given (an id; "" for none) and brings the main window forward.
    Q_INVOKABLE void show(const QString& route = QString());
    void show(std::optional<Route> route);
    // A recommendation row: its paths become the selection, Cleanup opens on its category.
    Q_INVOKABLE void openRecommendation(int index);
    // Starts a scan; the main window stays as it is.
    Q_INVOKABLE void scanNow();
    // Stops the running scan; nothing without one.
    Q_INVOKABLE void stop();
    // Selects every trashable Safe item and opens Cleanup filtered to Safe.
    Q_INVOKABLE void cleanSafe();
    Q_INVOKABLE void openSettings();
    // Ends the application (the quit waits for a move to the Trash in progress).
    Q_INVOKABLE void quit();

  signals:
    void changed();

  private:
    void follow();
    std::optional<int64_t> delta() const;

    QPointer<AppModel> model_;
    std::shared_ptr<WindowSystem> windows_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace corvalen
