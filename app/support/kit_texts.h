// The keys of the "Kit" table: every English text of the engine that the application shows (category
// labels, leftover kinds, suggestions' titles and explanations, refusal reasons, notices, the parts of
// System Data, notification texts). A text the engine fills in is a key with "%1", "%2"... where the
// names and figures go ("Rust target · %1"). lupdate reads them from here, since the engine itself has no
// Qt; a text the engine gains goes into this list. The English table's entries are the keys themselves:
// this build's English words for them are the engine's own (platform/linux_wording.h).
#pragma once

#include <span>

namespace corvalen {

std::span<const char* const> kitTexts();

}  // namespace corvalen
