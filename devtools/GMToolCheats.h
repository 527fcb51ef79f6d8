// The cheat panel's actions, apart from its view: each one goes through the operation
// the game itself uses (the coin balance, the rescue keys, a fish bought, the daily
// calendar, the deal order, the engine's time scale), so that every change is saved
// as the game saves it. Developer builds only.
#pragma once

#ifdef MARLUNE_DEVTOOLS

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

// A typed command: the name of its panel button and the text of its field. False (and
// the command's log line, "id error" or "info error") when the text does not read or
// names nothing; nothing is changed then.
bool RunCommand(std::string_view name, std::string_view text);
// The names RunCommand knows, in the panel's order.
const std::vector<std::string>& CommandNames();

// A whole decimal integer (optional sign, surrounding blanks allowed); nothing else.
std::optional<int> ReadInt(std::string_view text);

// Game speed: one more than now, and back to normal.
void SpeedUp();
void NormalSpeed();

// Deletes every saved record (the running game keeps what it has loaded).
void ClearAllData();

// The school's director: a portion of food dropped into the tank (nothing is spent),
// and every fish back to the middle.
void FeedFish();
void FishToMiddle();

// A grid of 16 x 6 coin effects over the lower part of the tank, in place of the
// previous grid; the coins are only shown (nothing is credited). The number made.
int FallCoinTest();
// The coin objects of the last grid still alive.
int FallCoinCount();

// The ad inspector: each ad provider's name and what it has loaded, to the ad log.
void OpenAdInspector();

}  // namespace devtools

#endif
