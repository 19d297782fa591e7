// What the sidebar's footer shows of the report: the free space, the used share of the disk with the
// colours of its fill bar, when the disk was scanned, and the note of what was moved to the Trash since.
// Every rule is here; the footer only lays it out. GUI thread (the figure functions are pure).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace corvalen {

class AppModel;

class SidebarStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY changed)
    Q_PROPERTY(QString freeText READ freeText NOTIFY changed)
    Q_PROPERTY(double usedFraction READ usedFraction NOTIFY changed)
    Q_PROPERTY(QString usedPercentText READ usedPercentText NOTIFY changed)
    // The fill bar's two named colours, start to end.
    Q_PROPERTY(QStringList fillColors READ fillColors NOTIFY changed)
    Q_PROPERTY(QString scannedText READ scannedText NOTIFY changed)
    Q_PROPERTY(bool showsTrashNote READ showsTrashNote NOTIFY changed)
    Q_PROPERTY(QString trashNote READ trashNote NOTIFY changed)

  public:
    explicit SidebarStatus(QObject* parent = nullptr);

    AppModel* model() const;
    void setModel(AppModel* model);

    bool hasReport() const;
    QString freeText() const;
    double usedFraction() const;
    QString usedPercentText() const;
    QStringList fillColors() const;
    QString scannedText() const;
    bool showsTrashNote() const;
    QString trashNote() const;

    // (total − free) ÷ max(total, 1); a share outside 0 … 1 (free above total, negative figures) is
    // clamped.
    static double usedShare(int64_t total, int64_t free);
    // Teal to blue up to 0.8, yellow to orange up to 0.9, orange to red above.
    static QStringList fillColorsFor(double usedFraction);
    // "Scanned 2 hours ago", "Scanned yesterday": the report's date relative to `now`, in words where the
    // language has them, in `locale`.
    static QString scannedText(const QDateTime& date, const QDateTime& now,
                               const QLocale& locale = QLocale());
    // The date relative to `now`: "2 hours ago", "yesterday", "in 3 minutes".
    static QString relativeDate(const QDateTime& date, const QDateTime& now,
                                const QLocale& locale = QLocale());

  signals:
    void modelChanged();
    void changed();

  private:
    QPointer<AppModel> model_;
    QMetaObject::Connection reportConnection_;
    QMetaObject::Connection freedConnection_;
};

}  // namespace corvalen
