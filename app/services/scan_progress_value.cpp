#include "services/scan_progress_value.h"

#include "support/texts.h"

namespace corvalen {

QString ScanProgressValue::phase() const {
    if (!progress_) return {};
    const std::string_view raw = rawValue(progress_->phase);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

QString ScanProgressValue::current() const {
    if (!progress_) return {};
    // Paths that are not UTF-8 come out with replacement characters, which is all a label needs.
    return utf8Text(progress_->current);
}

}  // namespace corvalen
