/*
 * Keeps a small JSON file beside a settings file with the SHA-256 digests of its text before and
 * after a connect. recordConnect writes the pair through AtomicFile, and readRecord gives back
 * both digests or nothing. textBeforeConnect first checks that the current text still has the
 * "after" digest, then picks the reading with the "before" digest. It has to run before
 * forgetConnect, which deletes the file it relies on.
 */
#include "agent/connection_record.h"

#include <fcntl.h>
#include <unistd.h>

#include "support/atomic_file.h"
#include "support/hex_digits.h"
#include "support/json_coding.h"
#include "support/sha256.h"

namespace corvalen::AgentClients {

namespace {

// A record is a few dozen bytes; anything larger is not one.
constexpr size_t kMaxRecordBytes = 4096;

// Gives 64 lowercase hex digits, or an empty string when the hash yields no bytes.
std::string digest(std::string_view text) {
    Sha256 hash;
    hash.update(text.data(), text.size());
    const auto bytes = hash.finish();
    if (!bytes) return {};
    return lowerHex(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

struct Record {
    std::string before;
    std::string after;
};

std::optional<Record> readRecord(const std::string& path) {
    try {
        std::string bytes;
        // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps a FIFO at this
        // path from blocking until a writer appears.
        const int fd =
            ::open(connectionRecordPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return std::nullopt;
        // The extra byte exposes an oversized file: 4096 bytes pass, while 4097 end the loop and
        // are refused below.
        char buffer[kMaxRecordBytes + 1];
        ssize_t got = 0;
        while (bytes.size() <= kMaxRecordBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<size_t>(got));
        ::close(fd);
        if (got < 0 || bytes.size() > kMaxRecordBytes) return std::nullopt;
        // With exceptions off, bad JSON gives a discarded value, which fails is_object().
        const Json json = Json::parse(bytes, nullptr, false);
        if (!json.is_object() || !json.value("before", Json()).is_string() ||
            !json.value("after", Json()).is_string())
            return std::nullopt;
        return Record{json["before"].get<std::string>(), json["after"].get<std::string>()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string connectionRecordPath(const std::string& path) {
    return path + ".corvalen-connected";
}

void recordConnect(const std::string& path, std::string_view before, std::string_view after) {
    try {
        // After connects A to B and B to C, the record holds A and C, so disconnecting C can still
        // find A.
        std::string from = digest(before);
        // A connect over our own text (a new path for the command) began where the first one did.
        if (const auto earlier = readRecord(path); earlier && earlier->after == from) from = earlier->before;
        const std::string to = digest(after);
        // A stored empty digest would equal any later failed digest and pass for a match.
        if (from.empty() || to.empty()) return;
        AtomicFile::write(Json{{"before", from}, {"after", to}}.dump(), connectionRecordPath(path), 0600);
    } catch (const std::exception&) {
    }
}

std::string textBeforeConnect(const std::string& path, std::string_view current,
                              const std::vector<std::string>& readings) {
    // front() below needs at least one reading.
    if (readings.empty()) return {};
    const auto record = readRecord(path);
    // The file changed since the connect wrote it: which reading it began from is no longer known.
    if (!record || record->after != digest(current)) return readings.front();
    for (const std::string& reading : readings)
        if (digest(reading) == record->before) return reading;
    return readings.front();
}

void forgetConnect(const std::string& path) {
    (void)::unlink(connectionRecordPath(path).c_str());
}

}  // namespace corvalen::AgentClients
