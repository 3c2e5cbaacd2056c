#pragma once

/// What the game reads: for each row of a design table, a view that joins it with its saved record. Each feature has a
/// namespace in here, declared beside its views, whose `LoadData` builds them. Only `Controller` changes the records.
///
/// A view keeps its address for the whole run, so a screen may hold a plain pointer to one. A look-up gives the first
/// match, or nothing.
namespace Data {

/// Builds every view, after the tables and the saved records have been loaded, and starts all unsaved state afresh.
void LoadData();
/// Builds every view on records that have been replaced. Alerts, counters and the level in play stay as they are.
void RebuildViews();

}  // namespace Data
