#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Random.h"

template <class T>
const T& Pick(const std::vector<T>& choices, RandomGenerator& random) {
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// Unlike std::shuffle, gives the same order with every standard library.
template <class T>
void Shuffle(std::vector<T>& items, RandomGenerator& random) {
    for (int i = static_cast<int>(items.size()); i > 1; --i) std::swap(items[i - 1], items[random.Range(0, i)]);
}

/// Deals things in turn, so that all are used and each comes back as late as it can.
template <class T>
class Deck {
public:
    /// The things must outlive the deck.
    Deck(const std::vector<T>& things, RandomGenerator& random) {
        for (const T& thing : things) m_cards.push_back(&thing);
        Shuffle(m_cards, random);
    }

    /// The first card that `accepts` takes, which goes to the bottom. Null when it takes none.
    template <class Accepts>
    const T* Draw(Accepts accepts) {
        for (auto card = m_cards.begin(); card != m_cards.end(); ++card) {
            if (!accepts(**card)) continue;
            std::rotate(card, card + 1, m_cards.end());
            return m_cards.back();
        }
        return nullptr;
    }

private:
    std::vector<const T*> m_cards;
};
