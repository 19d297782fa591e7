/*
 * Turns the text of a desktop entry into a few plain fields and works out which program its
 * command line starts. Reading a file passes its bounded contents to the parser, which goes line
 * by line and undoes the escapes of string values. A command's quoting stays in the field until
 * its words are asked for, and the program is picked from those same words.
 */
#include "tools/desktop_entry.h"

namespace corvalen {

namespace {

// A carriage return is cut only at the end, which lets files with CRLF line ends parse like
// others.
std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A string value with its escapes (\s \n \t \r \\) undone; other backslashes stay for Exec's own quoting.
std::string unescaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out.push_back(value[i]);
            continue;
        }
        switch (value[i + 1]) {
            case 's':
                out.push_back(' ');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case '\\':
                out.push_back('\\');
                break;
            // Both characters stay, so that \" inside a quoted Exec argument reaches execWords
            // intact and becomes a plain quote there.
            default:
                out.push_back('\\');
                out.push_back(value[i + 1]);
                break;
        }
        ++i;
    }
    return out;
}

bool isTrue(std::string_view value) {
    return value == "true" || value == "1";
}

}  // namespace

std::optional<DesktopEntry> DesktopEntry::parse(std::string_view text) {
    DesktopEntry entry;
    bool inGroup = false, found = false;
    // A flag per key, not a test for an empty field, marks it as taken: after an empty "Name=" a
    // later "Name=Foo" is still ignored.
    bool seenType = false, seenName = false, seenExec = false, seenTryExec = false, seenIcon = false,
         seenVersion = false, seenNoDisplay = false, seenHidden = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = withoutBlanks(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Only the first group of that name counts.
            if (inGroup) break;
            inGroup = line == "[Desktop Entry]";
            found = found || inGroup;
            continue;
        }
        if (!inGroup) continue;
        // Only the first equals sign splits, so "Exec=env A=1 app" gives the value "env A=1 app".
        // A translated "Name[de]" matches no key below and is dropped.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = withoutBlanks(line.substr(0, equals));
        const std::string_view value = withoutBlanks(line.substr(equals + 1));
        auto take = [&](bool& seen, std::string& field) {
            if (seen) return;
            seen = true;
            field = unescaped(value);
        };
        if (key == "Type")
            take(seenType, entry.type);
        else if (key == "Name")
            take(seenName, entry.name);
        else if (key == "Exec")
            take(seenExec, entry.exec);
        else if (key == "TryExec")
            take(seenTryExec, entry.tryExec);
        else if (key == "Icon")
            take(seenIcon, entry.icon);
        else if (key == "X-AppImage-Version")
            take(seenVersion, entry.appImageVersion);
        else if (key == "NoDisplay" && !seenNoDisplay) {
            seenNoDisplay = true;
            entry.noDisplay = isTrue(value);
        } else if (key == "Hidden" && !seenHidden) {
            seenHidden = true;
            entry.hidden = isTrue(value);
        }
    }
    // A group that is present but empty still yields an entry, with its default fields.
    if (!found) return std::nullopt;
    return entry;
}

std::optional<DesktopEntry> DesktopEntry::read(const std::string& path, platform::Links links) {
    auto bytes = platform::readSmallFile(path, kMaxBytes, links);
    if (!bytes) return std::nullopt;
    return parse(*bytes);
}

std::vector<std::string> DesktopEntry::execWords() const {
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from the word's text so that "" counts as an empty word. A quote may
    // also open inside a word: a"b c"d is the one word ab cd.
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size() &&
                       (exec[i + 1] == '"' || exec[i + 1] == '`' || exec[i + 1] == '$' ||
                        exec[i + 1] == '\\')) {
                word.push_back(exec[++i]);
            } else {
                word.push_back(c);
            }
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(std::move(word));
            // The word may just have been moved from; clearing it gives a known empty state before
            // reuse.
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '"')
            quoted = true;
        else
            word.push_back(c);
    }
    // The last word has no blank after it. An unclosed quote ends here too, holding the text up to
    // the end.
    if (inWord) words.push_back(std::move(word));
    // Field codes are filled in by the desktop ("%f", "%U"); they name no program or argument of ours.
    std::erase_if(words, [](const std::string& w) { return w.size() == 2 && w[0] == '%'; });
    return words;
}

std::string DesktopEntry::program() const {
    const auto words = execWords();
    size_t at = 0;
    // For "env -u LANG A=1 /opt/x --y" the index goes 1, 3, 4 and stops at /opt/x.
    if (at < words.size() && (words[at] == "env" || words[at] == "/usr/bin/env")) {
        ++at;
        while (at < words.size() &&
               (words[at].starts_with('-') || words[at].find('=') != std::string::npos)) {
            // The options that take the next word as their value.
            const bool valued =
                words[at] == "-u" || words[at] == "--unset" || words[at] == "-C" || words[at] == "--chdir";
            at += valued ? 2 : 1;
        }
    }
    // A trailing "-u" moves the index one past the size, hence the comparison by less-than.
    return at < words.size() ? words[at] : std::string();
}

}  // namespace corvalen
