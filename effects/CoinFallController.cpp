/*
 * Registers coins in a list of weak references, so the list does not own them, and numbers them
 * from a rising counter.
 */
#include "effects/CoinFallController.h"

int CoinFallController::AddCoin(CoinFall* coinFall) {
    coinFalls.emplace_back(coinFall);
    // Returns the value before the increment: the first coin gets 0, the next 1.
    return coinIndex++;
}
void CoinFallController::RemoveCoin(int) {}
bool CoinFallController::CheckHaveCoin(engine::Vector3) const { return false; }
void CoinFallController::AutoFlyCoin(CoinFall*) {}
void CoinFallController::AutoFlyCoinNoAnim() {}
int CoinFallController::LiveCount() const { return static_cast<int>(coinFalls.size()); }
void CoinFallController::OnEnable() {}
void CoinFallController::OnDisable() {}
void CoinFallController::Start() {}
void CoinFallController::Update() {}
