#include "effects/CoinBar.h"

#include "data/ClientManager.h"

void CoinBar::Init() { coinNum = static_cast<int>(ClientManager::Instance().mUserData.Coin); }
