/*
 * Tells whether a project has gone quiet and folds its fields, clutter and git state into one
 * hash.
 */
#include "tools/dev_project.h"

#include "support/hashing.h"

namespace corvalen {

bool DevProject::isStale(double now, int days) const {
    if (!lastActivity) return false;
    // Strictly less: with 30 days, an age of exactly 2,592,000 seconds is not yet stale.
    return static_cast<double>(*lastActivity) < now - static_cast<double>(days) * 86'400.0;
}

size_t hashValue(const DevProject::Git& git) {
    return hashFields(git.branch, git.lastCommit, git.dirty);
}

size_t hashValue(const DevProject& project) {
    size_t seed = hashFields(project.path, project.name);
    for (const auto& item : project.clutter) hashCombine(seed, hashValue(item));
    hashCombine(seed, hashFields(project.clutterSize, project.lastActivity, project.git.has_value()));
    if (project.git) hashCombine(seed, hashValue(*project.git));
    return seed;
}

}  // namespace corvalen
