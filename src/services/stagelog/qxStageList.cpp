/*
 * Keeps counters in two nested lists, by stage key and then by code, and writes them out as text
 * in the order of first use.
 */
#include "services/stagelog/qxStageList.h"

namespace {

// Searches from the front, since the map is a plain vector. A new name starts with an empty value,
// which is 0 for a counter. The reference holds until the next insertion, which may move the
// elements.
template <class T>
T& FindOrAdd(InsertionOrderMap<T>& map, std::string_view name) {
    for (auto& [key, value] : map) {
        if (key == name) return value;
    }
    return map.emplace_back(name, T()).second;
}

}  // namespace

void qxStage::Add(std::string_view sField, int nCnt) {
    FindOrAdd(m_dicFields, sField) += nCnt;
}

std::string qxStage::ToData() const {
    std::string text;
    // A count below 2 is written as the bare code: one "start" gives "start;", two "ig5" give
    // "ig5:2;".
    for (const auto& [code, count] : m_dicFields) text += code + (count >= 2 ? ':' + std::to_string(count) : "") + ';';
    return text;
}

void qxStageList::Add(std::string_view sKey, std::string_view sField, int nCnt) {
    FindOrAdd(m_dicStages, sKey).Add(sField, nCnt);
}

std::string qxStageList::ToData() const {
    std::string text;
    for (const auto& [key, stage] : m_dicStages) text += key + '=' + stage.ToData() + '\n';
    return text;
}
