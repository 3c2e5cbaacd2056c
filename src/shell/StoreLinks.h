#pragma once

/// The ways from the game to its page in the store.
namespace StoreLinks {

/// Hands the page's short link to the platform's way of sharing.
void Share();
/// Opens the page in this platform's store, where the game can be reviewed.
void OpenPage();

}  // namespace StoreLinks
