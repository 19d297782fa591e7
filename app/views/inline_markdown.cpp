/*
 * Turns inline Markdown into HTML or plain text in two passes: parse() cuts the text into pieces
 * and has pair() settle which marks open and close, then HtmlWriter or writePlain() walks the
 * pieces. A mark without a partner stays in the list and is written as the characters it was. A
 * link's text is parsed into a list of its own, so its marks pair only with each other.
 * blocksToHtml() sits on top: it groups lines into paragraphs and lists and sends the text of each
 * through toHtml().
 */
#include "views/inline_markdown.h"

#include <QUrl>

#include <algorithm>
#include <vector>

namespace corvalen::InlineMarkdown {

namespace {

// The four ASCII ranges around the digits and letters. Only these can be escaped, so the backslash
// in "C:\Users" stays in the text.
bool isAsciiPunctuation(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '!' && u <= '/') || (u >= ':' && u <= '@') || (u >= '[' && u <= '`') ||
           (u >= '{' && u <= '~');
}

// The texts are copies, so pieces do not depend on the parsed view. Style, canOpen, canClose and
// role count for marks only. A default Piece is an empty text, which addLiteral() relies on when
// it starts a new one.
struct Piece {
    enum class Kind { text, code, mark, link };
    enum class Role { none, opens, closes };
    enum class Style { strong, emphasis, strike };

    Kind kind = Kind::text;
    QString text;  // text: literal; code: the span's content; mark: the mark as written; link: the address
    std::vector<Piece> children;  // link: its text
    Style style = Style::strong;
    // What the characters around the run allow, not what happens: both hold for the marks in
    // "a*b*c", and pair() decides.
    bool canOpen = false;
    bool canClose = false;
    Role role = Role::none;
};

// At least 1 when `c` stands at `at`, which the callers need in order to move on.
qsizetype runLength(QStringView text, qsizetype at, QChar c) {
    qsizetype end = at;
    while (end < text.size() && text[end] == c) ++end;
    return end - at;
}

// Where the run of exactly `length` backticks that closes a code span starts, or -1.
qsizetype closingBackticks(QStringView text, qsizetype from, qsizetype length) {
    for (qsizetype at = text.indexOf(u'`', from); at >= 0; at = text.indexOf(u'`', at)) {
        const qsizetype run = runLength(text, at, u'`');
        if (run == length) return at;
        // The whole run is skipped, so that the tail of a longer one cannot match: in "`a``b`" the
        // span runs to the last backtick.
        at += run;
    }
    return -1;
}

// The link that starts with the "[" at `at`: its text, its address and where it ends; false when the
// brackets and parentheses do not make one.
bool readLink(QStringView text, qsizetype at, QStringView* label, QString* address, qsizetype* end) {
    qsizetype close = -1;
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        // An escaped bracket does not count. The backslash stays in the label and goes when
        // parse() reads the label.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            ++i;
        } else if (text[i] == u'[') {
            // Only the outer bracket is given up: parse() writes it as text and tries again at the
            // inner one, so "[a [b](address)" still gives a link on "b".
            return false;
        } else if (text[i] == u']') {
            close = i;
            break;
        }
    }
    // `close` is still -1 when no bracket was found, so the first test refuses that as well as an
    // empty label.
    if (close <= at + 1 || close + 1 >= text.size() || text[close + 1] != u'(') return false;
    const qsizetype paren = text.indexOf(u')', close + 2);
    // Covers a missing parenthesis (-1) and an empty address alike.
    if (paren <= close + 2) return false;
    const QStringView target = text.sliced(close + 2, paren - close - 2);
    // The address ends at the first ")", so one with a "(" in it is refused rather than cut short.
    // The space before a quoted title refuses that form too.
    for (QChar c : target)
        if (c.isSpace() || c == u'(' || c == u'<') return false;
    *label = text.sliced(at + 1, close - at - 1);
    *address = target.toString();
    *end = paren + 1;
    return true;
}

std::vector<Piece> parse(QStringView text, const Options& options, bool inLink);

// Neighbouring literals share one piece. No empty one is put between two marks, which pair()
// relies on to see that they touch.
void addLiteral(std::vector<Piece>& pieces, QStringView text) {
    if (pieces.empty() || pieces.back().kind != Piece::Kind::text) pieces.push_back({});
    pieces.back().text.append(text);
}

// A run of "*", "_" or "~" as marks, or as text when it can be none.
void addMarks(std::vector<Piece>& pieces, QStringView text, qsizetype at, qsizetype run,
              const Options& options) {
    const QChar c = text[at];
    // The ends of the text count as spaces: a run at the start can only open, one at the end only
    // close. For a link's label these are the label's own ends.
    const QChar before = at > 0 ? text[at - 1] : QChar(u' ');
    const QChar after = at + run < text.size() ? text[at + run] : QChar(u' ');
    bool canOpen = !after.isSpace();
    bool canClose = !before.isSpace();
    if (c == u'_') {
        // Inside a word ("snake_case") an underscore is a letter.
        canOpen = canOpen && !before.isLetterOrNumber();
        canClose = canClose && !after.isLetterOrNumber();
    }
    std::vector<qsizetype> lengths;
    if (c == u'~') {
        // A single "~", or three and more, leaves `lengths` empty and becomes text below.
        if (run == 2 && options.strikethrough) lengths = {2};
    } else if (options.emphasis) {
        // A run of 5 gives 2, 2, 1: bold marks first, then one for emphasis if the run is odd.
        for (qsizetype left = run; left > 0; left -= 2) lengths.push_back(left >= 2 ? 2 : 1);
        // "***a***": the closing run ends the emphasis inside the bold first.
        if (canClose && !canOpen) std::reverse(lengths.begin(), lengths.end());
    } else if (c == u'*') {
        // Without emphasis only pairs of "*" are marks, and "_" is none at all. "***a***" becomes
        // bold "*a" followed by a plain "*".
        for (qsizetype left = run; left >= 2; left -= 2) lengths.push_back(2);
    }
    qsizetype used = 0;
    for (qsizetype length : lengths) {
        Piece mark;
        mark.kind = Piece::Kind::mark;
        mark.text = text.sliced(at + used, length).toString();
        mark.style = c == u'~'     ? Piece::Style::strike
                     : length == 2 ? Piece::Style::strong
                                   : Piece::Style::emphasis;
        mark.canOpen = canOpen;
        mark.canClose = canClose;
        pieces.push_back(std::move(mark));
        used += length;
    }
    if (used < run) addLiteral(pieces, text.sliced(at + used, run - used));
}

// Each closing mark takes the nearest open mark of its kind; open marks between the two stay text.
void pair(std::vector<Piece>& pieces) {
    // Indexes of the marks still open, the innermost last.
    std::vector<size_t> open;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        if (piece.kind != Piece::Kind::mark) continue;
        bool closed = false;
        if (piece.canClose) {
            for (size_t k = open.size(); k-- > 0;) {
                const Piece& opener = pieces[open[k]];
                // Comparing the text checks character and length at once: "__" does not close
                // "**". Two marks that touch would enclose nothing, so the four stars in "a****b"
                // stay text.
                if (opener.text != piece.text || open[k] + 1 == i) continue;
                pieces[open[k]].role = Piece::Role::opens;
                piece.role = Piece::Role::closes;
                // Drops the opener and whatever opened after it. In "**a *b** c*" the bold closes
                // over the single star, so the last star finds no partner and both single stars
                // stay text.
                open.resize(k);
                closed = true;
                break;
            }
        }
        // Closing is tried first; a mark that could do both opens only when nothing was there to
        // close.
        if (!closed && piece.canOpen) open.push_back(i);
    }
}

// Each turn takes at least one character. Escapes and code spans come before marks, so what they
// hold never becomes a mark. `inLink` keeps the recursion to one level.
std::vector<Piece> parse(QStringView text, const Options& options, bool inLink) {
    std::vector<Piece> pieces;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text[at];
        if (c == u'\\' && at + 1 < text.size() && isAsciiPunctuation(text[at + 1])) {
            addLiteral(pieces, text.sliced(at + 1, 1));
            at += 2;
        } else if (c == u'`') {
            const qsizetype run = runLength(text, at, u'`');
            const qsizetype closing = closingBackticks(text, at + run, run);
            if (closing < 0) {
                // The whole run is text. Moving on by one backtick would let the second one in
                // "``a`" open a span.
                addLiteral(pieces, text.sliced(at, run));
                at += run;
                continue;
            }
            QString content = text.sliced(at + run, closing - at - run).toString();
            // One space at each end only sets the content off from the backticks, as in "`` `a`
            // ``", which gives "`a`". A span of nothing but spaces keeps them.
            if (content.size() >= 2 && content.front() == u' ' && content.back() == u' ' &&
                !content.trimmed().isEmpty())
                content = content.sliced(1, content.size() - 2);
            Piece code;
            code.kind = Piece::Kind::code;
            code.text = std::move(content);
            pieces.push_back(std::move(code));
            at = closing + run;
        } else if (c == u'[' && options.links && !inLink) {
            QStringView label;
            QString address;
            qsizetype end = 0;
            if (!readLink(text, at, &label, &address, &end)) {
                // Only the bracket becomes text; what follows is read again, so marks inside it
                // still work.
                addLiteral(pieces, text.sliced(at, 1));
                ++at;
                continue;
            }
            Piece link;
            link.kind = Piece::Kind::link;
            link.text = std::move(address);
            link.children = parse(label, options, true);
            pieces.push_back(std::move(link));
            at = end;
        } else if (c == u'*' || c == u'_' || c == u'~') {
            const qsizetype run = runLength(text, at, c);
            addMarks(pieces, text, at, run, options);
            at += run;
        } else {
            // Taken one UTF-16 unit at a time; the halves of a surrogate pair meet again in the
            // same text piece.
            addLiteral(pieces, text.sliced(at, 1));
            ++at;
        }
    }
    pair(pieces);
    return pieces;
}

class HtmlWriter {
  public:
    explicit HtmlWriter(const Options& options) : options_(options) {}

    void write(const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            switch (piece.kind) {
                case Piece::Kind::text:
                    text(piece.text);
                    break;
                case Piece::Kind::code:
                    html_ += QLatin1String("<code>");
                    text(piece.text);
                    html_ += QLatin1String("</code>");
                    break;
                case Piece::Kind::mark:
                    mark(piece);
                    break;
                case Piece::Kind::link:
                    link(piece);
                    break;
            }
        }
    }

    // Moves the buffer out, so it is callable only on a writer given up with std::move.
    QString result() && { return std::move(html_); }

  private:
    // Escapes quotes as well as "&" and angle brackets, because link() also uses it for attribute
    // values. With keepWhitespace, the first space of a run stays an ordinary one, where a line
    // can wrap, and the rest become no-break spaces, since HTML folds a run into one.
    void text(const QString& text) {
        for (QChar c : text) {
            const bool space = c == u' ';
            if (options_.keepWhitespace && c == u'\n') {
                html_ += QLatin1String("<br/>");
                // A space after a break would be folded away.
                lastWasSpace_ = true;
                continue;
            }
            if (options_.keepWhitespace && c == u'\t') {
                html_ += QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;");
                lastWasSpace_ = true;
                continue;
            }
            if (space && options_.keepWhitespace && lastWasSpace_) {
                html_ += QLatin1String("&nbsp;");
                continue;
            }
            lastWasSpace_ = space;
            switch (c.unicode()) {
                case u'&':
                    html_ += QLatin1String("&amp;");
                    break;
                case u'<':
                    html_ += QLatin1String("&lt;");
                    break;
                case u'>':
                    html_ += QLatin1String("&gt;");
                    break;
                case u'"':
                    html_ += QLatin1String("&quot;");
                    break;
                case u'\'':
                    html_ += QLatin1String("&#39;");
                    break;
                default:
                    html_ += c;
            }
        }
    }

    void mark(const Piece& piece) {
        if (piece.role == Piece::Role::none) {
            text(piece.text);
            return;
        }
        const bool opens = piece.role == Piece::Role::opens;
        switch (piece.style) {
            case Piece::Style::strong:
                html_ += opens ? QLatin1String("<b>") : QLatin1String("</b>");
                break;
            case Piece::Style::emphasis:
                html_ += opens ? QLatin1String("<i>") : QLatin1String("</i>");
                break;
            case Piece::Style::strike:
                html_ += opens ? QLatin1String("<s>") : QLatin1String("</s>");
                break;
        }
        lastWasSpace_ = false;
    }

    void link(const Piece& piece) {
        // Only addresses the browser may open become links; any other shows its text alone.
        if (!opensInBrowser(piece.text)) {
            write(piece.children);
            return;
        }
        html_ += QLatin1String("<a href=\"");
        const bool keep = options_.keepWhitespace;
        // Only the escapes are wanted inside the attribute; a line break tag or a no-break space
        // would change the address.
        options_.keepWhitespace = false;
        text(piece.text);
        options_.keepWhitespace = keep;
        html_ += QLatin1String("\">");
        if (!options_.linkColor.isEmpty()) {
            html_ += QLatin1String("<span style=\"color:");
            text(options_.linkColor);
            html_ += QLatin1String("\">");
        }
        // Writing the address and the colour went through text() and changed this, though neither
        // is visible text.
        lastWasSpace_ = false;
        write(piece.children);
        if (!options_.linkColor.isEmpty()) html_ += QLatin1String("</span>");
        html_ += QLatin1String("</a>");
    }

    // A copy, since link() switches keepWhitespace off for a moment.
    Options options_;
    QString html_;
    // True at first, so that a space at the very start is kept too.
    bool lastWasSpace_ = true;
};

// A link leaves only its text, whatever its address, and paired marks vanish. Nothing is escaped,
// so the result is not HTML.
void writePlain(const std::vector<Piece>& pieces, QString& out) {
    for (const Piece& piece : pieces) {
        switch (piece.kind) {
            case Piece::Kind::text:
            case Piece::Kind::code:
                out += piece.text;
                break;
            case Piece::Kind::mark:
                if (piece.role == Piece::Role::none) out += piece.text;
                break;
            case Piece::Kind::link:
                writePlain(piece.children, out);
                break;
        }
    }
}

}  // namespace

// Bold by "**" and code spans have no switch in parse(), so they are what remains with the others
// off.
Options boldAndCode() {
    Options options;
    options.emphasis = false;
    options.strikethrough = false;
    options.links = false;
    options.keepWhitespace = false;
    return options;
}

QString toHtml(QStringView markdown, const Options& options) {
    HtmlWriter writer(options);
    writer.write(parse(markdown, options, false));
    return std::move(writer).result();
}

QString toPlain(QStringView markdown, const Options& options) {
    QString out;
    writePlain(parse(markdown, options, false), out);
    return out;
}

// At most one of `paragraph` and `listTag` is in use at a time. A paragraph is gathered until
// something ends it, while list items are written at once, so each must be closed before the other
// starts to keep the order of the source.
QString blocksToHtml(QStringView markdown, const Options& options) {
    Options inline_ = options;
    inline_.keepWhitespace = false;
    QString html;
    QString paragraph;
    QString listTag;
    const auto closeParagraph = [&] {
        if (paragraph.isEmpty()) return;
        html += QLatin1String("<p>") + toHtml(paragraph, inline_) + QLatin1String("</p>");
        paragraph.clear();
    };
    const auto closeList = [&] {
        if (listTag.isEmpty()) return;
        html += QLatin1String("</") + listTag + QLatin1Char('>');
        listTag.clear();
    };
    for (QStringView line : markdown.split(u'\n')) {
        // Trimming also takes the "\r" of Windows line ends and the indentation, so indented items
        // join the same flat list.
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            // A blank line ends a list too: numbered items with one between them make two lists,
            // each counting from 1.
            closeParagraph();
            closeList();
            continue;
        }
        QString tag;
        QStringView item;
        // The space is required, so a line starting with "**bold**" is no item.
        if (trimmed.size() > 2 && (trimmed[0] == u'-' || trimmed[0] == u'*' || trimmed[0] == u'+') &&
            trimmed[1] == u' ') {
            tag = QStringLiteral("ul");
            item = trimmed.sliced(2);
        } else {
            qsizetype digits = 0;
            while (digits < trimmed.size() && digits < 9 && trimmed[digits].isDigit()) ++digits;
            // At most nine digits are read: with ten, the tenth stands where the "." or ")" must
            // be and the line is paragraph text. The number itself is not kept.
            if (digits > 0 && digits + 1 < trimmed.size() &&
                (trimmed[digits] == u'.' || trimmed[digits] == u')') && trimmed[digits + 1] == u' ') {
                tag = QStringLiteral("ol");
                item = trimmed.sliced(digits + 2);
            }
        }
        if (tag.isEmpty()) {
            // Lines of one paragraph join with a space, as soft breaks do.
            if (!listTag.isEmpty()) closeList();
            if (!paragraph.isEmpty()) paragraph += QLatin1Char(' ');
            paragraph += trimmed;
            continue;
        }
        closeParagraph();
        // An item of the same kind continues the open list; one of the other kind closes it and
        // starts its own.
        if (listTag != tag) {
            closeList();
            listTag = tag;
            html += QLatin1Char('<') + listTag + QLatin1Char('>');
        }
        html += QLatin1String("<li>") + toHtml(item.trimmed(), inline_) + QLatin1String("</li>");
    }
    // The text may end without a blank line, with either one still open.
    closeParagraph();
    closeList();
    return html;
}

// QUrl gives the scheme in lower case, so "HTTPS" passes as well. A relative address has no scheme
// and "http:page" no host, so both are refused, as are schemes such as "file" and "mailto". Strict
// mode makes a malformed address invalid instead of repairing it.
bool opensInBrowser(QStringView address) {
    const QUrl url(address.toString(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

}  // namespace corvalen::InlineMarkdown
