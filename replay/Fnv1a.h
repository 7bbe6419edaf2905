// FNV-1a, 64 bits: a quick hash of bytes, the same on every machine, for the world's state, level
// files and the check at the end of a replay file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class Fnv1a final {
public:
    void addBytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t k = 0; k < size; ++k) {
            state = (state ^ bytes[k]) * 0x100000001B3ULL;
        }
    }
    // A number's bytes as they lie in memory; every machine we build for is little-endian.
    template <class T>
    void add(T value)
    {
        addBytes(&value, sizeof value);
    }
    void add(std::string_view text) { addBytes(text.data(), text.size()); }
    uint64_t value() const { return state; }

private:
    uint64_t state = 0xCBF29CE484222325ULL;
};
