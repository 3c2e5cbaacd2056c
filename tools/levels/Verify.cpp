/*
 * Lets the careful bot try each level in a worker process, then reports the levels that it failed.
 */
#include "levels/Verify.h"

#include <fmt/core.h>

#include "levels/Trial.h"
#include "levels/Workers.h"

bool Verify(const Campaign& campaign, int attempts, const Workers& workers) {
    const std::vector<int> levels = campaign.Levels();
    const auto outcomes = workers.Map<bool>(levels.size(), [&](size_t index) {
        // Stops at the first clear, so easy levels cost one attempt.
        for (int seed = 1; seed <= attempts; ++seed) {
            if (Trial::Run(campaign, levels[index], Aim::Skill::Careful, seed).isCleared) return true;
        }
        return false;
    });

    for (size_t i = 0; i < levels.size(); ++i) {
        if (!outcomes[i]) fmt::print("level {} could not be played\n", levels[i]);
        // An empty outcome, from a worker that threw or died, does not equal false, so each level
        // gets at most one message.
        if (outcomes[i] == false) fmt::print("level {} was not cleared in {} attempts\n", levels[i], attempts);
    }
    const auto cleared = std::ranges::count(outcomes, std::optional(true));
    fmt::print("cleared {} of {}\n", cleared, levels.size());
    return cleared == std::ssize(levels);
}
