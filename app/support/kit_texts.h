// The keys of the "Kit" table: the engine's English texts without figures that the application shows
// (category labels, leftover kinds, refusal reasons of the trash service, notification texts). lupdate
// reads them from here, since the engine itself has no Qt; a text the engine gains goes into this list.
#pragma once

#include <span>

namespace corvalen {

std::span<const char* const> kitTexts();

}  // namespace corvalen
