#pragma once

#include "shell/ui/UIManager.h"

/// The advertisement between one scene and the next.
namespace Interstitial {

/// A change of scene that stays black while an interstitial shows. One shows if it is loaded and `isDue`, which is
/// asked only then, agrees.
SceneChange WhileDark(std::function<bool()> isDue = {});

}  // namespace Interstitial
