/*
 * Checks that a particle with a trail keeps its place in the world: one motionless particle is
 * drawn, its emitter is moved and enlarged, and the picture's first vertex must stay where it was.
 */
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using ParticleTrailTest = EngineTest;

TEST_F(ParticleTrailTest, StaysWhereItWasLeftWhileItsEmitterMovesAndGrows) {
    WriteResource("Comet.json", R"({ "pos": [2, 3], "ParticleSystem":
        { "sprites": ["kit/sparkle"], "trail": true, "burst": 1, "speed": 0, "life": 5 } })");
    Node& comet = *Instantiate("Comet");
    SceneRenderer renderer;
    RunFrames();
    const Vec2 corner = renderer.Render().vertices.at(0).position;

    comet.SetLocalPosition(Vec2(-1, 0));
    comet.SetScale(1.5f);
    RunFrames();
    EXPECT_LT(Length(renderer.Render().vertices.at(0).position - corner), 0.01f);
}

}  // namespace
