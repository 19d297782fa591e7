// Texts and small figures the shared views show, decided here so that a test can read them without a
// window: safety and disk-health labels, readable names of well-known folders, avatar initials, the scan
// progress texts and the widths of a stacked bar's segments. Pure; any thread (the localised texts use
// the translator installed at start).
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

#include "analysis/disk_health.h"
#include "rules/cleanup_item.h"
#include "scanning/scan_progress.h"

namespace corvalen {

QString label(Safety safety);
QString label(DiskHealth health);
QString detail(DiskHealth health);

// The label of the first well-known folder whose suffix ends `path` (plain, case-sensitive); none when no
// row matches, and the caller shows its own fallback.
std::optional<QString> friendlyName(QStringView path);
// A folder's name as a screen reader reads it: its readable name when well known, else its last component
// as spokenName reads it.
QString spokenFolderName(std::string_view path);

// The upper-cased first characters of at most the first two words of `name`, split at blanks, "@" and
// "."; empty when the name holds no word.
QString initials(const QString& name);
// The avatar's faint rim for a diameter of `size` points: a fortieth of it, never below 1 point; and the
// size of the initials drawn in it, 0.4 of the diameter.
double avatarRim(double size);
double avatarInitialsSize(double size);

// The whole part of fraction x 100, truncated toward zero and clamped to 0...100 (a fraction that is not a
// number counts as 0).
int percent(double fraction);
// The ring's arc: at least 0.02 of the circle, at most all of it.
double ringArc(double fraction);
// The banner strip's share of the width: at least 0.01, at most 1.
double stripShare(double fraction);

// Shown verbatim, in every language: "Measuring your disk…" while scanning, else the phase's raw value
// capitalised with "…".
QString heroTitle(ScanProgress::Phase phase);
// The toolbar row: "Planning…", "Scanning 42%", "Analyzing…", "Done".
QString toolbarText(ScanProgress::Phase phase, double fraction);
// The banner's first line: "Scanning your disk · 42%".
QString bannerTitle(double fraction);
// "12 s · only sizes and dates are read"; negative spans count as 0.
QString elapsedText(qint64 seconds);

// Each segment's width in a bar `width` wide standing for `total` bytes: its share of the width, never
// below 2 points. A total below 1 counts as 1; gaps between segments are not subtracted.
QList<double> segmentWidths(const QList<qint64>& sizes, qint64 total, double width);

}  // namespace corvalen
