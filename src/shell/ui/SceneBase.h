#pragma once

#include "engine/scene/Component.h"

/// The root of a scene, which UIManager tells what no popup is there to hear. Each subclass declares `SceneName`, the
/// template that holds it.
class SceneBase : public Component {
    COMPONENT(SceneBase, Component)

protected:
    /// Registers the four hooks below; an override calls it.
    void OnActivate() override;

    /// The fade into this scene has ended.
    virtual void OnLoadedComplete() {}
    virtual void AndroidBackKey() {}
    /// The last popup has closed.
    virtual void OnFocus() {}
    /// A popup opens over the bare scene.
    virtual void OnDefocus() {}
};
