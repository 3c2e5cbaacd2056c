#pragma once

#include "data/enums/BoardEnums.h"

// A gate is a pair of buffs: a ball that meets the entry goes on from the exit. Each exit follows its entry in the
// list.

/// Whether the buff is either end of a gate.
constexpr bool IsGate(BUFF_TYPE type) {
    return type >= BUFF_TYPE::GATE_01_ENTER && type <= BUFF_TYPE::GATE_03_EXIT;
}

/// The end of a gate that balls go into.
constexpr bool IsGateEntry(BUFF_TYPE type) {
    return IsGate(type) && (static_cast<int>(type) - static_cast<int>(BUFF_TYPE::GATE_01_ENTER)) % 2 == 0;
}

/// The entry of the gate that either end belongs to.
constexpr BUFF_TYPE EntryOf(BUFF_TYPE gate) {
    return IsGateEntry(gate) ? gate : BUFF_TYPE(static_cast<int>(gate) - 1);
}

/// The exit of the gate that either end belongs to.
constexpr BUFF_TYPE ExitOf(BUFF_TYPE gate) {
    return BUFF_TYPE(static_cast<int>(EntryOf(gate)) + 1);
}

static_assert(IsGateEntry(BUFF_TYPE::GATE_02_ENTER) && !IsGateEntry(BUFF_TYPE::GATE_02_EXIT));
static_assert(ExitOf(BUFF_TYPE::GATE_03_ENTER) == BUFF_TYPE::GATE_03_EXIT);
static_assert(EntryOf(BUFF_TYPE::GATE_01_EXIT) == BUFF_TYPE::GATE_01_ENTER);
