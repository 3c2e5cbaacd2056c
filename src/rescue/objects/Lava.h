#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Rigidbody;
struct Contact;

/// One drop of lava. Water cools it to harmless stone, and so does stone.
class Lava : public Component {
    COMPONENT(Lava, Component)
public:
    void SetData() { SetLava(true); }
    void SetLava(bool isLava);
    bool IsLava() const { return m_isLava; }

private:
    void OnActivate() override;
    void OnTrigger(const Contact& contact);

    Rigidbody* m_rigidbody = nullptr;
    Node* m_objLava = nullptr;
    Node* m_objStone = nullptr;
    /// The nodes whose tags say which of the two it is.
    std::vector<Node*> m_arrayAllObject;
    bool m_isLava = false;
};
