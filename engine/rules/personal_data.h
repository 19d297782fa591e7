// The personal-data trees of a Linux desktop, beside the trash guard's own table: keyrings, browser profiles,
// password stores, mail and chat, and credentials of command-line tools, each also where its Flatpak and
// Snap keep it. The guard refuses them whatever asks; the apps inventory never offers them as leftovers.
// Pure; any thread.
#pragma once

#include <array>
#include <string_view>

namespace corvalen::PersonalData {

// Home-relative rows.
inline constexpr std::array<std::string_view, 41> kLinuxRows = {
    ".local/share/keyrings",
    ".mozilla",
    ".thunderbird",
    ".pki",
    // Browser profiles.
    ".config/google-chrome",
    ".config/google-chrome-beta",
    ".config/google-chrome-unstable",
    ".config/chromium",
    ".config/BraveSoftware",
    ".config/microsoft-edge",
    ".config/microsoft-edge-beta",
    ".config/microsoft-edge-dev",
    ".config/vivaldi",
    ".var/app/org.mozilla.firefox",
    ".var/app/com.google.Chrome",
    ".var/app/org.chromium.Chromium",
    ".var/app/com.brave.Browser",
    ".var/app/com.microsoft.Edge",
    ".var/app/com.vivaldi.Vivaldi",
    "snap/firefox",
    "snap/chromium",
    // Password stores (KeePassXC's databases are refused by their file name wherever they are).
    ".config/Bitwarden",
    ".config/1Password",
    ".config/keepassxc",
    ".var/app/com.bitwarden.desktop",
    ".var/app/org.keepassxc.KeePassXC",
    "snap/bitwarden",
    "snap/keepassxc",
    // Mail and chat.
    ".local/share/evolution",
    ".config/evolution",
    ".config/Signal",
    ".local/share/TelegramDesktop",
    ".var/app/org.mozilla.Thunderbird",
    ".var/app/org.gnome.Evolution",
    ".var/app/org.signal.Signal",
    ".var/app/org.telegram.desktop",
    "snap/thunderbird",
    "snap/signal-desktop",
    "snap/telegram-desktop",
    // Credentials of command-line tools.
    ".config/gh",
    ".config/gcloud",
};

// Whether `path` is one of the Linux trees of `home`, lies inside one or holds one (letter case ignored).
bool touchesLinuxTree(std::string_view path, std::string_view home);

}  // namespace corvalen::PersonalData
