// SHA-256 for hashing many files at once: a running hash that can be copied to go on from its state, and an
// update of several hashes at once that interleaves them on the processor's SHA instructions (one stream
// leaves those units idle most of the time, waiting on its own previous round). Where the processor has no
// such instructions every hash runs through OpenSSL. The digests are SHA-256's in every case. A hash is
// used by one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace corvalen {

class Sha256 {
  public:
    using Digest = std::array<unsigned char, 32>;

    // What computes the hash: the processor's SHA instructions where it has them, else OpenSSL.
    enum class Engine { shaInstructions, openssl };
    static Engine bestEngine();

    explicit Sha256(Engine engine = bestEngine());
    ~Sha256();
    Sha256(const Sha256& other);
    Sha256& operator=(const Sha256& other);
    Sha256(Sha256&& other) noexcept;
    Sha256& operator=(Sha256&& other) noexcept;

    void update(const void* data, size_t size);

    // update(data[i], sizes[i]) of every hashes[i] (distinct hashes; the spans are of equal length).
    static void updateEach(std::span<Sha256* const> hashes, std::span<const unsigned char* const> data,
                           std::span<const size_t> sizes);

    // The digest of everything fed; nothing when OpenSSL failed. The hash is spent afterwards.
    std::optional<Digest> finish();

  private:
    struct Evp;
    // With the SHA instructions: the state words, the bytes of an unfinished block and the length so far.
    alignas(16) uint32_t state_[8];
    unsigned char block_[64];
    size_t buffered_ = 0;
    uint64_t length_ = 0;
    // Without them: OpenSSL's context.
    std::unique_ptr<Evp> evp_;
    bool ok_ = true;
};

}  // namespace corvalen
