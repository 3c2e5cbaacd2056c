#pragma once

class Sprite;
class SpriteRenderer;

/// How the player's balls are drawn just now: in the selected skin or, in splash mode, as splash balls.
struct BallLook {
    static BallLook Current(const Sprite* splashSprite);

    void Dress(SpriteRenderer& renderer) const;

    const Sprite* sprite = nullptr;
    /// The width of the picture, in the board's units. A splash ball's includes its glow.
    float size = 0;
    /// The skin's radius in the board's units, which splash mode does not change.
    float radius = 0;
};
