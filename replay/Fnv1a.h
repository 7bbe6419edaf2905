// FNV-1a, 64 bits: a quick hash of bytes, the same on every machine, for the world's state, level
// files and the check at the end of a replay file. A number goes in as one word rather than byte by
// byte: the world's hash takes in every cell, and must cost a step next to nothing.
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
            state = (state ^ bytes[k]) * prime;
        }
    }
    // A number of up to eight bytes, as they lie in memory.
    template <class T>
    void add(T value)
    {
        static_assert(sizeof value <= sizeof(uint64_t));
        uint64_t word = 0;
        std::memcpy(&word, &value, sizeof value);
        state = (state ^ word) * prime;
    }
    void add(std::string_view text) { addBytes(text.data(), text.size()); }
    uint64_t value() const { return state; }

private:
    static constexpr uint64_t prime = 0x100000001B3ULL;
    uint64_t state = 0xCBF29CE484222325ULL;
};
