#pragma once

// The kinds of each advertisement format, and the states they go through. The game uses only NORMAL.

enum class BANNER_TYPE { NORMAL, MAX };
enum class BANNER_STATE { NONE, LOADING, LOAD_SUCCESS, LOAD_FAIL };

enum class INTERSTITIAL_TYPE { NORMAL, MAX };
enum class INTERSTITIAL_STATE { NONE, LOADING, LOAD_SUCCESS, LOAD_FAIL, PLAYING };

enum class REWARD_AD_TYPE { NORMAL, MAX };
enum class REWARD_AD_STATE { NONE, LOADING, LOAD_SUCCESS, LOAD_FAIL, PLAYING };

enum class NATIVE_TYPE { NORMAL, MAX };
enum class NATIVE_STATE { NONE, LOADING, LOAD_SUCCESS, LOAD_FAIL, LOAD_COMPLETE };
