/*
 * Builds, reads and serializes a receiver characterization image held as a vector of 16-bit words.
 * Writers append a header and then records, splitting each uint32, float and double into words low
 * word first. Readers index the header and the records through requireHeader and recordStart,
 * which raise std::string error texts, the first built from defect(). An image comes from words,
 * from file bytes read low byte first, or from a comma-separated flash reply, and bytes() turns it
 * back into file bytes.
 */
#include "storage/RcvrCharImage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace storage {
namespace {

// Written as header word 0 and returned unchanged by formatWord().
constexpr std::uint16_t kFormatWord = 1;
// Written into header words 5 and 6 and returned by referenceConstant().
constexpr float kReferenceConstant = 25.0f;
// Word offsets inside the header.
constexpr std::size_t kCountWord = 1;
// The header is laid out as word 0 format, words 1–2 record count, word 3 level count, word 4
// name, words 5–6 constant, words 7–8 loss and words 9–10 attenuator, eleven words in all,
// matching kHeaderWords.
constexpr std::size_t kLevelWord = 3;
constexpr std::size_t kNameWord = 4;
constexpr std::size_t kConstantWord = 5;
constexpr std::size_t kLossWord = 7;
constexpr std::size_t kAttenuatorWord = 9;
// Word offsets inside a record: the frequency, then three floats per level.
constexpr std::size_t kFirstPointWord = 4;
// Each level holds three floats of two words each, so four levels take 24 words; with the 4
// frequency words a record takes 28, matching kRecordWords.
constexpr std::size_t kPointWords = 6;

}  // namespace

RcvrCharImage::RcvrCharImage(std::vector<std::uint16_t> words) : m_words(std::move(words)) {}

RcvrCharImage RcvrCharImage::withHeader(std::string_view receiverName, std::uint32_t recordCount,
                                        float narrowbandLoss, float attenuatorDb) {
    RcvrCharImage image;
    // The product is computed in size_t, so a large recordCount cannot wrap in 32-bit arithmetic
    // before the reserve.
    image.m_words.reserve(kHeaderWords + kRecordWords * static_cast<std::size_t>(recordCount));
    image.appendWord(kFormatWord);
    image.appendUint32(recordCount);
    image.appendWord(static_cast<std::uint16_t>(kCompressionLevels));
    // Only the first two characters are packed, the first in the low byte: "AB" gives 0x4241.
    // Casting through unsigned char keeps bytes above 127 from sign-extending into the high byte.
    std::uint16_t name = 0;
    if (!receiverName.empty()) {
        name = static_cast<unsigned char>(receiverName[0]);
    }
    if (receiverName.size() > 1) {
        name |= static_cast<std::uint16_t>(static_cast<unsigned char>(receiverName[1]) << 8);
    }
    image.appendWord(name);
    image.appendFloat(kReferenceConstant);
    image.appendFloat(narrowbandLoss);
    image.appendFloat(attenuatorDb);
    return image;
}

void RcvrCharImage::appendRecord(double frequencyHz, const RecordPoints& points) {
    appendDouble(frequencyHz);
    for (const auto& p : points) {
        appendFloat(p.power);
        appendFloat(p.value);
        appendFloat(p.phase);
    }
}

void RcvrCharImage::appendZeroRecord(double frequencyHz) {
    appendRecord(frequencyHz, RecordPoints{});
}

void RcvrCharImage::setAnnouncedRecords(std::uint32_t count) {
    requireHeader();
    // Same low-word-first split as appendUint32, so announcedRecords() reads the new count back.
    m_words[kCountWord] = static_cast<std::uint16_t>(count & 0xFFFFu);
    m_words[kCountWord + 1] = static_cast<std::uint16_t>(count >> 16);
}

void RcvrCharImage::zeroRecordPoints(std::size_t record) {
    // recordStart throws for a record that is not present before any word is touched. The fill
    // then covers the 24 point words and leaves the 4 frequency words.
    std::size_t start = recordStart(record) + kFirstPointWord;
    std::fill(m_words.begin() + static_cast<std::ptrdiff_t>(start),
              m_words.begin() + static_cast<std::ptrdiff_t>(start + kRecordWords - kFirstPointWord),
              std::uint16_t{0});
}

std::uint16_t RcvrCharImage::formatWord() const {
    requireHeader();
    return m_words[0];
}

std::uint32_t RcvrCharImage::announcedRecords() const {
    requireHeader();
    return uint32At(kCountWord);
}

std::uint16_t RcvrCharImage::levelCount() const {
    requireHeader();
    return m_words[kLevelWord];
}

std::string RcvrCharImage::nameCharacters() const {
    requireHeader();
    std::string name;
    for (unsigned shift : {0u, 8u}) {
        // The low byte is read first, mirroring withHeader. Stopping at a zero byte means a
        // one-character name, whose high byte is zero, comes back as one character.
        char c = static_cast<char>((m_words[kNameWord] >> shift) & 0xFFu);
        if (c == '\0') {
            break;
        }
        name += c;
    }
    return name;
}

float RcvrCharImage::referenceConstant() const {
    requireHeader();
    return floatAt(kConstantWord);
}

float RcvrCharImage::narrowbandLoss() const {
    requireHeader();
    return floatAt(kLossWord);
}

float RcvrCharImage::attenuatorDb() const {
    requireHeader();
    return floatAt(kAttenuatorWord);
}

std::size_t RcvrCharImage::recordsPresent() const {
    if (m_words.size() < kHeaderWords) {
        return 0;
    }
    // Words of a trailing partial record are not counted: 11 + 60 words give 2 records.
    return (m_words.size() - kHeaderWords) / kRecordWords;
}

double RcvrCharImage::frequency(std::size_t record) const {
    std::size_t start = recordStart(record);
    std::uint64_t bits = 0;
    // Reassembles the four words written by appendDouble, lowest word first.
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint64_t>(m_words[start + i]) << (16 * i);
    }
    return std::bit_cast<double>(bits);
}

CompressionPoint RcvrCharImage::point(std::size_t record, std::size_t level) const {
    if (level >= kCompressionLevels) {
        throw std::string("Compression level " + std::to_string(level) +
                          " does not exist; a record holds levels 0 to " +
                          std::to_string(kCompressionLevels - 1));
    }
    // For record 0 at level 2 this gives 11 + 4 + 12 = 27, so power is at words 27–28, value at
    // 29–30 and phase at 31–32.
    std::size_t start = recordStart(record) + kFirstPointWord + level * kPointWords;
    return {floatAt(start), floatAt(start + 2), floatAt(start + 4)};
}

ImageCompleteness RcvrCharImage::completeness() const {
    if (m_words.size() < kHeaderWords) {
        return ImageCompleteness::NoHeader;
    }
    // The header length is checked first, because announcedRecords() would throw on a shorter
    // image.
    if (m_words[kLevelWord] > kCompressionLevels) {
        return ImageCompleteness::BadLevelCount;
    }
    // Only a shortfall is a defect; an image holding more records than announced still counts as
    // Complete.
    if (recordsPresent() < announcedRecords()) {
        return ImageCompleteness::MissingRecords;
    }
    return ImageCompleteness::Complete;
}

std::string RcvrCharImage::defect() const {
    switch (completeness()) {
        case ImageCompleteness::NoHeader:
            return "the image holds " + std::to_string(m_words.size()) + " words, fewer than the " +
                   std::to_string(kHeaderWords) + " of its header";
        case ImageCompleteness::BadLevelCount:
            return "the header announces " + std::to_string(m_words[kLevelWord]) +
                   " compression levels, more than the " + std::to_string(kCompressionLevels) +
                   " a record holds";
        case ImageCompleteness::MissingRecords:
            return "the header announces " + std::to_string(announcedRecords()) +
                   " records but the image holds " + std::to_string(recordsPresent()) +
                   " complete records (" + std::to_string(m_words.size()) + " words)";
        case ImageCompleteness::Complete:
            break;
    }
    return {};
}

std::string RcvrCharImage::bytes() const {
    std::string out(m_words.size() * 2, '\0');
    // Hosts that are not little-endian skip this branch and build the bytes one by one in the loop
    // below.
    if constexpr (std::endian::native == std::endian::little) {
        // Words are stored low byte first, as this machine holds them. An empty image has no
        // storage to copy from, and memcpy must not be given a null pointer even for 0 bytes.
        if (!m_words.empty()) {
            std::memcpy(out.data(), m_words.data(), out.size());
        }
        return out;
    }
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        out[2 * i] = static_cast<char>(m_words[i] & 0xFFu);
        out[2 * i + 1] = static_cast<char>(m_words[i] >> 8);
    }
    return out;
}

RcvrCharImage RcvrCharImage::fromBytes(std::string_view bytes) {
    // Integer division drops a trailing odd byte.
    std::vector<std::uint16_t> words(bytes.size() / 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                              (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return RcvrCharImage(std::move(words));
}

RcvrCharImage RcvrCharImage::fromFlashReply(std::string_view reply) {
    std::vector<std::uint16_t> words;
    // An empty reply leaves an empty rest, which still yields one piece and so one zero word. A
    // trailing comma likewise adds a zero word.
    std::string_view rest = reply.empty() ? reply : reply.substr(1);
    // A reply with n commas splits into n + 1 pieces, so this reserve matches the words pushed.
    words.reserve(static_cast<std::size_t>(std::count(rest.begin(), rest.end(), ',')) + 1);
    std::size_t pos = 0;
    for (;;) {
        std::size_t comma = rest.find(',', pos);
        std::string_view piece =
            rest.substr(pos, comma == std::string_view::npos ? rest.npos : comma - pos);
        std::size_t i = 0;
        // Space and the characters from tab to carriage return are skipped as leading blanks.
        while (i < piece.size() && (piece[i] == ' ' || (piece[i] >= '\t' && piece[i] <= '\r'))) {
            ++i;
        }
        bool negative = false;
        if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) {
            negative = piece[i] == '-';
            ++i;
        }
        // Only the low 16 bits are kept, so the value can be accumulated modulo 2^16.
        std::uint16_t value = 0;
        for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) {
            // Unsigned 16-bit wraparound keeps the low bits: "70000" yields 70000 − 65536 = 4464.
            value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(piece[i] - '0'));
        }
        // Negation is done modulo 2^16, so "-1" yields 65535.
        words.push_back(negative ? static_cast<std::uint16_t>(0u - value) : value);
        if (comma == std::string_view::npos) {
            break;
        }
        pos = comma + 1;
    }
    return RcvrCharImage(std::move(words));
}

std::uint32_t RcvrCharImage::uint32At(std::size_t index) const {
    // The word at index is the low half and the word after it the high half, matching
    // appendUint32.
    return static_cast<std::uint32_t>(m_words[index]) |
           (static_cast<std::uint32_t>(m_words[index + 1]) << 16);
}

float RcvrCharImage::floatAt(std::size_t index) const {
    return std::bit_cast<float>(uint32At(index));
}

void RcvrCharImage::requireHeader() const {
    if (m_words.size() < kHeaderWords) {
        throw std::string("Characterization image too short: " + defect());
    }
}

std::size_t RcvrCharImage::recordStart(std::size_t record) const {
    // Every record reader, and zeroRecordPoints, passes through this check, so no access goes past
    // the last complete record.
    if (record >= recordsPresent()) {
        throw std::string("Characterization record " + std::to_string(record) +
                          " is not in the image, which holds " + std::to_string(recordsPresent()) +
                          " complete records");
    }
    return kHeaderWords + record * kRecordWords;
}

void RcvrCharImage::appendUint32(std::uint32_t value) {
    appendWord(static_cast<std::uint16_t>(value & 0xFFFFu));
    appendWord(static_cast<std::uint16_t>(value >> 16));
}

void RcvrCharImage::appendFloat(float value) {
    // bit_cast carries the float's exact bit pattern, which floatAt restores unchanged.
    appendUint32(std::bit_cast<std::uint32_t>(value));
}

void RcvrCharImage::appendDouble(double value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 4; ++i) {
        appendWord(static_cast<std::uint16_t>((bits >> (16 * i)) & 0xFFFFu));
    }
}

}  // namespace storage
