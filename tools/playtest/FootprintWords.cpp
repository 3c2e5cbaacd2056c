// The words and keys for what the game holds on to: memory, nodes, bodies and textures.
#include <fstream>

#include <fmt/core.h>
#include <malloc.h>

#include "engine/physics/Physics.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Node.h"
#include "playtest/Script.h"

namespace {

constexpr long kKilo = 1024;

/// One of the kernel's figures for this process, which it gives in kilobytes.
std::string MegabytesOf(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure)) return std::to_string(std::stol(line.substr(figure.size())) / kKilo);
    }
    throw PlayFailure("this system does not tell the memory in use");
}

const Word kDraw("draw", [](Play& play, const Arguments& arguments) { play.DrawEvery(arguments.Number(0)); });

const Key kNodes("nodes", [](const std::string&) { return std::to_string(Node::Count()); });
const Key kBodies("bodies", [](const std::string&) { return std::to_string(Physics::BodyCount()); });
const Key kTextures("textures", [](const std::string&) { return std::to_string(Atlas::TextureCount()); });
const Key kMemory("memory", [](const std::string&) { return MegabytesOf("VmRSS:"); });
const Key kPeakMemory("peak-memory", [](const std::string&) { return MegabytesOf("VmHWM:"); });

const Key kHeap("heap", [](const std::string&) {
    const auto heap = mallinfo2();
    return std::to_string((heap.uordblks + heap.hblkhd) / kKilo);
});

}  // namespace
