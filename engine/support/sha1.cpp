/*
 * Hashes a byte stream with SHA-1 as it arrives: update passes full 64-byte blocks to block, which
 * folds each into the five state words, and a shorter rest waits in buffer_ for the next call.
 * finish feeds its padding through update as well and then reads the digest from the state, so it
 * comes last and once.
 */
#include "support/sha1.h"

#include <algorithm>
#include <cstring>

namespace corvalen {

namespace {

uint32_t rotated(uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

}  // namespace

void Sha1::block(const unsigned char* bytes) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = static_cast<uint32_t>(bytes[4 * i]) << 24 | static_cast<uint32_t>(bytes[4 * i + 1]) << 16 |
               static_cast<uint32_t>(bytes[4 * i + 2]) << 8 | static_cast<uint32_t>(bytes[4 * i + 3]);
    for (int i = 16; i < 80; ++i) w[i] = rotated(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3], e = state_[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f = 0, k = 0;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const uint32_t t = rotated(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotated(b, 30);
        b = a;
        a = t;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
}

void Sha1::update(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    length_ += size;
    if (buffered_ > 0) {
        const size_t taken = std::min(size, sizeof buffer_ - buffered_);
        std::memcpy(buffer_ + buffered_, bytes, taken);
        buffered_ += taken;
        bytes += taken;
        size -= taken;
        if (buffered_ < sizeof buffer_) return;
        block(buffer_);
        buffered_ = 0;
    }
    // buffer_ is empty here, so blocks are read straight from the caller's bytes: 150 bytes make
    // two blocks and leave 22 to wait.
    for (; size >= 64; bytes += 64, size -= 64) block(bytes);
    std::memcpy(buffer_, bytes, size);
    buffered_ = size;
}

Sha1::Digest Sha1::finish() {
    // Taken before the padding, since update counts the padding bytes into length_ too.
    const uint64_t bits = length_ * 8;
    const unsigned char one = 0x80, zero = 0;
    // Zeros then follow up to byte 56, leaving eight for the length. After 3 bytes of input that
    // takes 52 zeros; after 60 it takes 3 to end that block and 56 in the next.
    update(&one, 1);
    while (buffered_ != 56) update(&zero, 1);
    unsigned char tail[8];
    for (int i = 0; i < 8; ++i) tail[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    update(tail, sizeof tail);
    Digest digest;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<unsigned char>(state_[i] >> (24 - 8 * j));
    return digest;
}

}  // namespace corvalen
