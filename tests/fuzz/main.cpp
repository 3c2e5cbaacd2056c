// carom-fuzz: hands libFuzzer the target that --target=NAME names. run.sh has the usual options.
#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <span>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr std::string_view kOption = "--target=";
constexpr std::array kExtremes{"2147483647", "-2147483648", "1073741824", "10000", "100",
                               "1e9",        "-1e30",       "1e39",       "1e-30", "0.001"};

FuzzTarget* g_target = nullptr;

std::string_view TextOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Gives one member of a JSON text another number. False when it meets no member with a number.
bool ChangeNumber(std::string& text, std::minstd_rand& random) {
    const size_t colon = text.find("\":", random() % (text.size() + 1));
    if (colon == std::string::npos) return false;
    const size_t start = colon + 2;
    const size_t end = text.find_first_not_of("0123456789+-.e", start);
    if (end == start) return false;
    const bool isExtreme = random() % 4 == 0;
    const int small = std::uniform_int_distribution(-2, random() % 2 ? 3 : 20)(random);
    text.replace(start, end - start, isExtreme ? kExtremes[random() % kExtremes.size()] : std::to_string(small));
    return true;
}

}  // namespace

// A failed expectation breaks with a trap, which is the sanitizer's to catch: so the run stops on it, with its input
// written out as a crash, rather than falling dead with nothing to show.
extern "C" const char* __asan_default_options() {
    return "handle_sigtrap=1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    GTEST_FLAG_SET(break_on_failure, true);
    for (const std::string_view argument : std::span(*argv, *argc)) {
        for (const auto& [name, make] : FuzzTarget::All()) {
            if (argument == std::string(kOption) + name) g_target = make().release();
        }
    }
    if (!g_target) {
        for (const auto& [name, make] : FuzzTarget::All()) std::cerr << "Try " << kOption << name << '\n';
        std::exit(EXIT_FAILURE);
    }
    Log::SetFile("");
    // Registered last, so that the game goes down before the statics that it needs.
    std::atexit([] { delete g_target; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_target->Feed(TextOf(data, size));
    return 0;
}

// Changing bytes seldom leaves JSON that parses, so every other change is made to a whole number.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(TextOf(data, size));
    if (random() % 2 || !ChangeNumber(text, random) || text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
