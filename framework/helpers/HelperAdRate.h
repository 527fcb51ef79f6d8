// The multiplier of the doubled-coins video of the result screen, chosen when the offer
// is decided due.
#pragma once

namespace Helper {
inline int dailyADRate = 1;
}
