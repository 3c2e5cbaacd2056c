#pragma once

#include <map>
#include <string_view>

#include "engine/scene/Component.h"

class Button;
class Image;
class Sprite;
class Text;

/// Whether a binding plays the button sound before it acts.
enum class Click { WithSound, Silent };

/// The base of every popup and widget: the few things that nearly all of them do.
///
/// Each `function` is a member function or a lambda. What is bound or followed lasts until the widget is deactivated,
/// so it is asked for on every activation and never taken back by hand.
class UIWidget : public Component {
    COMPONENT(UIWidget, Component)

protected:
    /// Makes the button run `function`, in place of whatever this widget bound to it before.
    template <class Function>
    void Bind(Button* button, Function function, Click click = Click::WithSound) {
        BindAction(ClickOf(button), Callback(function), click);
    }

    /// Runs `function` now, and again whenever `event` is raised.
    template <class Function>
    void Follow(Event<>& event, Function function) {
        Listen(event, function);
        Callback(function)();
    }

    /// Runs `function` now, and again whenever the language changes.
    template <class Function>
    void FollowLanguage(Function function) {
        Follow(LanguageChange(), function);
    }

    /// Shows `alert` whenever the flag is set; `change` tells when to look.
    void FollowAlert(Event<>& change, const bool& enableAlert, Node* alert);

    /// Shows `objNoAds` whenever no rewarded advertisement is ready.
    void FollowRewardState(Node* objNoAds);

    /// RewardedOffer::Show, for a reward that is this widget's to give.
    template <class Function>
    bool OfferReward(Function onRewarded) {
        return ShowOffer({}, Callback(onRewarded));
    }

    /// The same, and RewardedOffer::Record just before the reward.
    template <class Function>
    bool OfferReward(std::string_view stageLogCode, Function onRewarded) {
        return ShowOffer(stageLogCode, Callback(onRewarded));
    }

    void BindAction(Event<>& trigger, Action action, Click click);
    void UnbindAll() { m_bindings.clear(); }

    void OnDeactivate() override { UnbindAll(); }

private:
    static Event<>& ClickOf(Button* button);
    static Event<>& LanguageChange();
    static bool ShowOffer(std::string_view stageLogCode, Action onRewarded);

    std::map<const Event<>*, Subscription> m_bindings;
};
