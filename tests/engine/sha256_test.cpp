/*
 * Checks the SHA-256 class against OpenSSL's one-shot digest and one fixed answer. For both
 * engines, a seeded generator cuts pieces from a random pool and feeds them to several hashes,
 * while a plain string per hash records the same bytes. At the end each hash must give the digest
 * of its string.
 */
#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/sha256.h"
#include "tools/file_facts.h"

using namespace corvalen;

namespace {

// A missing digest becomes "none", which can't equal a 64-digit hex text, so the comparison fails
// instead of reading an empty optional.
std::string textOf(const std::optional<Sha256::Digest>& digest) {
    return digest ? FileFacts::hex(std::span<const unsigned char>(digest->data(), digest->size())) : "none";
}

std::string openssl(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // OpenSSL sets length to 32 for SHA-256; the rest of the larger buffer stays unset and must
    // not be read.
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    return FileFacts::hex(std::span<const unsigned char>(digest, length));
}

}  // namespace

// Either engine, fed in pieces of any length, several hashes at once or one by one, copied and moved along
// the way: always the digest of the bytes fed.
TEST(Sha256, AnyFeedingGivesTheDigestOfTheBytes) {
    for (auto engine : {Sha256::Engine::shaInstructions, Sha256::Engine::openssl}) {
        SCOPED_TRACE(static_cast<int>(engine));
        Sha256 abc(engine);
        abc.update("abc", 3);
        EXPECT_EQ(textOf(abc.finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        EXPECT_EQ(textOf(Sha256(engine).finish()), openssl(""));

        std::mt19937_64 random(42);
        std::string pool(1 << 16, '\0');
        for (auto& byte : pool) byte = static_cast<char>(random());
        for (int trial = 0; trial < 150; ++trial) {
            const size_t count = 1 + random() % 7;
            std::vector<Sha256> hashes(count, Sha256(engine));
            std::vector<std::string> fed(count);
            for (int round = 0; round < 6; ++round) {
                std::vector<Sha256*> which;
                std::vector<const unsigned char*> bytes;
                std::vector<size_t> lengths;
                for (size_t i = 0; i < count; ++i) {
                    if (random() % 4 == 0) continue;
                    // About a third of the pieces are 0 to 129 bytes long, from nothing to just
                    // past two 64-byte blocks.
                    const size_t length = random() % 3 == 0 ? random() % 130 : random() % 20'000;
                    // Length is at most 19,999 and the pool holds 65,536 bytes, so the modulus
                    // stays positive and the piece ends inside the pool.
                    const size_t at = random() % (pool.size() - length);
                    which.push_back(&hashes[i]);
                    bytes.push_back(reinterpret_cast<const unsigned char*>(pool.data() + at));
                    lengths.push_back(length);
                    fed[i] += pool.substr(at, length);
                }
                if (round % 2 == 0) {
                    Sha256::updateEach(which, bytes, lengths);
                } else {
                    for (size_t k = 0; k < which.size(); ++k) which[k]->update(bytes[k], lengths[k]);
                }
                if (round == 3 && count > 2) {
                    // Both hashes are fed separately in rounds 4 and 5, so state shared between
                    // copies would spoil a digest.
                    hashes[0] = hashes[1];
                    fed[0] = fed[1];
                    Sha256 moved(std::move(hashes[2]));
                    hashes[2] = std::move(moved);
                }
            }
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(textOf(hashes[i].finish()), openssl(fed[i])) << trial;
        }
    }
}
