#include "effects/CoinBar.h"

#include "data/records/ClientManager.h"

void CoinBar::Init() { coinNum = static_cast<int>(ClientManager::Instance().mUserData.Coin); }
