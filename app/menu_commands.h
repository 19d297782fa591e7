// The commands of the main window's menu bar: File, Edit, View and Help, each item with its identifier,
// English title (the main table's key) and shortcut. Shortcuts are written as on the Mac and turned into
// Linux ones by one rule (⌘ → Ctrl, ⌥ → Alt, ⇧ → Shift, ⌘? → F1). The Mac's application menu has no
// place here: its About and update items go to Help, Your Profile and Settings to File, with Close Window
// and Quit, which the platform would otherwise give.
//
// "Gated" items stay disabled while the launch splash is up; About, the update check, Settings, Close
// Window, Quit and the text editing items (Cut, Copy, Paste, Select All) are not. Pure; any thread (titles
// are looked up in the loaded tables).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <vector>

#include "route.h"

namespace corvalen {

struct MenuCommand {
    enum class Menu { file, edit, view, help };

    // "scanNow", "undo", "route.largeFiles" …; "-" for a divider.
    QString id;
    Menu menu = Menu::file;
    // The English title; empty for a page (the route's title) and a divider.
    const char* title = nullptr;
    // As on the Mac ("⇧⌘P"); empty for none.
    QString macKeys;
    bool gated = true;

    bool isDivider() const { return id == QLatin1String("-"); }
    // The route of a page item.
    std::optional<Route> route() const;
    // The title in the loaded language.
    QString displayTitle() const;
    QString shortcut() const;
};

// Every item in menu order: File, Edit, View, Help.
const std::vector<MenuCommand>& menuCommands();
// The item of an identifier; nothing for an unknown one.
const MenuCommand* menuCommand(QStringView id);

// The Linux shortcut of a Mac one: "⌘R" → "Ctrl+R", "⌥⌘1" → "Ctrl+Alt+1", "⇧⌘P" → "Ctrl+Shift+P",
// "⌘," → "Ctrl+,", "⌘?" → "F1" (the desktop's help key). Empty stays empty.
QString portableShortcut(QStringView macKeys);

// A menu's title with its mnemonic ("&File": Alt+F opens it).
QString menuTitle(MenuCommand::Menu menu);

// A menu's items for QML: maps with id, title, shortcut, gated and divider.
QVariantList menuItems(MenuCommand::Menu menu);

// The titles of one menu, each with a mnemonic of its own ("&Scan Now"): the first letter of a word that no
// item before it took, else any such letter of the title. Only A–Z and digits are chosen, the keys of every
// keyboard. A title without a free one (Chinese, Japanese) gets a letter of its English title in brackets
// after it ("今すぐスキャン(&S)", `english` in the same order), as those languages write it. A "&" of a
// title is written "&&", so that it shows.
QStringList withMnemonics(const QStringList& titles, const QStringList& english);
// The key of a title's mnemonic, the letter upper case ("&Scan Now" → "S"); empty without one.
QString mnemonicLetter(const QString& title);
// A title as it reads, without its mnemonic's marker: "&Scan Now" → "Scan Now", "A && B" → "A & B".
QString withoutMnemonic(const QString& title);
// A title as it shows, as styled text: its mnemonic's letter underlined, the rest escaped ("&File" →
// "<u>F</u>ile", "A && B" → "A &amp; B").
QString mnemonicMarkup(const QString& title);
// The title of the item `id` with its mnemonic among the other items of its menu, the item itself titled
// `title` (its current title: the Undo and update items change theirs); empty for an unknown id.
QString mnemonicTitle(QStringView id, const QString& title);

}  // namespace corvalen
