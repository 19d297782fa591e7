/*
 * Gives the compiled version text, or "dev" when that is empty or undefined.
 */
#include "support/product.h"

namespace corvalen::Product {

std::string version() {
#ifdef CORVALEN_VERSION
    std::string_view compiled = CORVALEN_VERSION;
    if (!compiled.empty()) return std::string(compiled);
#endif
    return "dev";
}

}  // namespace corvalen::Product
