#pragma once

/// The rules of the game, one namespace for each feature. A rule changes the saved records through the views of `Data`
/// and then raises its event; whoever listens reads the views again.
namespace Controller {

/// Settles what the last run left pending and unlocks what has been earned. Runs whenever the views have been built.
/// The new day is not its business: the lobby checks for that.
void Init();

}  // namespace Controller
