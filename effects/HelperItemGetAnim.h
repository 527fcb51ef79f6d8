// Helper's reward flights: each message of the fly-icon queue runs ItemGetAnim on its
// request, which blocks input and starts the flight of the item's type. Up to ten icons
// leave a start point, fly along a curved path to the item's counter and announce their
// share of the amount as each one lands ("ItemGetAnimFinish"(type, share)), so that the
// counters count up in step with the arrivals. Every flight started from the queue
// finishes its own message exactly once; one that cannot run (nothing to carry, a missing
// curve set, a prop flight outside a deal) finishes it at once, so the queue and the
// touch mask never stay blocked.
//
// Also here: the score-event point flight (a message of the queue), the reward-stage
// flight of the score bar (started directly, with a callback), and the icon bursts of
// small rewards credited on the spot (FlyItemIcon).
//
// The counters and anchors live in the panels of later floors; they plug themselves in
// through flightHooks. An empty hook is skipped (a missing anchor is the origin).
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemGetAnimInfo.h"
#include "effects/HelperFlyIcon.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace Helper {

// The shares of an amount carried by `n` icons: every icon carries value / n and the last
// one the rest, so the shares add up to `value`. Empty when n is 0.
std::vector<int> SplitShares(int value, int n);
// The number of icons of a coin burst: the price up to 10; above, 10 + ceil((price - 10) / 5),
// at most 20. A fish-food burst shows one icon per unit.
int BurstIconCount(ItemType itemType, int price);

struct FlightHooks {
    // The home bar's key image (keys, decorations and tanks fly there).
    engine::Seam<std::optional<engine::Vector3>()> homeKeyPos{"FlightHooks.homeKeyPos"};
    // The game screen's prop flight; it calls FinishFlyIconAction(name, ticket) when it ends.
    engine::Seam<void(const ItemGetAnimInfo&, FlyIconTicket)> gamePropFlyAnim{"FlightHooks.gamePropFlyAnim"};
    // The score event on the home overlay: the point slot, the reward slot, whether points
    // count double now, filling the reward-stage icon, the score bar's reward effect.
    engine::Seam<std::optional<engine::Vector3>()> scoreMadnessPointPos{"FlightHooks.scoreMadnessPointPos"};
    engine::Seam<std::optional<engine::Vector3>()> scoreMadnessRewardPos{"FlightHooks.scoreMadnessRewardPos"};
    engine::Seam<bool()> isCurrentScoreDouble{"FlightHooks.isCurrentScoreDouble"};
    engine::Seam<void(engine::GameObject* icon)> fillRewardFlyIcon{"FlightHooks.fillRewardFlyIcon"};
    engine::Seam<void()> playScoreRewardEffect{"FlightHooks.playScoreRewardEffect"};
    // Coin counters: the game screen's (in a deal, shop closed) and the home bar's, each
    // with its landing point and its count-up (amount, seconds, video flag); the home bar's
    // landing point differs while the result panel is open.
    engine::Seam<std::optional<engine::Vector3>()> gameCoinPos{"FlightHooks.gameCoinPos"};
    engine::Seam<void(int, float, bool)> gameCoinChangeAnim{"FlightHooks.gameCoinChangeAnim"};
    engine::Seam<std::optional<engine::Vector3>()> homeCoinPos{"FlightHooks.homeCoinPos"};  // while Result is open
    engine::Seam<std::optional<engine::Vector3>()> homeCoinTransPos{"FlightHooks.homeCoinTransPos"};  // otherwise
    engine::Seam<void(int, float, bool)> homeCoinChangeAnim{"FlightHooks.homeCoinChangeAnim"};
    engine::Seam<void()> homeCoinBump{"FlightHooks.homeCoinBump"};
    // The home feed button and its fish-food count-up.
    engine::Seam<std::optional<engine::Vector3>()> feedBtnPos{"FlightHooks.feedBtnPos"};
    engine::Seam<void(int, float, bool)> flyToFoodBtn{"FlightHooks.flyToFoodBtn"};
};
inline FlightHooks flightHooks;

// Shows the touch mask without automatic hiding and starts the flight of info.itemType.
void ItemGetAnim(const ItemGetAnimInfo& info);
void GetCoin3DAnim(const ItemGetAnimInfo& info);
void GetItemDefaultAnim(const ItemGetAnimInfo& info);
void GetKeyAnim(const ItemGetAnimInfo& info);
void GetGamePropAnim(const ItemGetAnimInfo& info);
// "CoinItem", "FoodItem", "KeyItem" for coin, fish food and key; empty otherwise.
std::string GetFlyItemName(ItemType itemType);

// The score-event points flight (a queue message of type scoreMadnessPoints).
void GetPointsAnim(const ItemGetAnimInfo& info);
// The reward-stage flight to the home overlay's reward slot; runs `endcb` at its end.
void GetNewScoreTargetAnim(const std::function<void()>& endcb = nullptr);

// A burst of coin or fish-food icons from the fly layer's origin to the item's counter;
// `price` is already credited. `complete` runs once when the burst ends (at once for a
// burst of nothing).
void FlyItemIcon(ItemType itemType, int price, const std::function<void()>& complete = nullptr);

}  // namespace Helper
