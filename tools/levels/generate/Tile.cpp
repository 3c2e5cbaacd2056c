/*
 * Answers questions about a single tile and makes changed copies of it, leaving the original
 * alone. A tile is built up by calling With for one word after another, so a later word can
 * overrule an earlier one.
 */
#include "levels/generate/Tile.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "util/Reflection.h"

using Util::Reflection::EnumNamed;

bool Tile::IsPlain() const {
    // Colour, toughness, rotation and the rounded mark do not matter here.
    return isBrick && shape == BRICK_SHAPE::square && event == BRICK_EVENT_TYPE::NONE && !isBig;
}

bool Tile::IsAnchored() const {
    return shape == BRICK_SHAPE::unbreakable || shape == BRICK_SHAPE::tele || event == BRICK_EVENT_TYPE::fix;
}

Tile Tile::With(std::string_view word) const {
    // A buff starts from a new tile and drops all that earlier words said. The brick words below
    // clear the buff in turn, so a tile made here is never both.
    if (const auto named = EnumNamed<BUFF_TYPE>(word)) return {.buff = *named};

    Tile tile = *this;
    tile.isBrick = true;
    tile.buff = BUFF_TYPE::NONE;
    if (word == "dynamite") {
        tile.shape = BRICK_SHAPE::bomb;
        tile.isBig = true;
    } else if (word == "big") {
        tile.isBig = true;
    } else if (word == "rounded") {
        tile.isRounded = true;
    } else if (const auto newEvent = EnumNamed<BRICK_EVENT_TYPE>(word)) {
        tile.event = *newEvent;
    } else if (const auto newShape = EnumNamed<BRICK_SHAPE>(word)) {
        tile.shape = *newShape;
    } else if (const auto newColor = EnumNamed<BRICK_COLOR_TYPE>(word)) {
        tile.color = *newColor;
    } else if (const auto newRotation = EnumNamed<BRICK_ROTATION_TYPE>(word)) {
        // A number is tried last and has to fill the whole word: "80" is a toughness, "80x"
        // throws.
        tile.rotation = *newRotation;
    } else if (std::from_chars(word.begin(), word.end(), tile.toughness).ptr != word.end()) {
        throw std::runtime_error('"' + std::string(word) + "\" says nothing about a tile");
    }
    return tile;
}

Tile Tile::Mirrored() const {
    Tile tile = *this;
    // With a sum of 5, rotations 0 and 1 change places, and so do 2 and 3. The sums are at least
    // 3, the highest rotation, so the remainder is not negative.
    const auto reflect = [&](int sum) { tile.rotation = BRICK_ROTATION_TYPE((sum - static_cast<int>(rotation)) % 4); };
    // The quarter turns of a shape and of its mirror image always add up to the same.
    if (shape == BRICK_SHAPE::triangle) reflect(5);
    if (shape == BRICK_SHAPE::regular_triangle) reflect(4);
    if (shape == BRICK_SHAPE::tele) reflect(3);
    if (event == BRICK_EVENT_TYPE::saw_left) tile.event = BRICK_EVENT_TYPE::saw_right;
    // Both tests read the event of the original, so this one does not undo the swap above.
    if (event == BRICK_EVENT_TYPE::saw_right) tile.event = BRICK_EVENT_TYPE::saw_left;
    return tile;
}
