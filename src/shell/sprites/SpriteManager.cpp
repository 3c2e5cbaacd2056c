/*
 * Turns game values into sprite paths and looks the sprites up. The getters differ mainly in how
 * they number: some pictures count from 1 and need one added to the value, others use it
 * unchanged. Special cases are sorted out before the path is formatted, and a few kinds have no
 * picture and give null.
 */
#include "shell/sprites/SpriteManager.h"

#include <array>
#include <cctype>

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "util/Reflection.h"

namespace SpriteManager {

namespace {

// Indexed by the value of PLACE_TYPE, so the order here has to follow that enumeration.
constexpr std::array<std::string_view, 10> kPlaceCodes = {"ct", "pt", "sp", "bc", "hb", "ss", "sg", "sh", "js", "fb"};

template <class... Arguments>
const Sprite* Find(fmt::format_string<Arguments...> path, Arguments&&... arguments) {
    // Taking a format_string lets fmt check each path against its arguments at compile time.
    return Sprite::Find(fmt::format(path, std::forward<Arguments>(arguments)...));
}

template <class Enum>
int ValueOf(Enum choice) {
    return static_cast<int>(choice);
}

bool IsEventShape(BRICK_SHAPE shape) {
    // Relies on the event shapes standing next to each other in BRICK_SHAPE; a shape declared
    // between them would count as one.
    return shape >= BRICK_SHAPE::event_1 && shape <= BRICK_SHAPE::event_3;
}

// The shapes that look square share the square's pictures.
int OutlineNumber(BRICK_SHAPE shape) {
    // The shared number 1 is also that of the shape with value 0. Other shapes get their value
    // plus one, so value 4 gives 5.
    return shape == BRICK_SHAPE::open_and_close || IsEventShape(shape) ? 1 : ValueOf(shape) + 1;
}

std::string LowerCaseName(PLACE_TYPE type) {
    std::string name(Util::Reflection::NameOf(type));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

}  // namespace

const Sprite* GetBrick(BRICK_SHAPE shape, BRICK_COLOR_TYPE color) {
    // The shapes with a picture of their own come first, as the last line would give them a
    // coloured brick. There, colour 2 with shape 3 gives "block/brick_3_4".
    if (shape == BRICK_SHAPE::unbreakable) return Find("block/Unbreakable");
    if (shape == BRICK_SHAPE::transparency) return Find("block/Transparancy");
    if (shape == BRICK_SHAPE::bomb) return Find("block/Dynamite");
    if (IsEventShape(shape)) return Find("block/brick{}", ValueOf(shape) - ValueOf(BRICK_SHAPE::event_1) + 1);
    return Find("block/brick_{}_{}", ValueOf(color) + 1, OutlineNumber(shape));
}

const Sprite* GetSplash(BRICK_SHAPE shape) {
    // Callers have to expect null for an unbreakable brick, which has no splash.
    return shape == BRICK_SHAPE::unbreakable ? nullptr : Find("block/SkillEffect{:02}", OutlineNumber(shape));
}

const Sprite* GetShadow(BRICK_SHAPE shape) {
    return shape == BRICK_SHAPE::unbreakable ? nullptr : Find("block/shadow{}", OutlineNumber(shape));
}

const Sprite* GetBuff(BUFF_TYPE type) {
    return Find("buffbrick/buff_{:02}", ValueOf(type) + 1);
}

const Sprite* GetBrickEvent(BRICK_EVENT_TYPE type) {
    // Everything up to bomb_4direction shares picture 01, as does bomb_x, which is named apart
    // because the range does not cover it.
    const bool sharesBombPicture = type <= BRICK_EVENT_TYPE::bomb_4direction || type == BRICK_EVENT_TYPE::bomb_x;
    return Find("eventbrick/event_{:02}", sharesBombPicture ? 1 : ValueOf(type) + 1);
}

const Sprite* GetReadyBuff(BUFF_TYPE type) {
    // Types outside this range fall back to picture 00. The value is used unshifted, unlike in
    // GetBuff: value 4 is "buff_04" here and "buff_05" there.
    const bool hasOwnPicture = type >= BUFF_TYPE::LASER_UPDOWN && type <= BUFF_TYPE::SPLASH_ENERGY;
    return Find("ready/buff_{:02}", hasOwnPicture ? ValueOf(type) : 0);
}

const Sprite* GetReadyEventBrick(BRICK_EVENT_TYPE type) {
    // Also unshifted, so value 9 gives "event_09", where GetBrickEvent would add one.
    return type == BRICK_EVENT_TYPE::NONE ? nullptr : Find("ready/event_{:02}", ValueOf(type));
}

const Sprite* GetItem(ITEM_TYPE type) {
    return GetItem(ValueOf(type));
}

const Sprite* GetItem(int type) {
    // Counts from 0, so type 0 is "item_icon01".
    return Find("item/item_icon{:02}", type + 1);
}

const Sprite* GetCoinIcon(int index) {
    // The index goes in as it is and without padding, so 3 gives "Coins/Coin3"; the ball icons pad
    // it to "ball_03".
    return Find("Coins/Coin{}", index);
}

const Sprite* GetBallIcon(int index) {
    return Find("balls/ball_{:02}", index);
}

const Sprite* GetEventMapBG(int index) {
    return Find("event_background/bg{}", index);
}

const Sprite* GetSpy(int index) {
    return Find("character_thum/spy_{:02}", index + 1);
}

const Sprite* GetPlaceIcon(PLACE_TYPE type, bool isFull) {
    return Find("icon_place/{:02}_{}_{}", ValueOf(type), LowerCaseName(type), isFull ? "full" : "none");
}

const Sprite* GetPlaceItemIcon(PLACE_TYPE type, int index) {
    // The place keeps its value while the item gets one added: place 2 and index 0 give
    // "decoShop/02_sp_01".
    return Find("decoShop/{:02}_{}_{:02}", ValueOf(type), GetPlaceShortString(type), index + 1);
}

const Sprite* GetPlaceItem(PLACE_TYPE type, int index) {
    return GetPlaceItemIcon(type, index);
}

const Sprite* GetBG(PLACE_TYPE type) {
    return Find("bg/{}", LowerCaseName(type));
}

std::string_view GetPlaceShortString(PLACE_TYPE type) {
    const size_t index = static_cast<size_t>(type);
    // A negative value turns into a huge size_t, so this one comparison covers both ends. Outside
    // the table the code is empty.
    return index < kPlaceCodes.size() ? kPlaceCodes[index] : "";
}

int GetBallSize(int size) {
    constexpr int kSmall = 20, kMedium = 22, kLarge = 24;
    // Only 2 and 3 are picked out; any other size, 0 included, gives the small 20.
    return size == 3 ? kLarge : size == 2 ? kMedium : kSmall;
}

}  // namespace SpriteManager
