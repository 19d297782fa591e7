/*
 * Keeps one table of menu items, built on first use, and derives from it the titles, shortcuts and
 * mnemonics that the menus show. The table holds English titles and Mac key texts; both are
 * converted each time they are asked for, so the table does not depend on the language. Page items
 * store only a prefixed route id, from which route() finds the page and its title. Mnemonics are
 * marked in the text itself: the functions that write, read, draw or strip the marker must agree
 * that "&" marks and "&&" is a plain ampersand.
 */
#include "menu_commands.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVariantMap>

namespace corvalen {

namespace {

const QString kRoutePrefix = QStringLiteral("route.");

std::vector<MenuCommand> makeCommands() {
    using Menu = MenuCommand::Menu;
    // The title pointer is stored without a copy, so it must outlive the table, as a literal does.
    // QT_TRANSLATE_NOOP only marks the literal for extraction; displayTitle() does the lookup.
    auto item = [](const char* id, Menu menu, const char* title, const char16_t* keys, bool gated) {
        return MenuCommand{QString::fromLatin1(id), menu, title, QString::fromUtf16(keys), gated};
    };
    auto divider = [](Menu menu) {
        return MenuCommand{QStringLiteral("-"), menu, nullptr, QString(), false};
    };

    std::vector<MenuCommand> commands;
    commands.push_back(item("scanNow", Menu::file, QT_TRANSLATE_NOOP("Corvalen", "Scan Now"), u"⌘R", true));
    commands.push_back(divider(Menu::file));
    commands.push_back(
        item("profile", Menu::file, QT_TRANSLATE_NOOP("Corvalen", "Your Profile"), u"⇧⌘P", true));
    commands.push_back(
        item("settings", Menu::file, QT_TRANSLATE_NOOP("Corvalen", "Settings…"), u"⌘,", false));
    commands.push_back(divider(Menu::file));
    commands.push_back(
        item("closeWindow", Menu::file, QT_TRANSLATE_NOOP("Corvalen", "Close Window"), u"⌘W", false));
    commands.push_back(
        item("quit", Menu::file, QT_TRANSLATE_NOOP("Corvalen", "Quit Corvalen"), u"⌘Q", false));

    commands.push_back(item("undo", Menu::edit, QT_TRANSLATE_NOOP("Corvalen", "Undo"), u"⌘Z", true));
    // The text field's own editing commands: Linux applications carry them in their Edit menu themselves.
    commands.push_back(divider(Menu::edit));
    commands.push_back(item("cut", Menu::edit, QT_TRANSLATE_NOOP("Corvalen", "Cut"), u"⌘X", false));
    commands.push_back(item("copy", Menu::edit, QT_TRANSLATE_NOOP("Corvalen", "Copy"), u"⌘C", false));
    commands.push_back(item("paste", Menu::edit, QT_TRANSLATE_NOOP("Corvalen", "Paste"), u"⌘V", false));
    // Moves what is picked on the page shown to the Trash, after asking (Large Files). No shortcut of its
    // own: the Delete key belongs to the focused table, or to the text being typed.
    commands.push_back(item("delete", Menu::edit, QT_TRANSLATE_NOOP("Corvalen", "Delete"), u"", true));
    commands.push_back(divider(Menu::edit));
    commands.push_back(
        item("selectAll", Menu::edit, QT_TRANSLATE_NOOP("Corvalen", "Select All"), u"⌘A", false));

    int number = 0;
    // Shortcuts follow the position in the list, so a page inserted in the middle shifts the
    // numbers of those after it. Only the first nine positions give a single digit key.
    for (Route route : Route::main()) {
        const QString keys = QStringLiteral("⌘%1").arg(++number);
        commands.push_back({kRoutePrefix + route.id(), Menu::view, nullptr, keys, true});
    }
    commands.push_back(divider(Menu::view));
    // The count starts again at 1; the added ⌥ keeps the two groups apart, as Ctrl+1 and
    // Ctrl+Alt+1.
    number = 0;
    for (Route route : Route::tools()) {
        const QString keys = QStringLiteral("⌥⌘%1").arg(++number);
        commands.push_back({kRoutePrefix + route.id(), Menu::view, nullptr, keys, true});
    }
    // The toast's Undo, Open Trash and Dismiss from the keyboard, while it shows.
    commands.push_back(divider(Menu::view));
    commands.push_back(item("goToNotification", Menu::view,
                            QT_TRANSLATE_NOOP("Corvalen", "Go to Notification"), u"F6", true));

    commands.push_back(item("help", Menu::help, QT_TRANSLATE_NOOP("Corvalen", "Corvalen Help"), u"⌘?", true));
    commands.push_back(
        item("shortcuts", Menu::help, QT_TRANSLATE_NOOP("Corvalen", "Keyboard Shortcuts"), u"", true));
    commands.push_back(
        item("whatIsSafe", Menu::help, QT_TRANSLATE_NOOP("Corvalen", "What Is Safe to Delete?"), u"", true));
    commands.push_back(divider(Menu::help));
    commands.push_back(
        item("privacy", Menu::help, QT_TRANSLATE_NOOP("Corvalen", "Privacy & Security"), u"", true));
    commands.push_back(divider(Menu::help));
    // The release notes, beside the update check: every other page is in a menu too.
    commands.push_back({kRoutePrefix + Route(Route::whatsNew).id(), Menu::help, nullptr, QString(), true});
    commands.push_back(
        item("checkForUpdates", Menu::help, QT_TRANSLATE_NOOP("Corvalen", "Check for Updates…"), u"", false));
    commands.push_back(
        item("about", Menu::help, QT_TRANSLATE_NOOP("Corvalen", "About Corvalen"), u"", false));
    return commands;
}

}  // namespace

std::optional<Route> MenuCommand::route() const {
    if (!id.startsWith(kRoutePrefix)) return std::nullopt;
    // `raw` owns the bytes that the view below points at, so it has to live through the call.
    const QByteArray raw = id.mid(kRoutePrefix.size()).toLatin1();
    return Route::fromRaw(std::string_view(raw.constData(), static_cast<size_t>(raw.size())));
}

QString MenuCommand::displayTitle() const {
    // Pages come first because their own `title` is null. What still has no title after this, such
    // as a divider, gets an empty text.
    if (const std::optional<Route> page = route()) return page->title();
    if (!title) return {};
    return QCoreApplication::translate("Corvalen", title);
}

QString MenuCommand::shortcut() const {
    return portableShortcut(macKeys);
}

const std::vector<MenuCommand>& menuCommands() {
    static const std::vector<MenuCommand> commands = makeCommands();
    return commands;
}

const MenuCommand* menuCommand(QStringView id) {
    // All dividers share this id, so without the check a lookup would return the first divider of
    // the table.
    if (id == QLatin1String("-")) return nullptr;
    for (const MenuCommand& command : menuCommands()) {
        // The address stays valid because the table does not change once built; mnemonicTitle()
        // relies on it to recognise its item.
        if (command.id == id) return &command;
    }
    return nullptr;
}

QString portableShortcut(QStringView macKeys) {
    if (macKeys.isEmpty()) return {};
    // This has to come before the general rule, which would turn it into "Ctrl+?".
    if (macKeys == u"⌘?") return QStringLiteral("F1");
    bool control = false;
    bool alt = false;
    bool shift = false;
    QString key;
    // Modifiers are only noted here and written afterwards in a fixed order, so their order in the
    // Mac text does not matter: "⇧⌘P" sets shift first, yet gives "Ctrl+Shift+P". A text without
    // modifier signs, such as "F6", passes through as the key.
    for (const QChar c : macKeys) {
        if (c == u'⌘') {
            control = true;
        } else if (c == u'⌥') {
            alt = true;
        } else if (c == u'⇧') {
            shift = true;
        } else {
            key.append(c);
        }
    }
    QString keys;
    if (control) keys += QStringLiteral("Ctrl+");
    if (alt) keys += QStringLiteral("Alt+");
    if (shift) keys += QStringLiteral("Shift+");
    return keys + key.toUpper();
}

QString menuTitle(MenuCommand::Menu menu) {
    using Menu = MenuCommand::Menu;
    // The marker is part of the text looked up, so a translation can place its own; these titles
    // do not go through withMnemonics().
    const char* title = nullptr;
    switch (menu) {
        case Menu::file:
            title = QT_TRANSLATE_NOOP("Corvalen", "&File");
            break;
        case Menu::edit:
            title = QT_TRANSLATE_NOOP("Corvalen", "&Edit");
            break;
        case Menu::view:
            title = QT_TRANSLATE_NOOP("Corvalen", "&View");
            break;
        case Menu::help:
            title = QT_TRANSLATE_NOOP("Corvalen", "&Help");
            break;
    }
    return QCoreApplication::translate("Corvalen", title);
}

namespace {

bool mnemonicKey(QChar c) {
    // The ranges are spelled out because isLetterOrNumber() would also accept letters such as "é"
    // or "今".
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The places of the letters a mnemonic may take in `title`: the first letters of words, then the others.
std::vector<qsizetype> mnemonicPlaces(const QString& title) {
    std::vector<qsizetype> starts;
    std::vector<qsizetype> others;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (!mnemonicKey(title[i])) continue;
        // The test for a word's start counts letters of every script, so the "b" in "Überblick" is
        // not a start. "Scan Now" gives the places 0 and 5 first, then 1, 2, 3, 6 and 7.
        const bool wordStart = i == 0 || !title[i - 1].isLetterOrNumber();
        (wordStart ? starts : others).push_back(i);
    }
    starts.insert(starts.end(), others.begin(), others.end());
    return starts;
}

QString escapedAmpersands(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// Works through the titles in order, and an earlier item keeps its letter, so changing or moving
// one can change the mnemonics after it. In the English Edit menu Undo takes "u" and Cut "c"; Copy
// then finds its "C" taken and becomes "C&opy".
QStringList withMnemonics(const QStringList& titles, const QStringList& english) {
    // The keys given out so far, in lower case, since a mnemonic does not tell "S" from "s".
    QString taken;
    auto free = [&](QChar c) { return !taken.contains(c.toLower()); };
    QStringList result;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QString& title = titles[i];
        QString marked;
        for (qsizetype place : mnemonicPlaces(title)) {
            if (!free(title[place])) continue;
            taken += title[place].toLower();
            // The halves are escaped before the marker goes between them; escaping the joined text
            // would double the marker too.
            marked =
                escapedAmpersands(title.left(place)) + QLatin1Char('&') + escapedAmpersands(title.mid(place));
            break;
        }
        // A marked title holds at least the "&", so an empty one means that no letter of the title
        // was free.
        if (marked.isEmpty()) {
            const QString hint = i < english.size() ? english[i] : QString();
            QChar key;
            for (qsizetype place : mnemonicPlaces(hint)) {
                if (free(hint[place])) {
                    key = hint[place].toUpper();
                    break;
                }
            }
            // Reached with a null key only when the English title gave no free letter either. If A
            // to Z are all taken, the key stays null and the title is left without a mnemonic.
            for (char c = 'A'; key.isNull() && c <= 'Z'; ++c) {
                if (free(QLatin1Char(c))) key = QLatin1Char(c);
            }
            marked = escapedAmpersands(title);
            if (!key.isNull()) {
                taken += key.toLower();
                // The key is upper case here, and withoutMnemonic() recognises only upper case
                // letters and digits in the brackets.
                marked += QStringLiteral("(&%1)").arg(key);
            }
        }
        result << marked;
    }
    return result;
}

QString mnemonicLetter(const QString& title) {
    for (qsizetype i = 0; i + 1 < title.size(); ++i) {
        if (title[i] != u'&') continue;
        if (title[i + 1] != u'&') return title[i + 1].toUpper();
        // Steps over the second sign of "&&"; otherwise it would count as a marker, and "A && B"
        // would yield the space after it.
        ++i;
    }
    return {};
}

QString mnemonicMarkup(const QString& title) {
    QString markup;
    // Only the first marker is underlined. A later single "&" fits none of the branches and is
    // dropped, while its letter is written plainly on the next pass.
    bool underlined = false;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] != u'&') {
            markup += QString(title[i]).toHtmlEscaped();
        } else if (i + 1 < title.size() && title[i + 1] == u'&') {
            markup += QStringLiteral("&amp;");
            ++i;
        } else if (i + 1 < title.size() && !underlined) {
            // One letter, as one key chooses it; a surrogate pair stays whole.
            const qsizetype length = title[i + 1].isHighSurrogate() && i + 2 < title.size() ? 2 : 1;
            markup +=
                QStringLiteral("<u>") + title.mid(i + 1, length).toHtmlEscaped() + QStringLiteral("</u>");
            underlined = true;
            // Passes the underlined letter, and the loop's own step then passes the sign: for
            // "&File" the index goes from 0 to 1, then to the "i" at 2.
            i += length;
        }
    }
    return markup;
}

QString withoutMnemonic(const QString& title) {
    QString text;
    text.reserve(title.size());
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] != u'&') {
            text += title[i];
        } else if (i + 1 < title.size() && title[i + 1] == u'&') {
            text += u'&';
            ++i;
        }
    }
    // "(&S)" after a title that has no letter of its own goes with the marker.
    static const QRegularExpression bracketed(QStringLiteral("\\([A-Z0-9]\\)$"));
    // The test looks at the marked title, because in the stripped text the brackets could belong
    // to the title itself: "Disk (&S)" becomes "Disk", but "&Disk (S)" keeps its "(S)". The
    // pattern matches no space before the bracket, so one standing there remains.
    if (title.contains(QRegularExpression(QStringLiteral("\\(&[A-Z0-9]\\)$")))) text.remove(bracketed);
    return text;
}

// Works out the mnemonics of the whole menu for one item, because its letter depends on what the
// items before it took.
QString mnemonicTitle(QStringView id, const QString& title) {
    const MenuCommand* command = menuCommand(id);
    if (!command) return {};
    QStringList titles;
    QStringList english;
    qsizetype at = -1;
    for (const MenuCommand& item : menuCommands()) {
        // Dividers are left out of both lists, which must stay in step: withMnemonics() pairs a
        // title with its English one by index.
        if (item.menu != command->menu || item.isDivider()) continue;
        // Read before the title is appended, so it is the index that the title is about to get.
        if (&item == command) at = titles.size();
        titles << (&item == command ? title : item.displayTitle());
        const std::optional<Route> page = item.route();
        english << (page ? QString::fromLatin1(page->englishTitle())
                         : QString::fromLatin1(item.title ? item.title : ""));
    }
    return withMnemonics(titles, english).value(at);
}

// Titles and shortcuts are copied as text at the time of the call, so a list fetched earlier keeps
// its old language. The titles carry no mnemonic marker; mnemonicTitle() supplies the marked form.
// Dividers stay in the list, in their places, with an empty title and shortcut.
QVariantList menuItems(MenuCommand::Menu menu) {
    QVariantList items;
    for (const MenuCommand& command : menuCommands()) {
        if (command.menu != menu) continue;
        items.append(QVariantMap{{QStringLiteral("id"), command.id},
                                 {QStringLiteral("title"), command.displayTitle()},
                                 {QStringLiteral("shortcut"), command.shortcut()},
                                 {QStringLiteral("gated"), command.gated},
                                 {QStringLiteral("divider"), command.isDivider()}});
    }
    return items;
}

}  // namespace corvalen
