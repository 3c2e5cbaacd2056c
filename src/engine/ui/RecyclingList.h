#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

/// A scroll view of any length that keeps only the cells in sight, and reuses those that leave it.
class RecyclingList : public ScrollView {
    COMPONENT(RecyclingList, ScrollView)
public:
    /// What the list asks of its screen.
    struct Delegate {
        std::function<int()> cellCount;
        std::function<float(int index)> cellSize;
        /// Takes a cell with TakeCell, fills it for that index and gives it back.
        std::function<Component*(int index)> cellView;
    };

    void SetDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    /// Asks for everything again.
    void Reload();
    /// Puts the cell at the start of the view, or at `viewShare` of its length; an index out of range goes to that end.
    void JumpTo(int index, float viewShare = 0);

    /// A cell that has left the view, or a new one from the template named like the class.
    template <class T>
    T* TakeCell() {
        Node* spare = TakeSpare();
        return spare ? spare->Get<T>() : Instantiate<T>(&Content());
    }

private:
    void OnLayout() override { ShowCellsInSight(); }
    void ShowCellsInSight();
    void PutAway(Node* cell);
    Node* TakeSpare();

    /// Before the first cell and after the last.
    float m_padding = 0;
    /// How far past the end of the view cells are kept, for those that draw back over their neighbours.
    float m_lookAhead = 0;

    Delegate m_delegate;
    /// Where each cell starts, and where the last one ends.
    std::vector<float> m_edges;
    std::map<int, Ref<Node>> m_shown;
    std::vector<Ref<Node>> m_spares;
};
