/*
 * Sets up the engine's shared parts for a run, drives them frame by frame and takes them down
 * again. Most of these parts are global, so the constructor resets each one to keep an earlier run
 * from leaking into this one. The order of calls in RunFrame and RunFixedStep decides what game
 * code sees within a frame.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Task.h"
#include "engine/text/Font.h"

using Phase = Component::Phase;

Engine::Engine(const EngineOptions& options) {
    Application::Reset(options.profileFolder, options.locale);
    Device::ForgetRequests();
    Log::SetFile(options.profileFolder + "/carom.log");

    std::vector<std::string> folders = options.extraResourceFolders;
    folders.push_back(Folders::ShippedResources());
    Resources::SetFolders(std::move(folders));

    Time::Loop::Reset();
    Calendar::SetVirtualNow(options.now);
    Random::Seed(options.seed);
    m_physics = std::make_unique<PhysicsWorld>();
    Screen::SetWindowSize(options.screenSize);
    Input::Reset();
    Atlas::Clear();
    Font::SetLanguage("en");
}

Engine::~Engine() {
    Application::Quit();
    // Raised while the scenes still exist, so that handlers can reach their nodes.
    Application::m_eventQuit.Raise();

    Scenes::Clear();
    Task::StopAll();
    // The physics world is a member and goes after this body, so it is still there while nodes are
    // freed.
    Node::FreeDestroyed();
    Audio::Close();

    Prefs::Close();
    Http::Shutdown();
    Log::SetFile("");
}

void Engine::RunFrame(double realSeconds) {
    Time::Loop::BeginFrame(realSeconds, Application::IsInBackground());
    Input::BeginFrame();
    Http::Poll();

    while (Time::Loop::NextFixedStep()) RunFixedStep();

    // This phase also runs ahead of each fixed step, because a frame may have several steps or
    // none.
    Component::RunPhase(Phase::FirstFrame);
    Component::RunPhase(Phase::Frame);
    Task::ResumeThoseDueThisFrame();
    Component::RunPhase(Phase::Animate);
    Component::RunPhase(Phase::Layout);
    Node::FreeDestroyed();
}

void Engine::RunFixedStep() {
    Component::RunPhase(Phase::FirstFrame);
    Component::RunPhase(Phase::FixedStep);
    PhysicsWorld::Get().Step();
    Task::ResumeThoseWaitingForAStep();
}
