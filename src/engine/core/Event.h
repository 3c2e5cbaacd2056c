#pragma once

#include <functional>
#include <memory>
#include <vector>

/// One handler's place in an event. The handler leaves when this is destroyed or reset; either may outlive the other.
class [[nodiscard]] Subscription {
public:
    struct Slot {
        bool isLive = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Slot> slot) : m_slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        m_slot = std::move(other.m_slot);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto slot = m_slot.lock()) slot->isLive = false;
        m_slot.reset();
    }

private:
    std::weak_ptr<Slot> m_slot;
};

/// Tells its subscribers, in the order they subscribed, that something has happened.
///
/// Handlers may subscribe, leave, raise the event again or destroy it. One that leaves is not called again, not even
/// by the raise under way; one that joins is first called by the next raise.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->isLive; });
        m_slots.push_back(std::make_shared<HandlerSlot>(std::move(handler)));
        return Subscription(m_slots.back());
    }

    void Raise(Arguments... arguments) const {
        // Contacts are raised by the hundred, mostly to one handler, and that takes no copy of the list.
        if (m_slots.size() == 1) {
            if (const auto only = m_slots.front(); only->isLive) only->handler(arguments...);
            return;
        }
        const auto slots = m_slots;
        for (const auto& slot : slots) {
            if (slot->isLive) slot->handler(arguments...);
        }
    }

    bool HasSubscribers() const {
        for (const auto& slot : m_slots) {
            if (slot->isLive) return true;
        }
        return false;
    }

private:
    struct HandlerSlot : Subscription::Slot {
        explicit HandlerSlot(Handler function) : handler(std::move(function)) {}
        Handler handler;
    };

    std::vector<std::shared_ptr<HandlerSlot>> m_slots;
};
