// The inline Markdown of the release notes as HTML for a rich-text view: backslash escapes, code spans and
// bold ("**"), nothing else. Every character of the text reaches the HTML escaped, so no tag, link,
// autolink or image can come out of a note: "[text](url)" and "<https://…>" are shown as written, and so
// is a "**" without its partner. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvalen {

std::string inlineMarkdownToHtml(std::string_view markdown);

}  // namespace corvalen
