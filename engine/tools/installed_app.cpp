/*
 * Hashes an installed app over the same fields its defaulted equality compares; a new field
 * belongs here too.
 */
#include "tools/installed_app.h"

#include "support/hashing.h"

namespace corvalen {

size_t hashValue(const InstalledApp& app) {
    return hashFields(app.path, app.name, app.bundleID, app.version, app.size, app.fromAppStore, app.lastUsed,
                      app.refusal, app.source, app.icon, app.companions, app.package);
}

}  // namespace corvalen
