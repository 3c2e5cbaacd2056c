#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

/// Spreads tasks over the cores. The game is one to a process, so each task gets a process of its own, and one that
/// crashes takes no other with it. A progress bar is shown when standard error is a terminal.
class Workers {
public:
    /// With 0 jobs, as many tasks run at a time as there are cores.
    explicit Workers(int jobs);

    /// What `task` gives for each index below `count`; nothing where it threw, which is told on standard error, or
    /// died.
    template <class Result>
    std::vector<std::optional<Result>> Map(size_t count, const std::function<Result(size_t)>& task) const {
        static_assert(std::is_trivially_copyable_v<Result>);
        std::vector<std::optional<Result>> results(count);
        const auto work = [&](size_t index, void* slot) { new (slot) Result(task(index)); };
        const auto collect = [&](size_t index, const void* slot) {
            results[index] = *static_cast<const Result*>(slot);
        };
        Run(count, sizeof(Result), work, collect);
        return results;
    }

private:
    using UseSlot = std::function<void(size_t index, void* slot)>;

    void Run(size_t count, size_t slotSize, const UseSlot& work, const UseSlot& collect) const;

    size_t m_jobs;
};
