#pragma once

#include <string_view>

#include "data/enums/BoardEnums.h"
#include "data/enums/ItemEnums.h"
#include "data/enums/ProgressEnums.h"

class Sprite;

/// Finds the sprites that the game picks by a value. Each look-up gives nothing when there is no such sprite.
namespace SpriteManager {

const Sprite* GetBrick(BRICK_SHAPE shape, BRICK_COLOR_TYPE color);
const Sprite* GetSplash(BRICK_SHAPE shape);
const Sprite* GetShadow(BRICK_SHAPE shape);
const Sprite* GetBuff(BUFF_TYPE type);
const Sprite* GetBrickEvent(BRICK_EVENT_TYPE type);

/// The ready screen's pictures of what a level holds.
const Sprite* GetReadyBuff(BUFF_TYPE type);
const Sprite* GetReadyEventBrick(BRICK_EVENT_TYPE type);

const Sprite* GetItem(ITEM_TYPE type);
const Sprite* GetItem(int type);
const Sprite* GetCoinIcon(int index);
const Sprite* GetBallIcon(int index);
const Sprite* GetEventMapBG(int index);
const Sprite* GetSpy(int index);

const Sprite* GetPlaceIcon(PLACE_TYPE type, bool isFull);
const Sprite* GetPlaceItemIcon(PLACE_TYPE type, int index);
const Sprite* GetPlaceItem(PLACE_TYPE type, int index);
const Sprite* GetBG(PLACE_TYPE type);
/// The two letters in the names of a place's decorations; empty for no place.
std::string_view GetPlaceShortString(PLACE_TYPE type);

/// In design pixels.
int GetBallSize(int size);

}  // namespace SpriteManager
