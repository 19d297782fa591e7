/*
 * Computes SHA-256 along one of two paths, chosen when a hash is constructed: blocks compressed
 * here with the processor's SHA instructions, or an OpenSSL context held in evp_. A null evp_ in a
 * usable hash means the first path, and ok_ turns false on failure, on finish and on being moved
 * from, after which input is ignored. Single updates go through updateEach, which completes partly
 * filled blocks, stores the leftovers and then compresses the whole blocks of up to kLanes streams
 * together. finish pads, gives the digest and spends the hash.
 */
#include "support/sha256.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/late_library.h"

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace corvalen {

namespace {

// OpenSSL's digest calls, opened on first use: most processors have the SHA instructions, and loading the
// library at every start would cost each run of the command line milliseconds for nothing.
struct Crypto {
    decltype(&EVP_MD_CTX_new) contextNew = nullptr;
    decltype(&EVP_MD_CTX_free) contextFree = nullptr;
    decltype(&EVP_MD_CTX_copy_ex) contextCopy = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) final = nullptr;
};

// Nothing when the library or one of its calls cannot be found.
const Crypto* crypto() {
    // The outcome is kept for the life of the process, null included, so a failed load is not
    // tried again by later hashes.
    static const Crypto* const loaded =
        platform::lateCalls<Crypto>(CORVALEN_CRYPTO_SONAME, [](Crypto& calls, const auto& find) {
            return find(calls.contextNew, "EVP_MD_CTX_new") && find(calls.contextFree, "EVP_MD_CTX_free") &&
                   find(calls.contextCopy, "EVP_MD_CTX_copy_ex") && find(calls.sha256, "EVP_sha256") &&
                   find(calls.init, "EVP_DigestInit_ex") && find(calls.update, "EVP_DigestUpdate") &&
                   find(calls.final, "EVP_DigestFinal_ex");
        });
    return loaded;
}

}  // namespace

struct Sha256::Evp {
    // Must stay declared before context, whose initialiser reads it. Both may end up null; the
    // constructors of Sha256 turn that into ok_ = false.
    const Crypto* calls = crypto();
    EVP_MD_CTX* context = calls ? calls->contextNew() : nullptr;
    Evp() = default;
    Evp(const Evp&) = delete;
    Evp& operator=(const Evp&) = delete;
    ~Evp() {
        // A context exists only if calls was found, so this one test covers both pointers.
        if (context) calls->contextFree(context);
    }
};

namespace {

constexpr uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

#if defined(__x86_64__)

// Checks everything compress is built for: besides the SHA instructions themselves it uses byte
// shuffles and blends from SSSE3 and SSE4.1. Running it without any of these would stop the
// process with an illegal instruction.
bool detectShaInstructions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSSE3) || !(c & bit_SSE4_1)) return false;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return (b & bit_SHA) != 0;
}

// The round constants, aligned to 16 bytes because compress fetches them four at a time with an
// aligned load, which faults on other addresses.
alignas(16) constexpr uint32_t kRounds[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `blocks` 64-byte blocks of each of N streams into their states, the streams' rounds interleaved so that
// the SHA units always have independent work.
template <size_t N>
__attribute__((target("sha,sse4.1,ssse3"))) void compress(uint32_t* const* states,
                                                          const unsigned char* const* data, size_t blocks) {
    // Reverses the bytes within each 32-bit word: SHA-256 reads its message words big-endian,
    // while the load is little-endian.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i abef[N], cdgh[N];
    for (size_t n = 0; n < N; ++n) {
        // The state words as the instructions want them: A B E F and C D G H.
        const __m128i dcba =
            _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(states[n])), 0xB1);
        const __m128i hgfe =
            _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(states[n] + 4)), 0x1B);
        // Lowest word first, dcba now holds b a d c and hgfe holds h g f e, so these two lines
        // give f e b a and h g d c, the order the round instruction expects.
        abef[n] = _mm_alignr_epi8(dcba, hgfe, 8);
        cdgh[n] = _mm_blend_epi16(hgfe, dcba, 0xF0);
    }
    for (size_t block = 0; block < blocks; ++block) {
        __m128i savedAbef[N], savedCdgh[N], words[N][4];
        for (size_t n = 0; n < N; ++n) {
            // The state before the block is added back after its 64 rounds, as the algorithm
            // demands.
            savedAbef[n] = abef[n];
            savedCdgh[n] = cdgh[n];
        }
#pragma GCC unroll 16
        // Sixteen groups of four rounds, each using four message words and four constants.
        for (size_t group = 0; group < 16; ++group) {
            const __m128i constants = _mm_load_si128(reinterpret_cast<const __m128i*>(kRounds + 4 * group));
#pragma GCC unroll 4
            for (size_t n = 0; n < N; ++n) {
                __m128i* w = words[n];
                // words[n] is a ring with the last sixteen message words in four vectors. The
                // first four groups load it from the block; later ones replace the oldest vector,
                // so group 5 rewrites w[1] using w[2], w[3] and w[0].
                if (group < 4) {
                    const auto* at = reinterpret_cast<const __m128i*>(data[n] + 64 * block + 16 * group);
                    w[group] = _mm_shuffle_epi8(_mm_loadu_si128(at), byteSwap);
                } else {
                    // W[t] = s1(W[t-2]) + W[t-7] + s0(W[t-15]) + W[t-16], four words at a time.
                    __m128i next = _mm_sha256msg1_epu32(w[group % 4], w[(group + 1) % 4]);
                    // W[t-7] and its three successors straddle two vectors, hence the shift by one
                    // word: for t = 16 it picks W[9] to W[12] out of W[8] to W[15].
                    next = _mm_add_epi32(next, _mm_alignr_epi8(w[(group + 3) % 4], w[(group + 2) % 4], 4));
                    w[group % 4] = _mm_sha256msg2_epu32(next, w[(group + 3) % 4]);
                }
                __m128i message = _mm_add_epi32(w[group % 4], constants);
                // One instruction does two rounds with the low two words of message and returns
                // the new A B E F; the old A B E F serves as the new C D G H. The two variables
                // therefore swap roles here and swap back in the second call, without any copying.
                cdgh[n] = _mm_sha256rnds2_epu32(cdgh[n], abef[n], message);
                // Brings the upper two words down for the second pair of rounds.
                message = _mm_shuffle_epi32(message, 0x0E);
                abef[n] = _mm_sha256rnds2_epu32(abef[n], cdgh[n], message);
            }
        }
        for (size_t n = 0; n < N; ++n) {
            abef[n] = _mm_add_epi32(abef[n], savedAbef[n]);
            cdgh[n] = _mm_add_epi32(cdgh[n], savedCdgh[n]);
        }
    }
    for (size_t n = 0; n < N; ++n) {
        // Undoes the shuffling at the top, so that the states are again a to h in memory order, as
        // finish and the next call read them.
        const __m128i feba = _mm_shuffle_epi32(abef[n], 0x1B);
        const __m128i dchg = _mm_shuffle_epi32(cdgh[n], 0xB1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(states[n]), _mm_blend_epi16(feba, dchg, 0xF0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(states[n] + 4), _mm_alignr_epi8(dchg, feba, 8));
    }
}

// Interleaving more than four streams gains little and needs more registers than there are.
constexpr size_t kLanes = 4;
using Compress = void (*)(uint32_t* const*, const unsigned char* const*, size_t);
// Indexed by the number of streams. Entry 0 is never called, because updateEach returns once no
// lanes are left.
constexpr Compress kCompress[kLanes + 1] = {nullptr, compress<1>, compress<2>, compress<3>, compress<4>};

#else

bool detectShaInstructions() {
    return false;
}
constexpr size_t kLanes = 1;
using Compress = void (*)(uint32_t* const*, const unsigned char* const*, size_t);
// Both entries can be null: without the instructions the constructor gives every hash an OpenSSL
// context, so none reaches a compress call.
constexpr Compress kCompress[kLanes + 1] = {nullptr, nullptr};

#endif

bool shaInstructions() {
    static const bool available = detectShaInstructions();
    return available;
}

void compressOne(uint32_t* state, const unsigned char* data, size_t blocks) {
    kCompress[1](&state, &data, blocks);
}

}  // namespace

Sha256::Engine Sha256::bestEngine() {
    return shaInstructions() ? Engine::shaInstructions : Engine::openssl;
}

Sha256::Sha256(Engine engine) {
    // Asking for the instructions on a processor that lacks them falls through to OpenSSL instead
    // of failing.
    if (engine == Engine::shaInstructions && shaInstructions()) {
        std::memcpy(state_, kInitial, sizeof state_);
        return;
    }
    evp_ = std::make_unique<Evp>();
    // The order of the tests matters: calls is only followed once context is known to exist.
    ok_ = evp_->context && evp_->calls->init(evp_->context, evp_->calls->sha256(), nullptr) == 1;
}

Sha256::~Sha256() = default;

// Both paths are copied, so the copy and the original can go on separately from the same point. If
// OpenSSL cannot duplicate its context, only the copy becomes unusable and its finish gives
// nothing; a copy of a spent hash is spent too.
Sha256::Sha256(const Sha256& other) : buffered_(other.buffered_), length_(other.length_), ok_(other.ok_) {
    std::memcpy(state_, other.state_, sizeof state_);
    std::memcpy(block_, other.block_, sizeof block_);
    if (other.evp_) {
        evp_ = std::make_unique<Evp>();
        ok_ = ok_ && evp_->context && evp_->calls->contextCopy(evp_->context, other.evp_->context) == 1;
    }
}

Sha256& Sha256::operator=(const Sha256& other) {
    // The copy is made in full before anything here changes, so an allocation that throws leaves
    // this hash as it was.
    if (this != &other) *this = Sha256(other);
    return *this;
}

Sha256::Sha256(Sha256&& other) noexcept
    : buffered_(other.buffered_), length_(other.length_), evp_(std::move(other.evp_)), ok_(other.ok_) {
    std::memcpy(state_, other.state_, sizeof state_);
    std::memcpy(block_, other.block_, sizeof block_);
    // The source has lost its context and would otherwise pass for a hash on the instruction path.
    // With ok_ false it ignores updates and finish gives nothing.
    other.ok_ = false;
}

Sha256& Sha256::operator=(Sha256&& other) noexcept {
    if (this == &other) return *this;
    std::memcpy(state_, other.state_, sizeof state_);
    std::memcpy(block_, other.block_, sizeof block_);
    buffered_ = other.buffered_;
    length_ = other.length_;
    evp_ = std::move(other.evp_);
    ok_ = other.ok_;
    other.ok_ = false;
    return *this;
}

void Sha256::update(const void* data, size_t size) {
    Sha256* self = this;
    const auto* bytes = static_cast<const unsigned char*>(data);
    updateEach({&self, 1}, {&bytes, 1}, {&size, 1});
}

// Works in two passes: the first brings each hash to a block boundary and stores its leftover
// bytes, the second compresses the remaining whole blocks side by side. The hashes must be
// distinct, since two lanes on one state would overwrite each other's result.
void Sha256::updateEach(std::span<Sha256* const> hashes, std::span<const unsigned char* const> data,
                        std::span<const size_t> sizes) {
    // The whole blocks of each stream, hashed below several streams at a time.
    struct Lane {
        Sha256* hash;
        const unsigned char* at;
        size_t blocks;
    };
    std::vector<Lane> lanes;
    for (size_t i = 0; i < hashes.size(); ++i) {
        Sha256& hash = *hashes[i];
        const unsigned char* at = data[i];
        size_t size = sizes[i];
        if (!hash.ok_ || size == 0) continue;
        // OpenSSL does its own buffering, so these streams are finished here and take no lane.
        if (hash.evp_) {
            hash.ok_ = hash.evp_->calls->update(hash.evp_->context, at, size) == 1;
            continue;
        }
        hash.length_ += size;
        if (hash.buffered_ > 0) {
            const size_t take = std::min(size, sizeof hash.block_ - hash.buffered_);
            std::memcpy(hash.block_ + hash.buffered_, at, take);
            hash.buffered_ += take;
            at += take;
            size -= take;
            // Still not a full block: all the input has been stored and nothing is left to
            // compress.
            if (hash.buffered_ < sizeof hash.block_) continue;
            compressOne(hash.state_, hash.block_, 1);
            hash.buffered_ = 0;
        }
        // With 50 bytes waiting and 200 fed, 14 fill the stored block, 128 go on as two blocks and
        // 58 are kept.
        const size_t blocks = size / 64;
        // What follows the whole blocks waits for the next update; it is copied now, before the blocks are
        // hashed, since nothing below touches it.
        hash.buffered_ = size - blocks * 64;
        std::memcpy(hash.block_, at + blocks * 64, hash.buffered_);
        if (blocks > 0) lanes.push_back({&hash, at, blocks});
    }
    // Streams with blocks left, up to kLanes at a time, for as many blocks as the shortest of them has.
    std::vector<uint32_t*> states;
    std::vector<const unsigned char*> starts;
    for (;;) {
        // Each pass uses up at least the shortest lane, so the loop ends, and lanes beyond the
        // first kLanes move up as others drop out. Lanes of 5, 3 and 8 blocks run 3 together, then
        // 2 as a pair, then the last 3 alone.
        std::erase_if(lanes, [](const Lane& lane) { return lane.blocks == 0; });
        if (lanes.empty()) return;
        const size_t count = std::min(lanes.size(), kLanes);
        size_t common = lanes[0].blocks;
        states.clear();
        starts.clear();
        for (size_t n = 0; n < count; ++n) {
            common = std::min(common, lanes[n].blocks);
            states.push_back(lanes[n].hash->state_);
            starts.push_back(lanes[n].at);
        }
        kCompress[count](states.data(), starts.data(), common);
        for (size_t n = 0; n < count; ++n) {
            lanes[n].at += 64 * common;
            lanes[n].blocks -= common;
        }
    }
}

std::optional<Sha256::Digest> Sha256::finish() {
    Digest digest{};
    if (!ok_) return std::nullopt;
    // Cleared before either path runs, so a second finish gives nothing whatever the outcome of
    // this one.
    ok_ = false;
    if (evp_) {
        unsigned int length = 0;
        if (evp_->calls->final(evp_->context, digest.data(), &length) != 1 || length != digest.size())
            return std::nullopt;
        return digest;
    }
    // The end marker, zeros, and the length in bits as a big-endian 64-bit number, filling whole blocks.
    unsigned char tail[128] = {};
    std::memcpy(tail, block_, buffered_);
    tail[buffered_] = 0x80;
    // The marker and the length need 9 bytes: 55 waiting bytes still fit in one block, 56 take a
    // second.
    const size_t blocks = buffered_ + 9 <= 64 ? 1 : 2;
    const uint64_t bits = length_ * 8;
    for (size_t i = 0; i < 8; ++i) tail[blocks * 64 - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compressOne(state_, tail, blocks);
    for (size_t i = 0; i < 8; ++i)
        for (size_t j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<unsigned char>(state_[i] >> (24 - 8 * j));
    return digest;
}

}  // namespace corvalen
