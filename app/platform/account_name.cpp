/*
 * Finds the real user's password-database entry and cuts the full name out of its GECOS field.
 */
#include "platform/account_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace corvalen {

QString accountFullName() {
    struct passwd entry {};
    struct passwd* found = nullptr;
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<size_t>(hint) : 16384);
    // ERANGE means the entry did not fit: the buffer doubles, from 16,384 bytes say, until a try
    // with 1,048,576 is the last.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_gecos) return {};
    return fullNameFromGecos(QByteArray(found->pw_gecos));
}

QString fullNameFromGecos(const QByteArray& gecos) {
    return QString::fromLocal8Bit(gecos).section(QLatin1Char(','), 0, 0).trimmed();
}

}  // namespace corvalen
