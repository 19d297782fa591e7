// A scan's progress as the views read it: a value with the phase's raw text, the walk tasks finished and
// planned, the path being read and the share of the whole run. `active` is false for "no scan running".
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

#include "scanning/scan_progress.h"

namespace corvalen {

class ScanProgressValue final {
    Q_GADGET
    QML_VALUE_TYPE(scanProgress)
    Q_PROPERTY(bool active READ active CONSTANT)
    Q_PROPERTY(QString phase READ phase CONSTANT)
    Q_PROPERTY(double done READ done CONSTANT)
    Q_PROPERTY(double total READ total CONSTANT)
    Q_PROPERTY(QString current READ current CONSTANT)
    Q_PROPERTY(double fraction READ fraction CONSTANT)

  public:
    ScanProgressValue() = default;
    explicit ScanProgressValue(const std::optional<ScanProgress>& progress) : progress_(progress) {}

    bool active() const { return progress_.has_value(); }
    QString phase() const;
    double done() const { return progress_ ? static_cast<double>(progress_->done) : 0; }
    double total() const { return progress_ ? static_cast<double>(progress_->total) : 0; }
    QString current() const;
    double fraction() const { return progress_ ? progress_->fraction() : 0; }

    bool operator==(const ScanProgressValue&) const = default;

  private:
    std::optional<ScanProgress> progress_;
};

}  // namespace corvalen

Q_DECLARE_METATYPE(corvalen::ScanProgressValue)
