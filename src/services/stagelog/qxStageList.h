#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Values by name, in the order the names were first used.
template <class T>
using InsertionOrderMap = std::vector<std::pair<std::string, T>>;

/// The counters of one level.
class qxStage {
public:
    void Add(std::string_view sField, int nCnt);
    /// Such as "start;ig5:2;fail;".
    std::string ToData() const;

private:
    InsertionOrderMap<int> m_dicFields;
};

/// The counters of all levels since the last upload.
class qxStageList {
public:
    void Add(std::string_view sKey, std::string_view sField, int nCnt);
    /// A line for each key, such as "default~12=start;fail;".
    std::string ToData() const;
    bool IsLog() const { return !m_dicStages.empty(); }
    void Clear() { m_dicStages.clear(); }

private:
    InsertionOrderMap<qxStage> m_dicStages;
};
