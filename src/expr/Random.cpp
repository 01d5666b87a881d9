#include "expr/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return engine;
}

} // namespace

Extended RandomValue() {
    std::uniform_int_distribution<int> draw(0, 999999);
    return static_cast<Extended>(draw(generator())) / 1000000;
}

void seedRandomValue(uint64_t seed) {
    generator().seed(seed);
}
