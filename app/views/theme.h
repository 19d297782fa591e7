// The look of the application: Fusion with our own light and dark palettes, and the QML singleton `Theme`
// with one shade per named colour and scheme, the text and surface colours, the type sizes and the symbol
// glyphs. The appearance setting picks the scheme: "light", "dark", or "system", which follows the desktop
// portal's color-scheme and, when the portal has no preference (or there is none), the lightness of the
// platform palette the application started with.
//
// One instance serves the process (`instance()`, also the QML singleton) and applies its palette to the
// application; tests make their own over a bus of their choice. GUI thread only; the portal is asked
// asynchronously and the setting is written on a worker, so nothing here waits on the bus or the disk.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPalette>
#include <QString>

#include <optional>

#include "support/named_colors.h"
#include "support/preferences.h"

class QQmlEngine;
class QJSEngine;

namespace corvalen {

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The stored choice as its raw value ("system", "light", "dark"); assigning stores and applies it.
    Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY schemeChanged)

    Q_PROPERTY(QColor red READ red NOTIFY schemeChanged)
    Q_PROPERTY(QColor orange READ orange NOTIFY schemeChanged)
    Q_PROPERTY(QColor yellow READ yellow NOTIFY schemeChanged)
    Q_PROPERTY(QColor green READ green NOTIFY schemeChanged)
    Q_PROPERTY(QColor mint READ mint NOTIFY schemeChanged)
    Q_PROPERTY(QColor teal READ teal NOTIFY schemeChanged)
    Q_PROPERTY(QColor cyan READ cyan NOTIFY schemeChanged)
    Q_PROPERTY(QColor blue READ blue NOTIFY schemeChanged)
    Q_PROPERTY(QColor indigo READ indigo NOTIFY schemeChanged)
    Q_PROPERTY(QColor purple READ purple NOTIFY schemeChanged)
    Q_PROPERTY(QColor pink READ pink NOTIFY schemeChanged)
    Q_PROPERTY(QColor brown READ brown NOTIFY schemeChanged)
    Q_PROPERTY(QColor gray READ gray NOTIFY schemeChanged)

    // Text and surfaces.
    Q_PROPERTY(QColor primary READ primary NOTIFY schemeChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY schemeChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY schemeChanged)
    Q_PROPERTY(QColor separator READ separator NOTIFY schemeChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY schemeChanged)
    Q_PROPERTY(QColor window READ window NOTIFY schemeChanged)
    // The raised level cards and tiles stand on.
    Q_PROPERTY(QColor card READ card NOTIFY schemeChanged)
    // Translucent surfaces over content: the toast, and the banner's bar.
    Q_PROPERTY(QColor material READ material NOTIFY schemeChanged)
    Q_PROPERTY(QColor barMaterial READ barMaterial NOTIFY schemeChanged)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    // The launch window's navy, and the brand's mint of the progress gradients and the avatar.
    Q_PROPERTY(QColor navy READ navy CONSTANT)
    Q_PROPERTY(QColor brandMint READ brandMint CONSTANT)
    Q_PROPERTY(QColor avatarMint READ avatarMint CONSTANT)

    // Type sizes in points (device-independent pixels).
    Q_PROPERTY(int largeTitle MEMBER largeTitle_ CONSTANT)
    Q_PROPERTY(int title MEMBER title_ CONSTANT)
    Q_PROPERTY(int title2 MEMBER title2_ CONSTANT)
    Q_PROPERTY(int title3 MEMBER title3_ CONSTANT)
    Q_PROPERTY(int headline MEMBER headline_ CONSTANT)
    Q_PROPERTY(int body MEMBER body_ CONSTANT)
    Q_PROPERTY(int callout MEMBER callout_ CONSTANT)
    Q_PROPERTY(int caption MEMBER caption_ CONSTANT)
    Q_PROPERTY(int caption2 MEMBER caption2_ CONSTANT)
    Q_PROPERTY(QString symbolFamily READ symbolFamily CONSTANT)
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT)

  public:
    // `applies`: whether scheme changes set the application palette. `bus`: where the portal is asked.
    Theme(Preferences::Appearance appearance, QDBusConnection bus, bool applies, QObject* parent = nullptr);
    ~Theme() override;

    // The process's theme, made on first use from the stored setting (on the GUI thread, after the
    // application object exists); it also loads the symbol font.
    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    QString appearance() const;
    void setAppearance(const QString& raw);
    void setAppearance(Preferences::Appearance appearance);
    Preferences::Appearance appearanceCase() const { return appearance_; }
    bool dark() const { return dark_; }

    QColor red() const { return named(NamedColor::red); }
    QColor orange() const { return named(NamedColor::orange); }
    QColor yellow() const { return named(NamedColor::yellow); }
    QColor green() const { return named(NamedColor::green); }
    QColor mint() const { return named(NamedColor::mint); }
    QColor teal() const { return named(NamedColor::teal); }
    QColor cyan() const { return named(NamedColor::cyan); }
    QColor blue() const { return named(NamedColor::blue); }
    QColor indigo() const { return named(NamedColor::indigo); }
    QColor purple() const { return named(NamedColor::purple); }
    QColor pink() const { return named(NamedColor::pink); }
    QColor brown() const { return named(NamedColor::brown); }
    QColor gray() const { return named(NamedColor::gray); }
    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;
    QColor separator() const;
    QColor accent() const { return blue(); }
    QColor window() const;
    QColor card() const;
    QColor material() const;
    QColor barMaterial() const;
    QColor shadow() const { return QColor(0, 0, 0); }
    QColor navy() const { return QColor::fromRgbF(0.04f, 0.06f, 0.14f); }
    QColor brandMint() const { return QColor::fromRgbF(0.18f, 0.9f, 0.77f); }
    QColor avatarMint() const { return QColor::fromRgbF(0.18f, 0.85f, 0.75f); }
    QString symbolFamily() const;
    QString monoFamily() const { return QStringLiteral("DejaVu Sans Mono"); }

    QColor named(NamedColor color) const { return shade(color, dark_); }
    // The palette of the Fusion widgets and controls in a scheme.
    static QPalette palette(bool dark);

    // The colour of a named colour ("teal", or the text and accent colours "primary", "secondary",
    // "tertiary", "accent"), of a cleanup category's raw value, of a file kind's raw value and of a storage
    // bucket key; gray for a name or raw value it does not know.
    Q_INVOKABLE QColor color(const QString& name) const;
    Q_INVOKABLE QColor categoryColor(const QString& raw) const;
    Q_INVOKABLE QColor kindColor(int raw) const;
    Q_INVOKABLE QColor bucketColor(const QString& key) const;
    // `color` with its opacity multiplied by `opacity`.
    Q_INVOKABLE QColor alpha(const QColor& color, double opacity) const;
    // The point size that draws text `pixels` device-independent pixels high, for the sizes between whole
    // pixels (12.5, 11.5) that `font.pixelSize`, a whole number, cannot take: `font.pointSize:
    // Theme.points(12.5)`.
    Q_INVOKABLE static double points(double pixels);
    // The glyph of a symbol name (see support/symbols.h).
    Q_INVOKABLE QString symbol(const QString& name) const;
    // Blocks until the settings written so far are on disk. For tests and for the end of the process.
    static void flushSettings();

  signals:
    void appearanceChanged();
    void schemeChanged();

  public slots:
    // The portal's announcement of a changed setting (QtDBus delivers signals to public slots only).
    void portalSettingChanged(const QDBusMessage& message);

  protected:
    // Every window of the application, on its first show, takes the application's palette. Qt Quick
    // Controls start a new window on the style's own palette and take the application's only at its next
    // change, so a window made in the dark scheme would have light dialogs, menus and buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void askPortal();
    void usePortalValue(const QVariant& value);
    void update();

    Preferences::Appearance appearance_;
    QDBusConnection bus_;
    bool applies_;
    bool dark_ = false;
    // The portal's answer: dark, light, or no preference (none also while unknown).
    std::optional<bool> portalDark_;

    const int largeTitle_ = 26;
    const int title_ = 22;
    const int title2_ = 17;
    const int title3_ = 15;
    const int headline_ = 13;
    const int body_ = 13;
    const int callout_ = 12;
    const int caption_ = 11;
    const int caption2_ = 10;
};

}  // namespace corvalen
