#pragma once

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "support/GameDataTest.h"

/// A test of the views of bricks and buffs, on an empty board of the standard size with no manager.
class TileViewTest : public GameDataTest {
protected:
    TileViewTest() {
        Data::Ingame::Reset();
        Data::Ingame::mapX = 11;
        Data::Ingame::mapY = Board::RowsFor(11);
        Data::Ingame::m_arrayTiles = TileGrid(Data::Ingame::mapX, Data::Ingame::mapY);
        WriteResource("TestBall.json", R"({ "layer": "ball", "Rigidbody": { "gravityScale": 0, "fixedRotation": true },
                                            "CircleCollider": { "radius": 0.1, "friction": 0, "bounciness": 1 } })");
    }

    /// Sends a ball one unit a tenth of a second, and waits until it has gone that far.
    Node& Throw(Vec2 from, Vec2 direction, Node* ball = nullptr) {
        if (!ball) ball = Instantiate("TestBall");
        ball->SetWorldPosition(from);
        ball->Get<Rigidbody>()->SetVelocity(direction * 10.f);
        RunSeconds(0.1);
        return *ball;
    }

    static Node& Part(const Component& view, std::string_view name) { return *view.GetNode().Find(name); }
    static bool Shows(const Component& view, std::string_view name) { return Part(view, name).IsActive(); }
    static testing::AssertionResult IsNear(Vec2 actual, Vec2 expected) {
        if (Length(actual - expected) < 1e-3f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
    }

    Node& m_board = Node::Create("board");
};
