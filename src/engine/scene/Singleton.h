#pragma once

#include <type_traits>

#include "engine/scene/Scenes.h"

/// Gives a plain object the lifetime of a node.
template <class T>
struct ObjectHolder : Component {
    T object{};
};

/// The one T of this run, made on first use. It lives on a node kept across scenes, so every Engine starts afresh.
/// A component that a scene has already placed is adopted.
template <class T>
T& Singleton() {
    if constexpr (std::is_base_of_v<Component, T>) {
        static Ref<T> instance;
        if (!instance) {
            T* placed = Scenes::Find<T>();
            const bool isUsable = placed && !placed->IsDestroyed();
            Node& node = isUsable ? placed->GetNode() : Node::Create("Singleton");
            node.KeepAcrossScenes();
            instance = isUsable ? placed : &node.Add<T>();
            if (!isUsable) node.SetName(std::string(instance->ClassName()));
        }
        return *instance;
    } else {
        return Singleton<ObjectHolder<T>>().object;
    }
}
