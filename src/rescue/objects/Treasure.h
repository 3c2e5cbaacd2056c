#pragma once

#include <vector>

#include "rescue/objects/HingeObject.h"

class BoxCollider;
class Rigidbody;
class Sprite;
class SpriteRenderer;
struct Contact;

/// The chest that the spy is after. Lava, a turret's shot or a blast spoils it; nothing can touch it while it hangs.
class Treasure : public HingeObject {
    COMPONENT(Treasure, HingeObject)
public:
    void SetData(Rope* rope, float distance, Action actionFailed);
    void CutRope() override { EnableColliders(true); }
    /// An inactive treasure is still there, but grey.
    void SetActive(bool isActive);

private:
    void OnActivate() override;
    void OnTrigger(const Contact& contact);
    void EnableColliders(bool isEnabled);
    void SetOpen(bool isOpen);

    Rigidbody* m_rigidbody = nullptr;
    std::vector<BoxCollider*> m_arrayCollider;
    SpriteRenderer* m_spriteRenderer = nullptr;
    const Sprite* m_spriteClose = nullptr;
    const Sprite* m_spriteOpen = nullptr;
    Node* m_objLight = nullptr;
    Action m_actionFailed;
};
