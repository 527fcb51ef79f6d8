/*
 * Builds a tank decoration and brings it on stage. CreateInstance gives a new entity to ThingStore
 * and awaits Init, which ties it to its record, hangs the template's picture under the root,
 * routes touches to the water ripples and applies the screen and record scales. Init does not
 * await Position, so it can finish while a won decoration is still hidden. Both reach the record
 * through GetArchitectureData, so changes go to the player's saved copy when there is one.
 */
#include "aquarium/ArchitectureBase.h"

#include <algorithm>
#include <any>
#include <cfenv>
#include <cmath>
#include <memory>

#include "aquarium/ArchitectureCollider.h"
#include "aquarium/BehaviorManager.h"
#include "data/LayerDefine.h"
#include "data/records/ClientManager.h"
#include "effects/AddRipper.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/render/Camera.h"
#include "engine/template/Template.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"

namespace {
// The ripples of the tank camera (none before the camera has them).
AddRipper* TankRipper() {
    engine::Camera* cam = GameController::Instance().mainCamera.Get();
    return cam ? cam->gameObject()->GetComponent<AddRipper>() : nullptr;
}

void SetLayerDeep(engine::Transform* t, int layer) {
    if (!t) return;
    t->gameObject()->SetLayer(layer);
    for (engine::Transform* c : t->children()) SetLayerDeep(c, layer);
}

// The entrance of a newly won decoration while its animator plays "In": the
// picture drops from above its place and settles with a small bounce, growing
// from a third of its size. Ends at the picture's rest pose.
engine::Routine PlayEntrance(engine::WeakRef<engine::StateAnimator> animator, engine::WeakRef<engine::Transform> visual,
                             engine::Vector3 restPos, engine::Vector3 restScale) {
    constexpr float kDrop = 1.5f;
    // Both references are weak and tested again each frame, because either object may be gone
    // after the wait below.
    while (animator && visual && animator->currentState() == "In" && animator->normalizedTime() < 1) {
        const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
        const float fall = 1 - t;
        // Ease-out with one overshoot (back easing) for the size, a bounce for the height.
        const float c = 1.70158f, u = t - 1;
        // At t = 0 grow is 0 and height 1.5, so the picture starts at a third of its size. At t =
        // 0.5 grow is about 1.088, giving a scale of about 1.058 at height 0.435. At t = 1 grow is
        // 1 and height 0.
        const float grow = 1 + (c + 1) * u * u * u + c * u * u;
        const float height = kDrop * fall * fall + 0.12f * std::sin(t * 3.14159265f) * fall;
        visual->SetLocalPosition(restPos + engine::Vector3{0, height, 0});
        visual->SetLocalScale(restScale * (1.0f / 3 + (2.0f / 3) * grow));
        co_await engine::Wait::EndOfFrame();
    }
    // The loop's last pose comes from a t below 1, or from anywhere if "In" was cut short, so the
    // exact rest pose is set here.
    if (visual) {
        visual->SetLocalPosition(restPos);
        visual->SetLocalScale(restScale);
    }
}
}  // namespace

engine::Task<void> ArchitectureBase::CreateInstance(const ArchitectureInfo& info,
                                                    const ArchitectureData& architectureData) {
    // The static's initialiser runs once, so the reset hook is added a single time however many
    // decorations are made. The hook leaves allList without a value, hence the tests before it is
    // used.
    static const bool resetWithRun = (ThingStore::onReset.push_back([] { allList.reset(); }), true);
    (void)resetWithRun;
    if (!allList) allList.emplace();
    ArchitectureCollider::Register();
    auto entity = std::make_unique<ArchitectureBase>();
    ArchitectureBase* raw = entity.get();
    ThingStore::Instance().Keep(std::move(entity));
    co_await raw->Init(info, {0, 0, 0}, architectureData);
}

// The saved record is looked up on every call; uid "0", a missing ClientManager or an unknown uid
// falls back to mOwnData. Fetch the reference again after a wait instead of keeping it.
ArchitectureData& ArchitectureBase::GetArchitectureData() {
    if (mRecordUid != "0" && ClientManager::HasInstance())
        if (ArchitectureData* saved = ClientManager::Instance().mArchitectureDataDict.Find(mRecordUid)) return *saved;
    return mOwnData;
}

engine::Task<bool> ArchitectureBase::Init(const ArchitectureInfo& info, engine::Vector3 position,
                                          const ArchitectureData& architectureData) {
    GameController& gc = GameController::Instance();
    Thing::Init(position);
    engine::GameObject* root = mGO.Get();
    root->SetName("Architecture| uid: " + std::to_string(mUID));
    mInfo = info;
    if (engine::GameObject* part = gc.architecturePart.Get()) root->transform()->SetParent(part->transform(), true);
    const int layer = Define::Get().ArchitectureLayer;
    root->SetLayer(layer);
    // Both must be set before Position and the scaling below, which ask GetArchitectureData for
    // the record.
    mRecordUid = architectureData.uid;
    mOwnData = architectureData;
    if (!allList) allList.emplace();
    allList->push_back(this);

    engine::AudioManager::Get().PlaySound("022_ornament_in");
    // The template's name comes from the table: the loader refuses one that leaves the resources.
    const std::string path = "Fish/Architecture/" + info.view;
    engine::GameObject* visual = nullptr;
    if (!engine::Resources::IsSafePath(path))
        engine::Log::Error("Decoration ", info.id, ": refused template path \"", path, "\"");
    else {
        ArchitectureCollider::Register();
        visual = engine::Template::Instantiate(path, root->transform());
    }
    if (!visual) {
        engine::Log::Error("Decoration ", info.id, ": no template \"", path, "\"; it stands without a picture");
        visual = engine::GameObject::Create(info.view.empty() ? "Architecture" : info.view, root->transform());
    }
    mVisualGo = visual;
    mVisualTrans = visual->transform();
    mArchitectureCollider = visual->GetComponentInChildren<ArchitectureCollider>(true);
    // A touch on the decoration ripples the water as one on the water does: a ripple
    // where the finger lifts, drag ripples along a drag.
    auto* trigger = visual->AddComponent<engine::EventTrigger>();
    Helper::AddTriggerEvent(trigger, engine::EventTriggerType::PointerUp, [](engine::PointerEventData& e) {
        if (AddRipper* ripper = TankRipper()) ripper->RipperPostEffectPointDown(e);
    });
    Helper::AddTriggerEvent(trigger, engine::EventTriggerType::Drag, [](engine::PointerEventData& e) {
        if (AddRipper* ripper = TankRipper()) ripper->RipperPostEffectPointDrag(e);
    });

    (void)Position();

    // The factor is the one BGCamera::RestScale gives the background, but here it applies to all
    // three axes.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Transform* t = root->transform();
    if (w > 0 && h / w < Helper::SceneDesignRatio)
        t->SetLocalScale(t->localScale() * (w * Helper::SceneDesignRatio / h));
    const ArchitectureData& record = GetArchitectureData();
    t->SetLocalScale(t->localScale() * static_cast<float>(record.scale));
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler({0, static_cast<float>(record.rotate), 0}));
    SetLayerDeep(visual->transform(), layer);
    mIsInit = true;
    co_return true;
}

engine::Task<void> ArchitectureBase::Position() {
    const engine::Vector3 target = mInfo.targetPos;
    ArchitectureData& record = GetArchitectureData();
    engine::GameObject* root = mGO.Get();
    // A stored pos only tells that the decoration has been placed before; the place itself is
    // still the table's target. Records with uid "0" are not written to the player state.
    if (record.pos || record.isInit) {
        root->transform()->SetLocalPosition(target);
        record.isInit = true;
        if (mRecordUid != "0" && ClientManager::HasInstance()) ClientManager::Instance().SaveArchitectureData();
        co_return;
    }
    // Set before the wait, so another pass over the same record meanwhile takes the direct branch
    // above.
    record.isInit = true;
    root->SetActive(false);
    while (GameController::Instance().isSwichingScene) co_await engine::Wait::EndOfFrame();
    if (mIsDestroy || !mGO) co_return;
    root = mGO.Get();
    root->SetActive(true);
    root->transform()->SetLocalPosition(target);

    // The entrance: the first animator below the entity plays "In"; when it ends
    // the rest of the game hears of the new decoration.
    auto* animator = root->GetComponentInChildren<engine::StateAnimator>();
    if (!animator) {
        engine::Log::Error("Decoration ", mInfo.id, ": no animator; the entrance is skipped");
        co_return;
    }
    animator->SetTrigger("In");
    animator->Play("In");
    // The present pose is passed by value as the rest pose, so it has to be read before the
    // entrance first moves the picture.
    if (engine::Transform* visual = mVisualTrans.Get())
        engine::Routines::Start(animator,
                                PlayEntrance(animator, visual, visual->localPosition(), visual->localScale()));
    Helper::AnimatorDoCompletement(animator, "In", [] { engine::Messenger::Broadcast("NewBuildingAnimFinished"); });

    // Fetched again because the saved records may have changed during the wait, which could leave
    // the earlier reference stale.
    ArchitectureData& placed = GetArchitectureData();
    placed.pos = RoundedPos(target);
    if (ClientManager::HasInstance()) ClientManager::Instance().SaveArchitectureData();
    BehaviorManager::Instance().SetState(BehaviorManager::State::newItemAppear,
                                         {std::any(mArchitectureCollider.Get())});
}

std::vector<double> ArchitectureBase::RoundedPos(engine::Vector3 p) {
    // Halves go to even under nearbyint's default rounding mode: 0.0625 becomes 62.5, then 62,
    // then 0.062, while 0.1875 becomes 0.188. The division is done in float, so the double holds
    // the float nearest to the decimal.
    auto r = [](float v) { return static_cast<double>(static_cast<float>(std::nearbyint(v * 1000.0f) / 1000.0f)); };
    return {r(p.x), r(p.y), r(p.z)};
}
