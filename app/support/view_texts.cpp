/*
 * Turns scan states, paths, names and fractions into the texts and measures that views draw. The
 * functions keep no state between calls, and most stand alone; the scan texts share one rounding
 * rule through `percent`, and the spoken folder name tries the table of well-known folders before
 * the path itself. Numeric input is clamped where it could be out of range, so a bad fraction
 * still gives something drawable.
 */
#include "support/view_texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "support/paths.h"
#include "support/spoken_name.h"
#include "support/texts.h"

namespace corvalen {

// Every value other than `safe` reads as "Review", so a value added later gets the cautious label
// by default.
QString label(Safety safety) {
    return safety == Safety::safe ? Corvalen::tr("Safe") : Corvalen::tr("Review");
}

QString label(DiskHealth health) {
    switch (health) {
        case DiskHealth::healthy:
            return Corvalen::tr("Healthy");
        case DiskHealth::gettingFull:
            return Corvalen::tr("Getting full");
        case DiskHealth::critical:
            return Corvalen::tr("Critical");
    }
    // Only a value outside the enumeration gets here; it shows as an empty text.
    return {};
}

QString detail(DiskHealth health) {
    switch (health) {
        case DiskHealth::healthy:
            return Corvalen::tr("Plenty of free space.");
        case DiskHealth::gettingFull:
            return Corvalen::tr("Less than 20% free — macOS slows down as the disk fills.");
        case DiskHealth::critical:
            return Corvalen::tr("Less than 10% free — updates and apps may start failing.");
    }
    return {};
}

std::optional<QString> friendlyName(QStringView path) {
    // Ordered: the Ollama blob store before the models folder that holds it.
    static constexpr std::pair<const char16_t*, const char*> rows[] = {
        {u"/.lmstudio/models", "LM Studio models"},
        {u"/.ollama/models/blobs", "Ollama models"},
        {u"/.ollama/models", "Ollama models"},
        {u"/CoreSimulator/Devices", "iOS Simulator devices"},
        {u"/.cache/huggingface/hub", "Hugging Face models"},
        {u"/Xcode/DerivedData", "Xcode DerivedData"},
        {u"/Xcode/iOS DeviceSupport", "iOS Device Support"},
        {u"/Xcode/Archives", "Xcode Archives"},
        {u"/.npm/_cacache", "npm cache"},
        {u"/Library/Caches", "App caches"},
        {u"/.colima", "Colima Docker VM"},
        {u"/.android/avd", "Android emulators"},
        {u"iOSSimulatorRuntime", "iOS Simulator runtimes"},
        {u"watchOSSimulatorRuntime", "watchOS Simulator runtimes"},
        {u"/.gradle", "Gradle caches"},
        {u"/node_modules", "node_modules"},
    };
    // The match is on the end of the path and counts case: "/home/u/.gradle" gives "Gradle
    // caches", while "/home/u/.gradle/" and "/home/u/.gradle/wrapper" give nothing.
    for (const auto& [suffix, name] : rows) {
        if (path.endsWith(QStringView(suffix))) return QString::fromLatin1(name);
    }
    return std::nullopt;
}

// The decoded path serves only the table lookup; the fallback takes the raw bytes, so that those
// which are not UTF-8 can still be spelled out.
QString spokenFolderName(std::string_view path) {
    if (std::optional<QString> friendly = friendlyName(utf8Text(path))) return *friendly;
    return spokenLastComponent(path);
}

// Takes the first two non-empty parts: "jo.doe smith" gives "JD", and a name made only of
// separators gives an empty text.
QString initials(const QString& name) {
    static const QRegularExpression separators(QStringLiteral("[ @.]"));
    const QStringList words = name.split(separators, Qt::SkipEmptyParts);
    QString result;
    for (qsizetype i = 0; i < std::min<qsizetype>(words.size(), 2); ++i) {
        const QString& word = words[i];
        // The first character, not the first code unit: a letter outside the BMP stays whole.
        const qsizetype length =
            word.size() > 1 && word[0].isHighSurrogate() && word[1].isLowSurrogate() ? 2 : 1;
        result += word.left(length).toUpper();
    }
    return result;
}

double avatarRim(double size) {
    return std::max(size / 40.0, 1.0);
}

double avatarInitialsSize(double size) {
    return size * 0.4;
}

int percent(double fraction) {
    // Written as a negated comparison so that NaN, which fails every comparison, ends here and
    // never reaches the cast to int.
    if (!(fraction > 0)) return 0;
    if (fraction >= 1) return 100;
    // Cut off rather than rounded, so 100 appears only once the work is complete: 0.999 gives 99.
    return static_cast<int>(std::trunc(fraction * 100.0));
}

double ringArc(double fraction) {
    // Keeps a short arc visible at the very start, and catches NaN as well.
    if (!(fraction > 0.02)) return 0.02;
    return std::min(fraction, 1.0);
}

double stripShare(double fraction) {
    if (!(fraction > 0.01)) return 0.01;
    return std::min(fraction, 1.0);
}

QString heroTitle(ScanProgress::Phase phase) {
    switch (phase) {
        case ScanProgress::Phase::planning:
            return QStringLiteral("Planning…");
        case ScanProgress::Phase::scanning:
            return QStringLiteral("Measuring your disk…");
        case ScanProgress::Phase::analyzing:
            return QStringLiteral("Analyzing…");
        case ScanProgress::Phase::done:
            return QStringLiteral("Done…");
    }
    return {};
}

QString toolbarText(ScanProgress::Phase phase, double fraction) {
    switch (phase) {
        case ScanProgress::Phase::planning:
            return Corvalen::tr("Planning…");
        case ScanProgress::Phase::scanning:
            // Only `%1` is a placeholder; the percent sign after it stays as text, so 0.426 reads
            // "Scanning 42%".
            return Corvalen::tr("Scanning %1%").arg(percent(fraction));
        case ScanProgress::Phase::analyzing:
            return Corvalen::tr("Analyzing…");
        case ScanProgress::Phase::done:
            return Corvalen::tr("Done");
    }
    return {};
}

QString bannerTitle(double fraction) {
    return Corvalen::tr("Scanning your disk · %1%").arg(percent(fraction));
}

QString elapsedText(qint64 seconds) {
    return Corvalen::tr("%1 s · only sizes and dates are read").arg(std::max<qint64>(seconds, 0));
}

QList<double> segmentWidths(const QList<qint64>& sizes, qint64 total, double width) {
    // At least 1, so that an empty total does not divide by zero.
    const double whole = static_cast<double>(std::max<qint64>(total, 1));
    const double span = std::isfinite(width) ? std::max(width, 0.0) : 0.0;
    QList<double> widths;
    widths.reserve(sizes.size());
    // Each segment gets at least 2, without the others shrinking for it: sizes 50, 1 and 0 of 100
    // across a width of 100 give 50, 2 and 2.
    for (qint64 size : sizes) widths.append(std::max(span * static_cast<double>(size) / whole, 2.0));
    return widths;
}

}  // namespace corvalen
