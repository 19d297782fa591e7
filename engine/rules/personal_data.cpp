/*
 * Compares a path with the listed trees below a home folder, both sides lower-cased in ASCII.
 */
#include "rules/personal_data.h"

#include <string>

#include "platform/file_names.h"
#include "support/paths.h"

namespace corvalen::PersonalData {

bool touchesLinuxTree(std::string_view path, std::string_view home) {
    const std::string lowered = platform::asciiLowercased(path);
    for (auto row : kLinuxRows) {
        const std::string tree = platform::asciiLowercased(std::string(home) + "/" + std::string(row));
        // The second test catches a parent such as ".config", which holds several of the trees.
        if (isSameOrInside(lowered, tree) || isSameOrInside(tree, lowered)) return true;
    }
    return false;
}

}  // namespace corvalen::PersonalData
