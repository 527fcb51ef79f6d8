/*
 * Binds a coin to its view, id, landing marker and hop direction, and records in a state value how
 * far it has come.
 */
#include "effects/CoinFall.h"

#include "framework/ViewNormal.h"

void CoinFall::Init(ViewNormal* coinView, int coinId, engine::GameObject* marker, int hopDir) {
    coin = coinView;
    id = coinId;
    parentTrans = marker;
    dir = hopDir;
    // IsLying stays false from here until CoinFallFinished sets OnFloor.
    state = CoinFallState::Fall;
}
void CoinFall::StartFall(engine::Vector3, float) {}
void CoinFall::CoinFallFinished() { state = CoinFallState::OnFloor; }
void CoinFall::AutoFly(float) {}
void CoinFall::FlyCoin() { state = CoinFallState::Fly; }
void CoinFall::Delay(float) {}
void CoinFall::DestroyCoin(bool) { state = CoinFallState::Destroy; }
engine::Vector3 CoinFall::GetCoinTransPos() const { return targetPos; }
void CoinFall::OnDestroy() {}
void CoinFall::KillOwnTweens() {}
void CoinFall::StopOwnRoutines() {}
engine::Transform* CoinFall::CoinTransform() const { return transform(); }
