#include "aquarium/ArchitectureBase.h"

#include <cfenv>
#include <cmath>
#include <memory>

#include "data/LayerDefine.h"
#include "data/records/ClientManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/template/Template.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"

namespace {
void SetLayerDeep(engine::Transform* t, int layer) {
    if (!t) return;
    t->gameObject()->SetLayer(layer);
    for (engine::Transform* c : t->children()) SetLayerDeep(c, layer);
}
}  // namespace

engine::Task<void> ArchitectureBase::CreateInstance(const ArchitectureInfo& info,
                                                    const ArchitectureData& architectureData) {
    static const bool resetWithRun = (ThingStore::onReset.push_back([] { allList.reset(); }), true);
    (void)resetWithRun;
    if (!allList) allList.emplace();
    auto entity = std::make_unique<ArchitectureBase>();
    ArchitectureBase* raw = entity.get();
    ThingStore::Instance().Keep(std::move(entity));
    co_await raw->Init(info, {0, 0, 0}, architectureData);
}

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
    else visual = engine::Template::Instantiate(path, root->transform());
    if (!visual) {
        engine::Log::Error("Decoration ", info.id, ": no template \"", path, "\"; it stands without a picture");
        visual = engine::GameObject::Create(info.view.empty() ? "Architecture" : info.view, root->transform());
    }
    mVisualGo = visual;
    mVisualTrans = visual->transform();

    (void)Position();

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
    if (record.pos || record.isInit) {
        root->transform()->SetLocalPosition(target);
        record.isInit = true;
        if (mRecordUid != "0" && ClientManager::HasInstance()) ClientManager::Instance().SaveArchitectureData();
        co_return;
    }
    record.isInit = true;
    root->SetActive(false);
    while (GameController::Instance().isSwichingScene) co_await engine::Wait::EndOfFrame();
    if (mIsDestroy || !mGO) co_return;
    root = mGO.Get();
    root->SetActive(true);
    root->transform()->SetLocalPosition(target);
    ArchitectureData& placed = GetArchitectureData();
    placed.pos = RoundedPos(target);
    if (ClientManager::HasInstance()) ClientManager::Instance().SaveArchitectureData();
}

std::vector<double> ArchitectureBase::RoundedPos(engine::Vector3 p) {
    auto r = [](float v) { return static_cast<double>(static_cast<float>(std::nearbyint(v * 1000.0f) / 1000.0f)); };
    return {r(p.x), r(p.y), r(p.z)};
}
