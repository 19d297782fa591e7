// SHA-1, only where another program's format fixes it (git names contents by their SHA-1 object ids); never
// for anything that must resist a forger. A running hash used by one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvalen {

class Sha1 {
  public:
    using Digest = std::array<unsigned char, 20>;

    void update(const void* data, size_t size);

    // The digest of everything fed. The hash is spent afterwards.
    Digest finish();

  private:
    void block(const unsigned char* bytes);

    uint32_t state_[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    unsigned char buffer_[64] = {};
    size_t buffered_ = 0;
    uint64_t length_ = 0;
};

}  // namespace corvalen
