#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "stage/balls/GuidePointData.h"

/// Draws the aim guide: an arrow at its start, dots along it and a marker at each bounce. Its pieces are reused.
class GuideLineDontMove : public Component {
    COMPONENT(GuideLineDontMove, Component)
public:
    void SetPosition(const GuidePoints& arrayPos);

private:
    /// The copies of one template: those on show and those put by.
    struct Pool {
        std::vector<Node*> shown;
        std::vector<Node*> spare;
    };

    void OnCreate() override;
    void Show(Pool& pool, const std::string& piece, Vec3 worldPoint, float scale);
    void HideAll(Pool& pool);

    /// The templates of a dot and of a bounce marker.
    std::string m_objAim;
    std::string m_objBigAim;
    Node* m_objArrow = nullptr;
    float m_gap = 0.5f;

    Node* m_transHide = nullptr;
    Node* m_transShow = nullptr;
    Pool m_poolAim;
    Pool m_poolBigAim;
};
