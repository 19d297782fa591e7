/*
 * Each setter passes its value to writeSettings before comparing it with the member, so assigning
 * an equal value stores it again but emits nothing. The member changes before its signal goes out,
 * so a slot that calls the getter sees the new value. The getters answer from the members and do
 * not read the store again.
 */
#include "services/window_settings.h"

#include <optional>
#include <utility>

#include "support/product.h"
#include "support/raw_values.h"
#include "support/settings_writer.h"
#include "support/texts.h"

namespace corvalen {

WindowSettings::WindowSettings(std::function<void(Preferences::Appearance)> applyAppearance, QObject* parent)
    : QObject(parent), applyAppearance_(std::move(applyAppearance)) {
    const Preferences preferences;
    showMenuBar_ = preferences.showMenuBar();
    menuBarShowsFree_ = preferences.menuBarShowsFree();
    hideDockWhenClosed_ = preferences.hidesDock();
    appearance_ = preferences.appearance();
    const std::optional<QString> seen = preferences.whatsNewSeen();
    // Unread when nothing was stored or when the stored version differs: "1.3" seen and "1.4"
    // running gives true. The test is for equality, not order, so going back to an older version
    // counts as unread too.
    whatsNewUnread_ = !seen || *seen != QString::fromStdString(Product::version());
}

void WindowSettings::setShowMenuBar(bool shown) {
    writeSettings([shown](Preferences& preferences) { preferences.setShowMenuBar(shown); });
    if (shown == showMenuBar_) return;
    showMenuBar_ = shown;
    emit showMenuBarChanged();
}

void WindowSettings::setMenuBarShowsFree(bool shows) {
    writeSettings([shows](Preferences& preferences) { preferences.setMenuBarShowsFree(shows); });
    if (shows == menuBarShowsFree_) return;
    menuBarShowsFree_ = shows;
    emit menuBarShowsFreeChanged();
}

void WindowSettings::setHideDockWhenClosed(bool hides) {
    writeSettings([hides](Preferences& preferences) { preferences.setHidesDock(hides); });
    if (hides == hideDockWhenClosed_) return;
    hideDockWhenClosed_ = hides;
    emit hideDockWhenClosedChanged();
}

void WindowSettings::setAppearance(Preferences::Appearance appearance) {
    writeSettings([appearance](Preferences& preferences) { preferences.setAppearance(appearance); });
    // Runs before the equality check, and so before appearanceChanged. The callback must not be
    // empty, since calling an empty std::function throws.
    applyAppearance_(appearance);
    if (appearance == appearance_) return;
    appearance_ = appearance;
    emit appearanceChanged();
}

QString WindowSettings::appearanceText() const {
    return utf8Text(rawValue(appearance_));
}

void WindowSettings::setAppearanceText(const QString& raw) {
    // Unknown text is not ignored: it stores and applies system in place of the earlier choice.
    setAppearance(
        fromRaw<Preferences::Appearance>(raw.toStdString()).value_or(Preferences::Appearance::system));
}

void WindowSettings::markWhatsNewSeen() {
    const QString version = QString::fromStdString(Product::version());
    writeSettings([version](Preferences& preferences) { preferences.setWhatsNewSeen(version); });
    if (!whatsNewUnread_) return;
    whatsNewUnread_ = false;
    emit whatsNewUnreadChanged();
}

}  // namespace corvalen
