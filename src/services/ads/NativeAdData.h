/*
 * Carries the content of one native advertisement to its view, either as an empty placeholder or
 * as a filled, time-stamped record.
 */
#pragma once

#include <string>

#include "engine/core/Time.h"

class Sprite;

/// The pictures and words of one native advertisement.
struct NativeAdData {
    // Leaves the time at 0, the pictures null and the words empty, even when `enable` is true.
    explicit NativeAdData(bool enable = false) : isEnable(enable) {}
    NativeAdData(const Sprite* icon, const Sprite* main, const Sprite* adChoice, std::string headline, std::string body,
                 std::string action)
        : isEnable(true),
          getTime(Time::RealNow()),
          textureIcon(icon),
          textureMain(main),
          textureADChoice(adChoice),
          strHeadline(std::move(headline)),
          strBody(std::move(body)),
          strAction(std::move(action)) {}

    bool isEnable;
    /// The real time at which it arrived.
    double getTime = 0;
    // Plain pointers that are not deleted here: copies of the record share the pictures, which
    // must outlive them. The icon and the main picture may be null.
    const Sprite* textureIcon = nullptr;
    const Sprite* textureMain = nullptr;
    const Sprite* textureADChoice = nullptr;
    std::string strHeadline;
    std::string strBody;
    std::string strAction;
};
