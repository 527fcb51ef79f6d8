/*
 * Pays the coins for a fed fish and, while the home overlay is up, stages a coin falling to the
 * tank floor. The payment comes first and does not depend on the show, so an early exit only asks
 * the counters to refresh. The landing spot comes from a grid search over the lower part of the
 * screen, where each point is tested against the coins known to CoinFallController and the
 * collider under it. Screen ratios run from -1 to 1 here; the search turns them into pixels for
 * the raycast and into world positions for the result.
 */
#include "effects/HelperCoinFall.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/CommonEvent.h"
#include "data/ItemType.h"
#include "data/records/ClientManager.h"
#include "effects/CoinFallController.h"
#include "effects/CurveController.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "framework/HelperScreen.h"
#include "framework/ViewManager.h"
#include "framework/ViewNormal.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"

namespace Helper {

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kGoldCoinPath = "Effects/eff_prefab/effects_goldcoins";

// The lookup adds no entry to the dictionary; a missing, null or inactive Home panel counts as not
// shown.
bool HomeOverlayShown() {
    const auto& panels = UIManager::Instance().UIDictionary;
    auto it = panels.find(UIPanelType::Home);
    UIBase* home = it == panels.end() ? nullptr : it->second.Get();
    return home && home->gameObject()->activeInHierarchy();
}

}  // namespace

void FallCoin(Vector3 fishCenter) {
    const CurveParams* set = CurveController::Instance().GetCurveParams(CurveName::CoinFall);
    engine::Camera* cam = engine::Camera::main();
    const float screenX = cam ? cam->WorldToScreenPoint(fishCenter).x : 0.0f;
    // A fish left of the middle, or exactly on it, gives -1, and GetCoinFallPos then adds its
    // offsets to the fish's x; on the right it subtracts them. Positive offsets thus lead toward
    // the middle. Without a camera screenX is 0, which selects -1.
    const int curveDir = screenX <= static_cast<float>(GetScreenWidth()) / 2 ? -1 : 1;
    ClientManager::Instance().AddCoin(kFallCoinValue, "fishfeed");
    if (!HomeOverlayShown()) {
        engine::Messenger::Broadcast<ItemType>(CommonEvent::UpdateItem, ItemType::coin);
        return;
    }
    ViewNormal* view = ViewManager::Instance().CreateView(kGoldCoinPath);
    CoinFall* coin = view && view->visualGO() ? view->visualGO()->GetComponent<CoinFall>() : nullptr;
    if (!coin) {
        // The coins are credited; without a coin to show, the counters take the balance.
        engine::Log::Error("FallCoin: the template ", kGoldCoinPath, " cannot be made or carries no CoinFall");
        // The view can exist while its CoinFall is missing, and no later step on this path would
        // release it.
        if (view) ViewManager::Instance().ReleaseView(view);
        engine::Messenger::Broadcast<ItemType>(CommonEvent::UpdateItem, ItemType::coin);
        return;
    }
    engine::GameObject* marker = engine::GameObject::Create("end");
    view->trans()->SetParent(marker->transform(), false);
    view->trans()->SetLocalPosition({0, 0, 0});
    view->trans()->SetLocalScale({1, 1, 1});
    engine::AudioManager::Get().PlaySound("014_coin_fishfood");

    CoinFallController& controller = CoinFallController::Instance();
    const int id = controller.AddCoin(coin);
    coin->Init(view, id, marker, -curveDir);

    const float left = set ? set->left : CurveParams{}.left;
    const float right = set ? set->right : CurveParams{}.right;
    const Vector3 landing = GetCoinFallPos(curveDir, left, right, fishCenter, coin->JumpOffset());
    // The marker and targetPos both get the landing spot before StartFall sets the coin going.
    marker->transform()->SetPosition(landing);
    coin->targetPos = landing;
    const float rise = set ? engine::Random::Range(set->bottom, set->top) : 0.0f;
    coin->StartFall(fishCenter, rise);
}

Vector3 GetCoinFallPos(int curveDir, float left, float right, Vector3 startPos, float jumpOffset) {
    const float ratioX = WorldPosToScreenPointRatio(startPos).x;
    const auto [screenLeft, screenRight] = UIManager::Instance().GetScreenXRange();
    const float lo = std::min(screenLeft, screenRight), hi = std::max(screenLeft, screenRight);
    const float width = static_cast<float>(GetScreenWidth()), height = static_cast<float>(GetScreenHeight());
    const CoinFallController& controller = CoinFallController::Instance();
    std::vector<Vector2> candidates;
    // Counted steps of 0.01 (a float sum would drift and gain or lose a step).
    const int offsets = static_cast<int>(std::ceil((right - left) / 0.01f - 1e-4f));
    for (int i = 0; i < offsets; ++i) {
        const float offset = left + 0.01f * static_cast<float>(i);
        // Offsets beyond the clamp collapse onto the same x, so that column enters the list
        // several times and is drawn more often.
        const float x = std::clamp(curveDir == 1 ? ratioX - offset : ratioX + offset, -0.7f, 0.7f);
        for (int j = 0; j < 30; ++j) {
            const float y = -0.6f + 0.01f * static_cast<float>(j);
            const Vector2 screenPoint{(x + 1) * width / 2, (y + 1) * height / 2};
            const Vector3 world = Get3DPosByScreenRatio({x, y});
            // The occupancy test uses the place after the coin's sideways jump, while the floor
            // test and the result use the point before it.
            const Vector3 hop{lo < hi ? std::clamp(world.x + jumpOffset, lo, hi) : world.x + jumpOffset, world.y,
                              world.z};
            if (!controller.CheckHaveCoin(hop) && CheckCoinCanFall(screenPoint)) candidates.push_back({x, y});
        }
    }
    // No free floor point was found: a fixed column left of the middle is used, untested, at a
    // random height within the searched band.
    if (candidates.empty()) return Get3DPosByScreenRatio({-0.2f, engine::Random::Range(-0.6f, -0.3f)});
    return Get3DPosByScreenRatio(candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]);
}

bool CheckCoinCanFall(Vector2 screenPoint) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::RaycastHit hit;
    // The hit that the ray reports must itself be the floor; a hit on another layer rejects the
    // point.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit, 200)) return false;
    return hit.layer == kCoinFloorLayer;
}

}  // namespace Helper
