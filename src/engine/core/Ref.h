#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// Something that a `Ref` can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    bool IsDestroyed() const { return !m_pulse->isAlive; }

protected:
    Referable() : m_pulse(new Pulse) {}
    ~Referable() {
        MarkDestroyed();
        Release(m_pulse);
    }

    /// Makes every `Ref` to this read as empty from now on.
    void MarkDestroyed() { m_pulse->isAlive = false; }

private:
    template <class T>
    friend class Ref;

    // Outlives its object for as long as a Ref may ask. Everything runs on one thread, so the count is plain.
    struct Pulse {
        int holders = 1;
        bool isAlive = true;
    };
    static void Release(Pulse* pulse);

    Pulse* m_pulse;
};

/// A pointer that does not own its target and reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Referable*>(target)->m_pulse : nullptr) {}
    Ref(const Ref& other) : Ref(other.m_target, other.m_pulse) {}
    Ref(Ref&& other) noexcept
        : m_target(std::exchange(other.m_target, nullptr)), m_pulse(std::exchange(other.m_pulse, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_target, other.m_target);
        std::swap(m_pulse, other.m_pulse);
        return *this;
    }
    ~Ref() {
        if (m_pulse) Referable::Release(m_pulse);
    }

    T* Get() const { return m_pulse && m_pulse->isAlive ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    Ref(T* target, Referable::Pulse* pulse) : m_target(target), m_pulse(pulse) {
        if (m_pulse) ++m_pulse->holders;
    }

    T* m_target = nullptr;
    Referable::Pulse* m_pulse = nullptr;
};
