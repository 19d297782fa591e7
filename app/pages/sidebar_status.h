// What the sidebar's footer shows of the report: the free space, the used share of the disk with the
// colours of its fill bar, when the disk was scanned, and the note of what was moved to the Trash since.
// Every rule is here; the footer only lays it out. While the footer is shown, when the disk was scanned is
// read again every minute against the model's clock, so "Scanned 2 minutes ago" does not stand still.
// GUI thread (the figure functions are pure).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>

#include "pages/model_page.h"

namespace corvalen {

class AppModel;

class SidebarStatus : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasReport READ hasReport NOTIFY changed)
    Q_PROPERTY(QString freeText READ freeText NOTIFY changed)
    Q_PROPERTY(double usedFraction READ usedFraction NOTIFY changed)
    Q_PROPERTY(QString usedPercentText READ usedPercentText NOTIFY changed)
    // The fill bar's two named colours, start to end.
    Q_PROPERTY(QStringList fillColors READ fillColors NOTIFY changed)
    Q_PROPERTY(QString scannedText READ scannedText NOTIFY scannedTextChanged)
    // Whether the footer is on screen: only then does the scanned text follow the clock.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool showsTrashNote READ showsTrashNote NOTIFY changed)
    Q_PROPERTY(QString trashNote READ trashNote NOTIFY changed)

  public:
    static constexpr int kRefreshMs = 60'000;

    explicit SidebarStatus(QObject* parent = nullptr);

    bool hasReport() const;
    QString freeText() const;
    double usedFraction() const;
    QString usedPercentText() const;
    QStringList fillColors() const;
    QString scannedText() const;
    bool showsTrashNote() const;
    QString trashNote() const;
    bool shown() const { return shown_; }
    void setShown(bool shown);
    // How often the scanned text is read again while shown; tests shorten it.
    void setRefreshInterval(int milliseconds);
    bool isRefreshing() const { return refresh_.isActive(); }

    // (total − free) ÷ max(total, 1); a share outside 0 … 1 (free above total, negative figures) is
    // clamped.
    static double usedShare(int64_t total, int64_t free);
    // Teal to blue up to 0.8, yellow to orange up to 0.9, orange to red above.
    static QStringList fillColorsFor(double usedFraction);
    // "Scanned 2 hours ago", "Scanned yesterday": the report's date (seconds since 1970) relative to
    // `now`, in words where the language has them, in `locale`.
    static QString scannedText(double date, double now, const QLocale& locale = QLocale());

  signals:
    void changed();
    void scannedTextChanged();
    void shownChanged();

  private:
    void attach(AppModel* model) override;
    void updateRefresh();
    // Notifies the scanned text when it reads differently now.
    void refreshScanned();

    bool shown_ = false;
    QTimer refresh_;
    QString scanned_;
};

}  // namespace corvalen
