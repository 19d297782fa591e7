/*
 * Boils the appearance setting, the desktop portal's colour scheme and the platform's starting
 * palette down to one dark flag, from which the surface, text and named colours are picked. Each
 * input is stored first and then goes through update(), the one place that sets the flag, replaces
 * the application palette and announces a change. The portal answers later than the constructor
 * returns, so a theme starts on the platform's palette and may switch once the event loop runs.
 * Categories, file kinds and bucket keys are mapped to a named colour first and shaded after.
 */
#include "views/theme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QScreen>

#include "support/raw_values.h"
#include "support/settings_writer.h"
#include "support/symbols.h"

namespace corvalen {

namespace {

// Shared by the subscription and the call, so both address the same object; the group and key also
// pick our setting out of the portal's signals.
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

// The platform's palette as the application started, before ours replaced it.
bool platformPrefersDark() {
    // Read once and kept, because after update() has set our palette the application's would only
    // tell our own last choice.
    static const bool dark = [] {
        const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
        return window.lightnessF() < 0.5;
    }();
    return dark;
}

// Scales the alpha the colour already has: the material's 0xF0, about 0.94, at opacity 0.5 becomes
// about 0.47.
QColor withAlpha(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

}  // namespace

Theme::Theme(Preferences::Appearance appearance, QDBusConnection bus, bool applies, QObject* parent)
    : QObject(parent), appearance_(appearance), bus_(std::move(bus)), applies_(applies) {
    // Called for its side effect: the platform's palette has to be sampled before the update()
    // below can replace it.
    platformPrefersDark();
    if (bus_.isConnected()) {
        // Subscribed before asking, so a change made while the question is under way is still
        // heard. The slot is matched by its text, so its name and parameter type must stay in step
        // with the declaration.
        bus_.connect(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"), this,
                     SLOT(portalSettingChanged(QDBusMessage)));
        askPortal();
    }
    update();
}

Theme::~Theme() = default;

Theme* Theme::instance() {
    // Runs once, on the first call. The theme is a child of qApp and goes with it, so the pointer
    // must not be used after the application object is gone.
    static Theme* theme = [] {
        QFontDatabase::addApplicationFont(QString::fromLatin1(kSymbolFontResource));
        auto* t = new Theme(Preferences().appearance(), QDBusConnection::sessionBus(), true, qApp);
        // A filter on the application object sees the events of the objects in its thread, which
        // is how eventFilter() meets windows it was never told of.
        qApp->installEventFilter(t);
        // A choice made just before quitting still reaches the file.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, t, [] { flushSettings(); });
        return t;
    }();
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    Theme* theme = instance();
    // Without this the QML engine would delete the singleton at its own end, while C++ callers
    // still hold the pointer from instance().
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

QString Theme::appearance() const {
    const std::string_view raw = rawValue(appearance_);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

void Theme::setAppearance(const QString& raw) {
    // Any other text reads as the first case, as it does in the settings file.
    setAppearance(
        fromRaw<Preferences::Appearance>(raw.toStdString()).value_or(Preferences::Appearance::system));
}

void Theme::setAppearance(Preferences::Appearance appearance) {
    // Stored on every assignment, equal or not.
    writeSettings([appearance](Preferences& preferences) { preferences.setAppearance(appearance); });
    // The field is set before the signal, so listeners read the new choice; the scheme follows
    // only in update(), so during appearanceChanged dark() still gives the former one.
    if (appearance == appearance_) return;
    appearance_ = appearance;
    emit appearanceChanged();
    update();
}

void Theme::flushSettings() {
    // Qualified to reach the free function; the bare name would call this method again without
    // end.
    corvalen::flushSettings();
}

void Theme::askPortal() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("Read"));
    call << kAppearanceGroup << kColorScheme;
    // After 2000 ms without an answer the call finishes as an error. The watcher is a child of the
    // theme, so a theme destroyed early takes the pending answer with it.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        // An answer of another type than a variant also counts as an error here. An error leaves
        // portalDark_ untouched, so a value the signal brought meanwhile stays.
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // No portal, or one without the setting: the platform palette decides.
        if (reply.isError()) return;
        usePortalValue(reply.value().variant());
    });
}

void Theme::portalSettingChanged(const QDBusMessage& message) {
    // (namespace, key, value); anything else on the bus is not ours to trust.
    const QList<QVariant> arguments = message.arguments();
    // The size is checked before the arguments are indexed. The portal announces other settings
    // through the same signal, hence the test of both group and key.
    if (arguments.size() != 3) return;
    if (arguments[0].toString() == kAppearanceGroup && arguments[1].toString() == kColorScheme)
        usePortalValue(arguments[2]);
}

void Theme::usePortalValue(const QVariant& value) {
    // Read answers a variant inside a variant; take off every layer.
    QVariant inner = value;
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    bool ok = false;
    // A value that is no number empties portalDark_ just as 0 or 3 does, so an earlier preference
    // is dropped and the platform's palette decides again.
    const uint scheme = inner.toUInt(&ok);
    // 1 prefers dark, 2 prefers light, anything else is no preference.
    portalDark_ = !ok || scheme == 0 || scheme > 2 ? std::nullopt : std::optional<bool>(scheme == 1);
    // Harmless under a fixed light or dark setting: the flag comes out the same and nothing is
    // emitted, but the portal's value is kept for a return to system.
    update();
}

void Theme::update() {
    bool dark = false;
    switch (appearance_) {
        case Preferences::Appearance::light:
            dark = false;
            break;
        case Preferences::Appearance::dark:
            dark = true;
            break;
        case Preferences::Appearance::system:
            dark = portalDark_.value_or(platformPrefersDark());
            break;
    }
    // Compared before the flag is overwritten. The signal waits until flag and palette are both in
    // place, so listeners read the new scheme.
    const bool changed = dark != dark_;
    dark_ = dark;
    if (applies_) {
        // Needed for a light start: dark_ begins false, so light is no change, and without this
        // flag the platform's palette would stay in force.
        static bool applied = false;
        if (changed || !applied) QGuiApplication::setPalette(palette(dark_));
        applied = true;
    }
    if (changed) emit schemeChanged();
}

// The text and window colours recur as literals in palette(); change them in both places, or QML
// items and Fusion controls drift apart.
QColor Theme::primary() const {
    return dark_ ? QColor(0xF2, 0xF2, 0xF7) : QColor(0x1D, 0x1D, 0x1F);
}

QColor Theme::secondary() const {
    return dark_ ? QColor(0x9B, 0x9B, 0xA3) : QColor(0x6E, 0x6E, 0x76);
}

QColor Theme::tertiary() const {
    return dark_ ? QColor(0x6B, 0x6B, 0x72) : QColor(0xA4, 0xA4, 0xAA);
}

QColor Theme::separator() const {
    return dark_ ? QColor(0x48, 0x48, 0x4D) : QColor(0xC6, 0xC6, 0xC8);
}

QColor Theme::window() const {
    return dark_ ? QColor(0x1E, 0x1E, 0x20) : QColor(0xEC, 0xEC, 0xEE);
}

QColor Theme::card() const {
    return dark_ ? QColor(0x2A, 0x2A, 0x2D) : QColor(0xFA, 0xFA, 0xFB);
}

QColor Theme::material() const {
    return dark_ ? QColor(0x32, 0x32, 0x36, 0xF0) : QColor(0xFC, 0xFC, 0xFD, 0xF0);
}

QColor Theme::barMaterial() const {
    return dark_ ? QColor(0x26, 0x26, 0x29, 0xF2) : QColor(0xF6, 0xF6, 0xF8, 0xF2);
}

QString Theme::symbolFamily() const {
    return QString::fromLatin1(kSymbolFontFamily);
}

double Theme::points(double pixels) {
    // Qt turns a point size into pixels by the primary screen's logical resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Inverts Qt's points times dpi over 72: 12.5 pixels at 96 dpi are 9.375 points. With no
    // screen, or a resolution that is not positive, 96 stands in.
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return pixels * 72.0 / (dpi > 0 ? dpi : 96.0);
}

QPalette Theme::palette(bool dark) {
    QPalette p;
    // Active and inactive share a colour, so a window that loses the focus keeps its look. Both
    // branches below set the same roles; add a new one to both, or it will not follow the scheme.
    const auto set = [&p](QPalette::ColorRole role, QColor active, QColor disabled) {
        p.setColor(QPalette::Active, role, active);
        p.setColor(QPalette::Inactive, role, active);
        p.setColor(QPalette::Disabled, role, disabled);
    };
    if (dark) {
        set(QPalette::Window, QColor(0x1E, 0x1E, 0x20), QColor(0x1E, 0x1E, 0x20));
        set(QPalette::WindowText, QColor(0xF2, 0xF2, 0xF7), QColor(0x6B, 0x6B, 0x72));
        set(QPalette::Base, QColor(0x16, 0x16, 0x18), QColor(0x1E, 0x1E, 0x20));
        set(QPalette::AlternateBase, QColor(0x24, 0x24, 0x27), QColor(0x24, 0x24, 0x27));
        set(QPalette::Text, QColor(0xF2, 0xF2, 0xF7), QColor(0x6B, 0x6B, 0x72));
        set(QPalette::Button, QColor(0x3A, 0x3A, 0x3E), QColor(0x2A, 0x2A, 0x2D));
        set(QPalette::ButtonText, QColor(0xF2, 0xF2, 0xF7), QColor(0x6B, 0x6B, 0x72));
        set(QPalette::Light, QColor(0x4A, 0x4A, 0x4F), QColor(0x3A, 0x3A, 0x3E));
        set(QPalette::Midlight, QColor(0x40, 0x40, 0x44), QColor(0x34, 0x34, 0x38));
        set(QPalette::Mid, QColor(0x2C, 0x2C, 0x30), QColor(0x2C, 0x2C, 0x30));
        set(QPalette::Dark, QColor(0x14, 0x14, 0x16), QColor(0x14, 0x14, 0x16));
        set(QPalette::Shadow, QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0x00));
        set(QPalette::Highlight, QColor(0x0A, 0x84, 0xFF), QColor(0x3A, 0x3A, 0x3E));
        set(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF), QColor(0x9B, 0x9B, 0xA3));
        set(QPalette::ToolTipBase, QColor(0x32, 0x32, 0x36), QColor(0x32, 0x32, 0x36));
        set(QPalette::ToolTipText, QColor(0xF2, 0xF2, 0xF7), QColor(0x9B, 0x9B, 0xA3));
        set(QPalette::PlaceholderText, QColor(0x6B, 0x6B, 0x72), QColor(0x6B, 0x6B, 0x72));
        set(QPalette::Link, QColor(0x4C, 0xA6, 0xFF), QColor(0x6B, 0x6B, 0x72));
        set(QPalette::BrightText, QColor(0xFF, 0x45, 0x3A), QColor(0xFF, 0x45, 0x3A));
    } else {
        set(QPalette::Window, QColor(0xEC, 0xEC, 0xEE), QColor(0xEC, 0xEC, 0xEE));
        set(QPalette::WindowText, QColor(0x1D, 0x1D, 0x1F), QColor(0xA4, 0xA4, 0xAA));
        set(QPalette::Base, QColor(0xFF, 0xFF, 0xFF), QColor(0xF4, 0xF4, 0xF6));
        set(QPalette::AlternateBase, QColor(0xF4, 0xF4, 0xF6), QColor(0xF4, 0xF4, 0xF6));
        set(QPalette::Text, QColor(0x1D, 0x1D, 0x1F), QColor(0xA4, 0xA4, 0xAA));
        set(QPalette::Button, QColor(0xFB, 0xFB, 0xFC), QColor(0xF0, 0xF0, 0xF2));
        set(QPalette::ButtonText, QColor(0x1D, 0x1D, 0x1F), QColor(0xA4, 0xA4, 0xAA));
        set(QPalette::Light, QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF));
        set(QPalette::Midlight, QColor(0xF4, 0xF4, 0xF6), QColor(0xF4, 0xF4, 0xF6));
        set(QPalette::Mid, QColor(0xC6, 0xC6, 0xC8), QColor(0xD4, 0xD4, 0xD6));
        set(QPalette::Dark, QColor(0xA4, 0xA4, 0xAA), QColor(0xB4, 0xB4, 0xBA));
        set(QPalette::Shadow, QColor(0x6E, 0x6E, 0x76), QColor(0x6E, 0x6E, 0x76));
        set(QPalette::Highlight, QColor(0x00, 0x7A, 0xFF), QColor(0xD4, 0xD4, 0xD6));
        set(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF), QColor(0x6E, 0x6E, 0x76));
        set(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF));
        set(QPalette::ToolTipText, QColor(0x1D, 0x1D, 0x1F), QColor(0x6E, 0x6E, 0x76));
        set(QPalette::PlaceholderText, QColor(0xA4, 0xA4, 0xAA), QColor(0xA4, 0xA4, 0xAA));
        set(QPalette::Link, QColor(0x00, 0x66, 0xD6), QColor(0xA4, 0xA4, 0xAA));
        set(QPalette::BrightText, QColor(0xFF, 0x3B, 0x30), QColor(0xFF, 0x3B, 0x30));
    }
    return p;
}

QColor Theme::color(const QString& name) const {
    if (name == QLatin1String("primary")) return primary();
    if (name == QLatin1String("secondary")) return secondary();
    if (name == QLatin1String("tertiary")) return tertiary();
    if (name == QLatin1String("accent")) return accent();
    // Walks the enum by number, so its cases must run without gaps from 0 and bucketGray must stay
    // last; a case placed after it would come out gray. The text and accent names are tested
    // above.
    for (int i = 0; i <= static_cast<int>(NamedColor::bucketGray); ++i) {
        if (corvalen::name(static_cast<NamedColor>(i)) == name) return named(static_cast<NamedColor>(i));
    }
    return gray();
}

QColor Theme::categoryColor(const QString& raw) const {
    const auto category = fromRaw<CleanupCategory>(raw.toStdString());
    // Qualified because the member color() hides the free function that maps a category to its
    // named colour.
    return named(category ? corvalen::color(*category) : NamedColor::gray);
}

QColor Theme::kindColor(int raw) const {
    const auto kind = fileKindFromRaw(raw);
    return named(kind ? corvalen::color(*kind) : NamedColor::gray);
}

QColor Theme::bucketColor(const QString& key) const {
    return named(corvalen::bucketColor(key));
}

QColor Theme::alpha(const QColor& color, double opacity) const {
    return withAlpha(color, opacity);
}

QString Theme::symbol(const QString& name) const {
    return symbolGlyph(name);
}

bool Theme::eventFilter(QObject* watched, QEvent* event) {
    static constexpr const char* kAdopted = "corvalenPaletteAdopted";
    if (event->type() == QEvent::Show && watched->isWindowType() && !watched->property(kAdopted).toBool()) {
        // Marked before the event is sent, so neither a later show nor one caused by the change
        // itself repeats the work.
        watched->setProperty(kAdopted, true);
        // The window's palette is made on first use; made now, it takes the application's the way it does
        // on a change of that, items and popups included.
        watched->property("palette");
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(watched, &change);
    }
    // Passes the event on, so the window still gets its Show, after the palette change sent above.
    return QObject::eventFilter(watched, event);
}

}  // namespace corvalen
