// The QML singleton `Format`: the size text, readable folder names, the labels of safety and disk health,
// the scan progress texts and the stacked bar's widths, for the views to call. Every rule lives in
// support/; this only hands it to QML. GUI thread (the functions themselves are pure).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include "services/scan_progress_value.h"
#include "services/trash_outcome_value.h"

namespace corvalen {

class ViewFormat : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

    // The running application's version ("dev" for a build without one).
    Q_PROPERTY(QString version READ version CONSTANT)

  public:
    explicit ViewFormat(QObject* parent = nullptr);

    QString version() const;

    // Byte counts arrive from QML as numbers; fractions are dropped and figures beyond the 64-bit range
    // are clamped.
    Q_INVOKABLE QString bytes(double count) const;
    // The readable name, or an empty text when the folder is not a well-known one.
    Q_INVOKABLE QString friendlyName(const QString& path) const;
    Q_INVOKABLE QString safetyLabel(const QString& raw) const;
    // The disk health by its raw value ("healthy", "getting-full", "critical").
    Q_INVOKABLE QString healthLabel(const QString& raw) const;
    Q_INVOKABLE QString healthDetail(const QString& raw) const;
    Q_INVOKABLE QString initials(const QString& name) const;
    Q_INVOKABLE double avatarRim(double size) const;
    Q_INVOKABLE double avatarInitialsSize(double size) const;
    Q_INVOKABLE QString appearanceLabel(const QString& raw) const;
    Q_INVOKABLE QString appearanceShortLabel(const QString& raw) const;

    Q_INVOKABLE int percent(double fraction) const;
    Q_INVOKABLE double ringArc(double fraction) const;
    Q_INVOKABLE double stripShare(double fraction) const;
    Q_INVOKABLE QString heroTitle(const QString& phase) const;
    Q_INVOKABLE QString toolbarText(const QString& phase, double fraction) const;
    Q_INVOKABLE QString bannerTitle(double fraction) const;
    Q_INVOKABLE QString elapsedText(double seconds) const;
    // A path inside the home folder with "~" for the home part; an empty text stays empty.
    Q_INVOKABLE QString shortPath(const QString& path) const;
    Q_INVOKABLE QList<double> segmentWidths(const QList<double>& sizes, double total, double width) const;
    // The outline of a stacked bar's segment as an SVG path in the segment's own coordinates (see
    // views/bar_shape.h).
    Q_INVOKABLE QString segmentOutline(double x, double width, double barWidth, double height) const;

    // Values for hosts and tests: a progress report, and the outcome of a move.
    Q_INVOKABLE corvalen::ScanProgressValue scanProgress(const QString& phase, double done, double total,
                                                         const QString& current) const;
    Q_INVOKABLE corvalen::TrashOutcomeValue trashOutcome(const QString& batch, double moved,
                                                         double freedBytes, double failed,
                                                         const QString& firstFailure) const;
};

// A number from QML as a byte count: whole, clamped to the 64-bit range; not-a-number gives 0.
qint64 byteCount(double value);

}  // namespace corvalen
