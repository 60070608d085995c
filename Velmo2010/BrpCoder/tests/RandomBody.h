#pragma once
// A body of random bytes drawn from the first `alphabet` byte values: the
// fewer letters, the longer the matches and the fuller the chains.

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<unsigned char> RandomBody(size_t size, unsigned alphabet, uint32_t seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<unsigned> byte(0, alphabet - 1);
    std::vector<unsigned char> body(size);
    for (auto& b : body)
        b = static_cast<unsigned char>(byte(gen));
    return body;
}
