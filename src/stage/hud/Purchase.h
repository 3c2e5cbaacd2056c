#pragma once

/// Spending coins in a level. A player who has too few is shown the coin shop.
namespace Purchase {

[[nodiscard]] bool Affords(int price);
/// Takes the price if the player affords it.
[[nodiscard]] bool Pay(int price);

}  // namespace Purchase
