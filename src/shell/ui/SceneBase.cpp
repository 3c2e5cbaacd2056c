/*
 * Hands UIManager four of the scene's methods on activation, so an override that skips the base
 * leaves its scene without them.
 */
#include "shell/ui/SceneBase.h"

#include "engine/scene/Fields.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(SceneBase);

void SceneBase::OnActivate() {
    UIManager::Instance().SetActionOpenSceneComplete(Callback(&SceneBase::OnLoadedComplete),
                                                     Callback(&SceneBase::AndroidBackKey),
                                                     Callback(&SceneBase::OnFocus), Callback(&SceneBase::OnDefocus));
}
