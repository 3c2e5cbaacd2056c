/*
 * Follows one touch at a time. A press goes to the nearest active control at or above the node
 * that was hit, which then holds the touch and hears its drags and its release. A scroll view
 * around that control waits, and takes the touch over once it has travelled past the threshold.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace {

int g_dragThreshold = 10;
Ref<PointerTarget> g_holder;
Ref<ScrollView> g_waitingScrollView;
Vec2 g_pressedAt{0};

template <class T>
T* ActiveAtOrAbove(const Node* node) {
    for (; node; node = node->Parent()) {
        if (T* found = node->Get<T>(); found && found->IsActive()) return found;
    }
    return nullptr;
}

template <class T>
T* Under(Vec2 screenPoint) {
    return ActiveAtOrAbove<T>(Canvas::NodeAt(Screen::ToWorld(screenPoint)));
}

PointerTarget* LetGo() {
    // Both references are cleared before the caller runs any callback, so a handler that routes
    // again finds no old holder. An inactive holder is dropped without being told.
    PointerTarget* holder = std::exchange(g_holder, nullptr);
    g_waitingScrollView = nullptr;
    return holder && holder->IsActive() ? holder : nullptr;
}

void GiveTo(PointerTarget* target, const Pointer& pointer) {
    if (PointerTarget* previous = LetGo()) previous->OnCancel();
    // The previous holder is cancelled even when the new target is missing or cannot be used.
    if (!target || !target->IsInteractable()) return;
    g_holder = target;
    target->OnPress(pointer);
}

void Press(const Pointer& pointer) {
    // Looked up before GiveTo, whose OnPress may change what lies under the pointer.
    const Ref<ScrollView> scrollView = Under<ScrollView>(pointer.screen);
    GiveTo(Under<PointerTarget>(pointer.screen), pointer);
    g_pressedAt = pointer.screen;
    // Set after GiveTo, since LetGo clears it. A view that already holds the touch, or has nowhere
    // to scroll, does not wait.
    if (scrollView && scrollView.Get() != g_holder.Get() && scrollView->Range() > 0) g_waitingScrollView = scrollView;
}

void Move(const Pointer& pointer) {
    if (g_waitingScrollView && Length(pointer.screen - g_pressedAt) > g_dragThreshold) {
        // Cancels the button and presses the view at the present point, so the content does not
        // jump by the distance already travelled.
        GiveTo(g_waitingScrollView, pointer);
    } else if (g_holder && g_holder->IsActive()) {
        g_holder->OnDrag(pointer);
    }
}

}  // namespace

void PointerRouter::Route(const Input::Touch& touch) {
    const Pointer pointer{touch.position, Screen::ToWorld(touch.position)};
    switch (touch.kind) {
        case Input::Touch::Kind::Press: return Press(pointer);
        case Input::Touch::Kind::Move: return Move(pointer);
        case Input::Touch::Kind::Cancel: return GiveTo(nullptr, pointer);
        case Input::Touch::Kind::Release:
            // The release counts as still over only if a press at this point would reach the same
            // control.
            if (PointerTarget* holder = LetGo()) holder->OnRelease(pointer, TargetAt(pointer.screen) == holder);
            return;
        case Input::Touch::Kind::Wheel:
            if (ScrollView* view = Under<ScrollView>(pointer.screen)) view->OnWheel(touch.wheel);
            return;
    }
}

PointerTarget* PointerRouter::TargetAt(Vec2 screenPoint) {
    return Under<PointerTarget>(screenPoint);
}

void PointerRouter::SetDragThreshold(int pixels) {
    g_dragThreshold = pixels;
}
