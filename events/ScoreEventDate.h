// The date texts of the weekly score event and the double-score booster. They are
// written in one culture-invariant form, so a change of the device's language never
// makes them unreadable, and read back in that form, every form the game's date reader
// knows, and the device-culture full form older saves hold
// ("Friday, December 18, 2026 10:30:00 PM").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/helpers/HelperTime.h"

namespace ScoreEventDate {

std::string Write(Helper::DateTime t);
std::optional<Helper::DateTime> Read(std::string_view text);

}  // namespace ScoreEventDate
