/*
 * Encodes RGBA pixels as a PNG without an image or compression library. WritePng filters the rows,
 * compresses them into one zlib stream, and wraps header, data and end mark in chunks, each with
 * its checksum. BitWriter packs the compressed bits, which Literal and Match write as symbols and
 * Deflate chooses. The whole image is built in memory before the file is opened.
 */
#include "devhost/Png.h"

#include <array>
#include <cstdlib>
#include <fstream>

namespace rw::dev {
namespace {

// The running value is returned without the final inversion, which Chunk applies.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xffffffffu) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Eight shifts, one for each bit of the index, so that the loop below can take a whole
            // byte at a time.
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

// PNG and zlib both store their 32-bit numbers with the highest byte first.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum also covers the four letters of the type,
// hence `start` after the length.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xffffffffu);
}

// Deflate's bits go out least significant first; its Huffman codes most significant first.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // Fewer than 8 bits stay in the buffer between calls, so the longest field here, 13 bits, fits
    // easily. The value must have no bits above `count`, or they would spill into the next field.
    void Bits(std::uint32_t value, int count) {
        buffer_ |= value << filled_;
        filled_ += count;
        for (; filled_ >= 8; filled_ -= 8, buffer_ >>= 8) out_.push_back(static_cast<std::uint8_t>(buffer_));
    }
    // Turns the code round for Bits: the 5-bit code 00011 goes in as 11000.
    void Code(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1) << (length - 1 - i);
        Bits(reversed, length);
    }
    // Fills the last byte up with zero bits; without it the end of the stream would be lost.
    void Flush() {
        if (filled_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_));
        buffer_ = 0, filled_ = 0;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint32_t buffer_ = 0;
    int filled_ = 0;
};

// A symbol of the fixed literal and length code.
void Literal(BitWriter& bits, int symbol) {
    // The four ranges have code lengths of their own: 65 becomes 0x71 in 8 bits, and 256 becomes
    // seven zero bits.
    if (symbol < 144)
        bits.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        bits.Code(symbol - 256, 7);
    else
        bits.Code(0xc0 + symbol - 280, 8);
}

constexpr std::array<int, 29> LengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> DistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                           193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Takes lengths from 3 to 258 and distances from 1 to 32768. Length 20 has base 19, so it is
// symbol 269 with 1 in two extra bits; distance 400 has base 385, so it is code 17 with 15 in
// seven extra bits.
void Match(BitWriter& bits, int length, int distance) {
    int code = 28;
    while (LengthBase[code] > length) --code;
    Literal(bits, 257 + code);
    bits.Bits(length - LengthBase[code], LengthExtra[code]);
    code = 29;
    while (DistanceBase[code] > distance) --code;
    bits.Code(code, 5);
    bits.Bits(distance - DistanceBase[code], DistanceExtra[code]);
}

// One block of fixed codes, with matches found through a hash of three bytes over the last 32 KB. Placeholder frames are
// mostly flat colour, which this shrinks to a small part of its size.
void Deflate(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out) {
    constexpr int Window = 32768, MaxLength = 258, Chain = 24, HashBits = 15;
    BitWriter bits(out);
    bits.Bits(1, 1);  // the last block
    bits.Bits(1, 2);  // fixed codes
    // `head` has the latest position for each hash, and `previous` links each position to the one
    // before it with the same hash; -1 ends a chain.
    std::vector<int> head(1 << HashBits, -1), previous(data.size(), -1);
    const auto hash = [&](std::size_t at) { return ((data[at] << 10) ^ (data[at + 1] << 5) ^ data[at + 2]) & ((1 << HashBits) - 1); };
    const auto insert = [&](std::size_t at) {
        // The hash reads three bytes, so the last two positions are never entered.
        if (at + 2 >= data.size()) return;
        const int h = hash(at);
        previous[at] = head[h];
        head[h] = static_cast<int>(at);
    };
    for (std::size_t at = 0; at < data.size();) {
        int bestLength = 0, bestDistance = 0;
        if (at + 2 < data.size()) {
            const int limit = static_cast<int>(std::min<std::size_t>(MaxLength, data.size() - at));
            int candidate = head[hash(at)];
            // Positions only fall along a chain, so the first one outside the window ends the
            // search. The limit on tries bounds the time spent on flat areas, where chains grow
            // long.
            for (int tries = 0; candidate >= 0 && static_cast<int>(at) - candidate <= Window && tries < Chain; ++tries) {
                int length = 0;
                while (length < limit && data[candidate + length] == data[at + length]) ++length;
                // Only a longer match replaces the best, so among equals the nearest stays, whose
                // distance never takes more bits.
                if (length > bestLength) bestLength = length, bestDistance = static_cast<int>(at) - candidate;
                if (length == limit) break;
                candidate = previous[candidate];
            }
        }
        // Different bytes can share a hash, so a candidate may match less than 3 bytes, for which
        // there is no length code.
        if (bestLength >= 3) {
            Match(bits, bestLength, bestDistance);
            // Positions inside the match are entered too, so that later matches can start there.
            for (int i = 0; i < bestLength; ++i) insert(at + i);
            at += bestLength;
        } else {
            Literal(bits, data[at]);
            insert(at);
            ++at;
        }
    }
    // Symbol 256 ends the block.
    Literal(bits, 256);
    bits.Flush();
}

// Each row takes the filter that leaves the smallest residue: none, the pixel to the left, or the one above.
std::vector<std::uint8_t> Filtered(int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * height);
    // The index is the filter's number in PNG, which goes out before the row: 0 none, 1 left, 2
    // above.
    std::array<std::vector<std::uint8_t>, 3> rows;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + y * stride;
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        int best = 0;
        long bestCost = -1;
        for (int filter = 0; filter < 3; ++filter) {
            std::vector<std::uint8_t>& out = rows[filter];
            out.resize(stride);
            long cost = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Neighbours outside the image count as 0, as a decoder takes them; left is four
                // bytes back, the same channel of the pixel before.
                const std::uint8_t left = i >= 4 ? row[i - 4] : 0, up = above ? above[i] : 0;
                out[i] = static_cast<std::uint8_t>(row[i] - (filter == 1 ? left : filter == 2 ? up : 0));
                // The residue wraps at 256, so it is weighed as a signed byte: 255 stands for -1
                // and costs 1.
                cost += std::abs(static_cast<int>(static_cast<std::int8_t>(out[i])));
            }
            if (bestCost < 0 || cost < bestCost) best = filter, bestCost = cost;
        }
        raw.push_back(static_cast<std::uint8_t>(best));
        raw.insert(raw.end(), rows[best].begin(), rows[best].end());
    }
    return raw;
}

}  // namespace

bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace

    const std::vector<std::uint8_t> raw = Filtered(width, height, rgba);
    // The two bytes of the zlib header: deflate with a 32 KB window, and a check that makes 0x7801
    // a multiple of 31.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    Deflate(raw, zlib);
    // Adler-32, which zlib puts after the data, is taken over the filtered rows before
    // compression, not over the deflated bytes.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(zlib, (b << 16) | a);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace rw::dev
