// The inline Markdown of the release notes as HTML for a rich-text view: backslash escapes, code spans and
// bold ("**"), nothing else. Every character of the text reaches the HTML escaped, so no tag, link,
// autolink or image can come out of a note: "[text](url)" and "<https://…>" are shown as written, and so
// is a "**" without its partner. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvalen {

std::string inlineMarkdownToHtml(std::string_view markdown);

// The same text as it reads without its styles (for assistive technology): the marks that bold or make code
// gone, escapes resolved, no HTML.
std::string inlineMarkdownToText(std::string_view markdown);

}  // namespace corvalen
