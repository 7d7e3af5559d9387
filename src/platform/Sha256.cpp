/*
 * Computes a SHA-256 digest bit by bit of input fed in pieces: update gathers bytes into 64-byte
 * blocks and gives each full block to compress, which mixes it into the eight-word state.
 * hexDigest appends the padding and the bit length through update itself, so the final blocks take
 * the same path, and then prints the state as hex; sha256Hex does all of this for one buffer.
 */
#include "platform/Sha256.h"

#include <cstring>

namespace platform {
namespace {

// One constant per round, read by round number in compress.
constexpr std::array<std::uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Called only with n from 2 to 25, so neither shift reaches 32, which the language leaves
// undefined for a 32-bit value.
constexpr std::uint32_t rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

}  // namespace

Sha256::Sha256()
    : m_state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::compress(const unsigned char* block) {
    std::array<std::uint32_t, 64> w;
    // Reads the block as sixteen big-endian words: bytes 01 02 03 04 give 0x01020304.
    for (int i = 0; i < 16; ++i) {
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = m_state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 =
            h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const std::uint32_t t2 =
            (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The round result is added onto the state rather than replacing it.
    const std::array<std::uint32_t, 8> add = {a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i) {
        m_state[i] += add[i];
    }
}

void Sha256::update(std::string_view bytes) {
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (bytes.empty()) {
        return;
    }
    m_totalBytes += bytes.size();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    // Tops up a block left partly filled by an earlier call; if the input still does not fill it,
    // all of it waits for the next call.
    if (m_blockSize > 0) {
        const std::size_t take = std::min(size, m_block.size() - m_blockSize);
        std::memcpy(m_block.data() + m_blockSize, data, take);
        m_blockSize += take;
        data += take;
        size -= take;
        if (m_blockSize < m_block.size()) {
            return;
        }
        compress(m_block.data());
        m_blockSize = 0;
    }
    // Full blocks are compressed straight from the input; the tail under 64 bytes is kept, so
    // m_blockSize stays below 64 between calls.
    for (; size >= 64; data += 64, size -= 64) {
        compress(data);
    }
    std::memcpy(m_block.data(), data, size);
    m_blockSize = size;
}

std::string Sha256::hexDigest() {
    // Taken before padding, since update counts the padding bytes too.
    const std::uint64_t bits = m_totalBytes * 8;
    const unsigned char one = 0x80;
    update(std::string_view(reinterpret_cast<const char*>(&one), 1));
    const char zero[64] = {};
    // Leaves exactly 8 bytes of the block for the length: 10 data bytes plus 0x80 leave 11, so 45
    // zeros follow; 60 plus 0x80 leave 61, so 59 zeros fill this block and 56 of the next. No case
    // needs more than 63 zeros, which fits the array.
    update(std::string_view(zero, (m_blockSize <= 56 ? 56 : 120) - m_blockSize));
    char length[8];
    for (int i = 0; i < 8; ++i) {
        length[i] = static_cast<char>(bits >> (56 - 8 * i));
    }
    update(std::string_view(length, 8));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    // Each state word gives eight hex digits, high nibble first, 64 characters in all.
    for (std::uint32_t word : m_state) {
        for (int shift = 28; shift >= 0; shift -= 4) {
            hex += kHex[(word >> shift) & 0xf];
        }
    }
    return hex;
}

std::string sha256Hex(std::string_view bytes) {
    Sha256 hash;
    hash.update(bytes);
    return hash.hexDigest();
}

}  // namespace platform
