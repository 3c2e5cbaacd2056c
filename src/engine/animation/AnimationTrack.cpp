/*
 * Turns a track's text form into a function that poses one node. The constructor splits the target
 * into node and property, reads the keys as that property's type and stores an attach function.
 * Attach then binds the track to a node, and the poser it returns evaluates the curve and passes
 * the value to the property's setter. One track can be attached to several nodes.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

std::function<void(float)> MakeFader(Node& node) {
    // A canvas group takes precedence over the node's drawables.
    if (CanvasGroup* group = node.Get<CanvasGroup>()) return [group](float alpha) { group->SetAlpha(alpha); };
    const std::vector<Drawable*> found = node.GetAll<Drawable>();
    // The list is fixed when the track is attached, so drawables added later do not fade. Each is
    // tested on every call, as it may have gone since.
    return [drawables = std::vector<Ref<Drawable>>(found.begin(), found.end())](float alpha) {
        for (Drawable* drawable : drawables) {
            if (drawable) drawable->SetFade(alpha);
        }
    };
}

template <class T>
T& Require(Node& node) {
    T* component = node.Get<T>();
    // Thrown when the track is attached, not when it is read, since only then is the node known.
    if (!component) throw ContentError(node.Name() + " has no " + std::string(T::kClassName));
    return *component;
}

}  // namespace

template <class Value, class MakeSetter>
void AnimationTrack::Drive(const Json& keys, MakeSetter makeSetter) {
    Keyframes<Value> curve;
    ReadValue(keys, curve);
    m_duration = curve.Duration();
    m_attach = [curve = std::move(curve), makeSetter](Node& node) -> Poser {
        // The setter is made once for each node, so whatever it looks up or remembers is settled
        // here and not on each pose.
        return [curve, set = makeSetter(node)](float time) { set(curve.Evaluate(time)); };
    };
}

template <class Value, class Set>
void AnimationTrack::DriveNode(const Json& keys, Set set) {
    Drive<Value>(keys, [set](Node& node) { return [set, &node](Value value) { set(node, value); }; });
}

AnimationTrack::AnimationTrack(const std::string& target, const Json& keys) {
    // The last dot splits the target: "a.b.pos" is property "pos" of node "a.b". Without a dot the
    // property is empty and the target is refused below.
    const size_t dot = target.rfind('.');
    m_nodeName = target.substr(0, dot);
    const std::string property = dot == std::string::npos ? "" : target.substr(dot + 1);

    if (property == "pos") {
        DriveNode<Vec2>(keys, [](Node& node, Vec2 position) { node.SetAnchoredPosition(position); });
    } else if (property == "offset") {
        Drive<Vec2>(keys, [](Node& node) {
            // Home is the position at the time of attaching. With home (10, 20), an offset of (0,
            // 5) gives (10, 25), and poses do not add up.
            return [&node, home = node.AnchoredPosition()](Vec2 offset) { node.SetAnchoredPosition(home + offset); };
        });
    } else if (property == "scale") {
        DriveNode<Vec2>(keys, [](Node& node, Vec2 scale) { node.SetScale(Vec3(scale, 1)); });
    } else if (property == "angle") {
        DriveNode<float>(keys, [](Node& node, float degrees) { node.SetAngle(degrees); });
    } else if (property == "size") {
        DriveNode<Vec2>(keys, [](Node& node, Vec2 size) { node.SetSize(size); });
    } else if (property == "active") {
        DriveNode<float>(keys, [](Node& node, float on) { node.SetActive(on >= 0.5f); });
    } else if (property == "alpha") {
        Drive<float>(keys, MakeFader);
    } else if (property == "color") {
        Drive<Color>(keys, [](Node& node) { return std::bind_front(&Drawable::SetColor, &Require<Drawable>(node)); });
    } else if (property == "fill") {
        Drive<float>(keys, [](Node& node) { return std::bind_front(&Image::SetFillAmount, &Require<Image>(node)); });
    } else {
        throw ContentError('"' + target + "\" names no property that can be animated");
    }
}
