#if CAROM_DEVELOPER
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

/// For developers: shows that a wait shorter than a frame lasts a whole one, by swinging two nodes at different paces.
class testestss : public Component {
    COMPONENT(testestss, Component)

    static constexpr float kFastSeconds = 0.005f;
    static constexpr float kSlowSeconds = 0.02f;

    void OnActivate() override {
        Start(Swing(m_objFast, kFastSeconds));
        Start(Swing(m_objSlow, kSlowSeconds));
    }

    void OnFrame() override { Log::Info("frame {}: {} s", Time::FrameCount(), Time::Delta()); }

    static Routine Swing(Node* node, float seconds) {
        for (float side = 1;; side = -side) {
            node->SetLocalPosition(Vec2(side, node->LocalPosition().y));
            co_await Seconds(seconds);
        }
    }

    Node* m_objFast = nullptr;
    Node* m_objSlow = nullptr;
};

REGISTER_COMPONENT(testestss, m_objFast, m_objSlow);
#endif
