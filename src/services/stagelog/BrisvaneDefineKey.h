/*
 * Names the short codes under which events in a level are counted. A code fits the sCode argument
 * of qxStageLogMng::Stage, and its text becomes the counter's name in the upload: "ig5" counted
 * twice is sent as "ig5:2". The codes must therefore differ from one another and contain no ":",
 * ";" or "=", which separate the uploaded data and are not escaped.
 */
#pragma once

#include <string_view>

/// The stage log's event codes, as its server knows them.
namespace BrisvaneDefineKey {

using Code = std::string_view;

// The codes for a first time are counters of their own. Counting one adds nothing to its plain
// counterpart.
inline constexpr Code STAGE_START_FIRST = "start_uq";
inline constexpr Code STAGE_START = "start";
inline constexpr Code STAGE_CLEAR_FIRST = "succ_uq";
inline constexpr Code STAGE_CLEAR = "succ";
inline constexpr Code STAGE_FAIL = "fail";

// Help taken in a level.
inline constexpr Code CONTINUE_COIN = "ig1";
inline constexpr Code CONTINUE_AD = "ig2";
inline constexpr Code ADD_BALL_POPUP_READY = "ig3";
inline constexpr Code ITEM_REDUCE_HP = "ig4";
inline constexpr Code ITEM_ADD_BALL = "ig5";
inline constexpr Code ITEM_REMOVE_LINE = "ig6";
inline constexpr Code ITEM_GUARDIAN = "ig7";
inline constexpr Code SPLASH = "ig8";

// Rewarded advertisements, by what they paid for.
inline constexpr Code AD_SPLACH = "lb1";
inline constexpr Code AD_WING_CASH = "lb2";
inline constexpr Code AD_CONTINUE = "lb3";
// The three daily free codes are counted apart, so their sum has to be made by whoever reads the
// data.
inline constexpr Code AD_DAILYFREE_01 = "lb4";
inline constexpr Code AD_DAILYFREE_02 = "lb5";
inline constexpr Code AD_DAILYFREE_03 = "lb6";
inline constexpr Code AD_BUY_REDUCE_HP = "lb7";
inline constexpr Code AD_BUY_ADD_BALL = "lb8";
inline constexpr Code AD_BUY_REMOVE_LINE = "lb9";
inline constexpr Code AD_BUY_GUARDIAN_BRICK = "lb10";
inline constexpr Code AD_MYSTERY = "lb11";
inline constexpr Code AD_PARADE = "lb12";
inline constexpr Code AD_PASS_CASH = "lb13";
inline constexpr Code AD_PASS_COIN = "lb14";
inline constexpr Code AD_READY_ADD_BALL = "lb15";
inline constexpr Code AD_SHOP_COIN = "lb16";
inline constexpr Code AD_AFTER_SHOP_COIN = "lb17";
inline constexpr Code AD_ROULETTE = "lb18";
inline constexpr Code AD_SPY_CARD_OPEN = "lb19";
inline constexpr Code AD_DOUBLE_REWARD = "lb20";

}  // namespace BrisvaneDefineKey
