// Inline Markdown of our own texts as HTML for a rich-text view, and as the plain text a screen reader
// reads. Only inline syntax is read: backslash escapes, code spans, bold ("**" or "__"), emphasis ("*" or
// "_"), strikethrough ("~~") and links ("[text](address)"); block syntax ("- ", "# ", "> ") stays as
// written. A mark without its partner is shown as written. Every other character reaches the HTML escaped,
// so no tag of the text ever becomes markup. Pure; any thread.
#pragma once

#include <QString>
#include <QStringView>

namespace corvalen::InlineMarkdown {

struct Options {
    bool emphasis = true;       // "*", "_" and "__" (bold with "**" is always read)
    bool strikethrough = true;  // "~~"
    bool links = true;          // "[text](address)" as a link; else shown as written
    // Line breaks become breaks and runs of spaces stay as wide as written (a rich-text view folds both).
    bool keepWhitespace = true;
    // The colour of link texts ("#0a84ff"); the view's own when empty.
    QString linkColor;
};

// Bold and code spans alone, as written on one line: the release notes, where nothing may become a link.
Options boldAndCode();

QString toHtml(QStringView markdown, const Options& options = {});
// The same text without its marks: what a screen reader says and a search would see.
QString toPlain(QStringView markdown, const Options& options = {});

// Paragraphs (split at empty lines) and lists ("- ", "* ", "+ ", "1. ") with their inline syntax; the lines
// of a paragraph join with a space. For the captions of commands, which may hold a list.
QString blocksToHtml(QStringView markdown, const Options& options = {});

// Whether a link's address may be opened: http and https addresses only.
bool opensInBrowser(QStringView address);

}  // namespace corvalen::InlineMarkdown
