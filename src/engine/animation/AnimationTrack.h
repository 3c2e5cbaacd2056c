#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"

class Node;

/// Keys for one property of one node, written `"node.property": keys`; `".property"` is the animator's own node.
class AnimationTrack {
public:
    /// Gives the property the value that it has at a time.
    using Poser = std::function<void(float time)>;

    /// Throws a ContentError.
    AnimationTrack(const std::string& target, const Json& keys);

    float Duration() const { return m_duration; }
    const std::string& NodeName() const { return m_nodeName; }
    /// The poser for that node, which must outlive it.
    Poser Attach(Node& node) const { return m_attach(node); }

private:
    /// `makeSetter(node)` gives the function that takes the property's values.
    template <class Value, class MakeSetter>
    void Drive(const Json& keys, MakeSetter makeSetter);
    template <class Value, class Set>
    void DriveNode(const Json& keys, Set set);

    std::string m_nodeName;
    float m_duration = 0;
    std::function<Poser(Node&)> m_attach;
};
