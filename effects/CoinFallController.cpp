#include "effects/CoinFallController.h"

#include <algorithm>
#include <utility>

#include "data/CommonEvent.h"
#include "data/HomeEvent.h"
#include "data/ItemType.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::HomeEvent;

constexpr const char* kFlyAllTag = "flyAll";

}  // namespace

int CoinFallController::AddCoin(CoinFall* coinFall) {
    coinFalls.emplace_back(coinFall);
    return coinIndex++;
}

void CoinFallController::RemoveCoin(int id) {
    auto it = std::find_if(coinFalls.begin(), coinFalls.end(), [id](const auto& c) { return c && c->id == id; });
    if (it != coinFalls.end()) coinFalls.erase(it);
}

bool CoinFallController::CheckHaveCoin(engine::Vector3 pos) const {
    for (const auto& ref : coinFalls) {
        const CoinFall* c = ref.Get();
        if (!c || c->state == CoinFallState::Fly) continue;
        const engine::Vector3 p = c->GetCoinTransPos();
        const float dx = p.x - pos.x, dy = p.y - pos.y;
        if (dx * dx + dy * dy <= 0.25f) return true;
    }
    return false;
}

void CoinFallController::AutoFlyCoin(CoinFall* leading) {
    // Each coin is kept with the life it was collected in: a coin cleared (or reused
    // by a new drop) before its turn is skipped.
    std::vector<std::pair<engine::WeakRef<CoinFall>, int>> flying;
    for (const auto& ref : coinFalls) {
        CoinFall* c = ref.Get();
        if (!c || !c->IsLying()) continue;
        c->state = CoinFallState::PrepareFly;
        flying.emplace_back(ref, c->life());
    }
    if (leading) {
        auto it =
            std::find_if(flying.begin(), flying.end(), [leading](const auto& e) { return e.first.Get() == leading; });
        if (it != flying.end()) std::rotate(flying.begin(), it, it + 1);
    }
    if (flying.empty()) return;
    struct FlyAll {
        static engine::Routine Run(std::vector<std::pair<engine::WeakRef<CoinFall>, int>> list, float gap) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i > 0) co_await engine::Wait::Seconds(gap);
                CoinFall* c = list[i].first.Get();
                if (c && c->life() == list[i].second && c->state == CoinFallState::PrepareFly) c->FlyCoin();
            }
        }
    };
    engine::Routines::Start(this, FlyAll::Run(std::move(flying), coinFlyInternal), kFlyAllTag);
}

void CoinFallController::AutoFlyCoinNoAnim() {
    if (coinFalls.empty()) return;
    clearAll = true;
    engine::Routines::StopTag(this, kFlyAllTag);
    auto coins = std::move(coinFalls);
    coinFalls.clear();
    for (auto& ref : coins) {
        if (CoinFall* c = ref.Get()) {
            c->state = CoinFallState::Destroy;
            c->DestroyCoin(true);
        }
    }
    if (engine::GameObject* holder = flyCoinPrefabParent.Get()) Helper::DestroyChildren(holder->transform());
    engine::Messenger::Broadcast<ItemType>(CommonEvent::UpdateItem, ItemType::coin);
}

int CoinFallController::LiveCount() const {
    return static_cast<int>(std::count_if(coinFalls.begin(), coinFalls.end(), [](const auto& c) { return c; }));
}

void CoinFallController::OnEnable() {
    engine::Messenger::AddListener(
        HomeEvent::HomeUIShow, [this] { InitCoinFall(); }, this);
    engine::Messenger::AddListener(
        HomeEvent::HideUI, [this] { AutoFlyCoinNoAnim(); }, this);
}

void CoinFallController::OnDisable() {
    engine::Messenger::RemoveListener(HomeEvent::HomeUIShow, this);
    engine::Messenger::RemoveListener(HomeEvent::HideUI, this);
}

void CoinFallController::Start() {
    engine::GameObject* part = GameController::Instance().FlyItemPart.Get();
    if (!part) return;
    if (engine::GameObject* holder = engine::Template::Instantiate("UIPrefab/Coin3DFly/FlyCoin", part->transform())) {
        holder->transform()->SetLocalRotation(engine::Quaternion::Identity());
        holder->transform()->SetLocalScale({1, 1, 1});
        holder->transform()->SetLocalPosition({0, 0, 0});
        flyCoinPrefabParent = holder;
    }
}

void CoinFallController::Update() {
    if (coinFalls.empty()) return;
    engine::EventSystem& events = engine::EventSystem::Get();
    if (!events.PointerDownThisFrame()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(events.pointer().position);
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(ray, engine::Physics::kInfinity, engine::Physics::kAllLayers)) {
        if (!hit.gameObject || hit.tag != "Coin") continue;
        CoinFall* c = hit.gameObject->GetComponentInParent<CoinFall>();
        if (c && c->IsLying()) AutoFlyCoin(c);
        break;
    }
}
