/*
 * Loads a property list into a libplist tree in stages: the file is read whole into memory,
 * checked, and only then parsed. The resulting object owns the root node, and moving it hands that
 * ownership on, leaving a null root behind that makes the getters answer nothing. The getters copy
 * text out of the tree, so their results outlive the object.
 */
#include "tools/property_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string_view>
#include <utility>

#include <plist/plist.h>

#include "support/property_list_guard.h"

namespace corvalen {

namespace {

std::optional<std::string> readSmallRegularFile(const std::string& path) {
    // O_NONBLOCK: a FIFO put in place of the file must not hang the caller.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Checking the open descriptor rather than the path means the file that passes is the very one
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > PropertyList::kMaxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    // One read may deliver less than asked or be interrupted by a signal, so the loop continues
    // until the size seen by fstat is filled. End of file or an error stops it, and the bytes read
    // so far are kept.
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

// Real Info.plist files and launch agents hold a few thousand values at most.
constexpr PropertyListGuard::Limits kLimits{PropertyList::kMaxDepth, 65'536, 65'536};

std::optional<std::string> stringOf(plist_t node) {
    // A missing key arrives here as a null node and ends like a value of another type.
    if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    if (!text) return std::string();
    return std::string(text, static_cast<size_t>(length));
}

}  // namespace

std::optional<PropertyList> PropertyList::readDictionary(const std::string& path) {
    auto bytes = readSmallRegularFile(path);
    if (!bytes || bytes->empty()) return std::nullopt;
    // This must come before parsing. The cast below loses nothing, because the size limit of 8 MiB
    // fits easily in 32 bits.
    if (!PropertyListGuard::isTame(*bytes, kLimits)) return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes->data(), static_cast<uint32_t>(bytes->size()), &root);
    if (!root) return std::nullopt;
    // No PropertyList owns the root yet, so this exit has to free it itself.
    if (plist_get_node_type(root) != PLIST_DICT) {
        plist_free(root);
        return std::nullopt;
    }
    return PropertyList(root);
}

PropertyList::PropertyList(PropertyList&& other) noexcept : root_(std::exchange(other.root_, nullptr)) {}

PropertyList& PropertyList::operator=(PropertyList&& other) noexcept {
    if (this != &other) {
        // The tree held so far is freed before the new one is taken over; without the self-check,
        // an object assigned to itself would lose its own tree.
        if (root_) plist_free(static_cast<plist_t>(root_));
        root_ = std::exchange(other.root_, nullptr);
    }
    return *this;
}

PropertyList::~PropertyList() {
    if (root_) plist_free(static_cast<plist_t>(root_));
}

std::optional<std::string> PropertyList::string(const char* key) const {
    if (!root_) return std::nullopt;
    return stringOf(plist_dict_get_item(static_cast<plist_t>(root_), key));
}

std::optional<std::vector<std::string>> PropertyList::strings(const char* key) const {
    if (!root_) return std::nullopt;
    plist_t array = plist_dict_get_item(static_cast<plist_t>(root_), key);
    if (!array || plist_get_node_type(array) != PLIST_ARRAY) return std::nullopt;
    std::vector<std::string> values;
    uint32_t count = plist_array_get_size(array);
    values.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        auto value = stringOf(plist_array_get_item(array, i));
        // A single element of another type discards the whole array: "a" followed by a number
        // gives nothing, not a list with just "a".
        if (!value) return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

}  // namespace corvalen
