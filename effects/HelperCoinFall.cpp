#include "effects/HelperCoinFall.h"

#include "data/records/ClientManager.h"

namespace Helper {

void FallCoin(engine::Vector3) { ClientManager::Instance().AddCoin(kFallCoinValue, "fishfeed"); }
engine::Vector3 GetCoinFallPos(int, float, float, engine::Vector3 startPos, float) { return startPos; }
bool CheckCoinCanFall(engine::Vector2) { return false; }

}  // namespace Helper
