#include "platform/open_folder.h"

#include <unistd.h>

#include <vector>

namespace corvalen::platform {

std::optional<std::string> pathOfOpenFolder(int fd) {
    if (fd < 0) return std::nullopt;
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::vector<char> buffer(4096);
    while (true) {
        ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        // A result that fills the buffer may have been cut off: try again with more room.
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        if (buffer.size() >= 1 << 20) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace corvalen::platform
