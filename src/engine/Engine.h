#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

class PhysicsWorld;

/// All that a run takes from outside. The same options and the same input give the same run.
struct EngineOptions {
    std::string profileFolder;
    /// Looked in before the shipped resources.
    std::vector<std::string> extraResourceFolders;
    uint64_t seed = 1;
    /// Where a virtual calendar starts; nothing for the device's.
    std::optional<DateTime> now;
    /// Such as "en_US"; empty for the device's.
    std::string locale;
    IVec2 screenSize{720, 1280};
};

/// Brings the engine's parts up and down, and runs their frames. One exists at a time. It needs neither a window nor
/// a sound device.
class Engine {
public:
    /// The length of a frame when nothing but a virtual clock sets the pace.
    static constexpr double kVirtualFrame = 1.0 / 60;

    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells the game that it is quitting, then destroys it.
    ~Engine();

    /// Input; the fixed steps that are due; OnFrame; routines; animation; layout; freeing what was destroyed.
    void RunFrame(double realSeconds = kVirtualFrame);
    /// OnFixedStep; physics and contacts; the routines that wait for a step.
    static void RunFixedStep();

private:
    std::unique_ptr<PhysicsWorld> m_physics;
};
