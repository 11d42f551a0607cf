/*
 * Appends bytes to one growing string and returns the builder from each writing call, so that a
 * record can be written as one chain; nothing checks that the result is a valid stream.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Hand-made MS-NRBF streams for tests: the primitive encodings, appended in order.
class NrbfBuilder final {
public:
    NrbfBuilder& Byte(std::uint8_t value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    NrbfBuilder& Int32(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        return *this;
    }
    // The length goes first, seven bits per byte, low bits first, with the top bit set while more
    // follow: 200 becomes C8 01, and empty text a single 00.
    NrbfBuilder& String(std::string_view text) {
        for (std::size_t length = text.size();; length >>= 7) {
            Byte(static_cast<std::uint8_t>((length & 0x7F) | (length >= 0x80 ? 0x80 : 0)));
            if (length < 0x80) break;
        }
        bytes.append(text);
        return *this;
    }
    NrbfBuilder& Raw(std::string_view raw) {
        bytes.append(raw);
        return *this;
    }
    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};
