#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/board/BaseBrickData.h"
#include "data/board/GameBuffData.h"
#include "data/board/TableMap.h"
#include "data/board/TileGrid.h"
#include "data/enums/GameState.h"
#include "data/views/FreeItemData.h"

/// The level in play. It stays as it is after the level has ended, until the next one is prepared.
namespace Data::Ingame {

/// The coins that each continue costs, by `continueGemCount`. There is no sixth.
inline constexpr std::array arrayContinueGem{200, 300, 400, 500, 1000};

inline int level = 0;
/// Written only by Controller::Ingame::ChangeState.
inline GAME_STATE m_state = GAME_STATE::NONE;

/// The laser buffs that this volley has made.
inline std::vector<std::shared_ptr<GameBuffData>> m_listAddtiveLaserBuff;
/// Every brick still to be broken, on the board or in a queue.
inline std::vector<std::shared_ptr<BaseBrickData>> m_listMissionBrick;
/// What this volley has removed, for the undo.
inline std::vector<std::shared_ptr<GameTileData>> m_listPrevRemoveTiles;
/// For each column, the tiles that enter the board from the top.
inline std::vector<GameLineTileData> m_arrayLineTiles;
/// The visible board.
inline TileGrid m_arrayTiles;
inline int round = 0;

/// Where the random-direction buffs aim just now, in degrees.
inline float random90 = 0;
inline float random360 = 0;

inline int addBallWithBuff = 0;
inline bool enableAddBallWithItem = false;
inline bool enableAddBallWithAds = false;
/// The long aim guide.
inline bool enableGoldenAim = false;

inline int score = 0;
/// Reaching this score earns two stars, and beating the next three.
inline int secondStarScore = 0;
inline int maxStarScore = 0;
/// The bricks that this volley has broken.
inline int brickCombo = 0;
/// Coins from gem bricks: those still flying to the counter, and those of this round, which an undo takes back.
inline int gemCount = 0;
inline int roundGem = 0;

inline int splashEnergyCount = 0;
/// This volley's balls splash.
inline bool enableSplash = false;
inline bool enableGuardBrick = false;

inline MISSION_TYPE mission = MISSION_TYPE::BRICK;
/// The board's columns and rows.
inline int mapX = 0;
inline int mapY = 0;
/// The level had never been cleared when it was prepared.
inline bool isFirstClearMap = false;
inline bool isEnableContinueAds = false;
inline int continueGemCount = 0;
/// Its `t` is NONE when the level has no rescue map.
inline TableEventMapInfo eventMapInfo;
inline std::optional<FreeItemInfo> freeItemInfo;

bool IsSplashCharged();
/// Whether the level gives that booster away just now.
bool IsFreeItem(ITEM_TYPE type);

/// Makes it as if no level had ever been played.
void Reset();

}  // namespace Data::Ingame
