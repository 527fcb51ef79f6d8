#include "app/TankModels.h"

#include <map>

#include "app/art/FishModelArt.h"
#include "aquarium/FishBase.h"
#include "aquarium/LoadSceneTexture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/SpineBend.h"
#include "engine/resources/Resources.h"

namespace {

// The clip of that resource path, read once per run; null (logged) when it cannot be.
std::shared_ptr<const engine::AnimationClip> Clip(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const engine::AnimationClip>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const engine::AnimationClip> clip;
    if (auto text = engine::Resources::LoadText(path)) clip = engine::AnimationClip::LoadFromJson(*text, path);
    cache[path] = clip;
    return clip;
}

engine::GameObject* MakeFishModel(const FishInfo& info, engine::Transform* parent) {
    const std::string path = SolitaireMarlune::art::FishModelPath(info.view);
    engine::GameObject* model = engine::GameObject::Create("fish" + std::to_string(info.id), parent);
    auto* bend = model->AddComponent<engine::SpineBend>();
    if (!bend->SetRestFromLibrary(path)) {
        engine::GameObject::DestroyImmediate(model);
        return nullptr;
    }
    const engine::SpineRig& rig = *bend->rig();
    model->transform()->SetLocalScale({rig.scale, rig.scale, rig.scale});
    for (const auto& [name, at] : rig.points) {
        if (name == "MiddleGo") continue;  // the fish makes its own between root and model
        engine::GameObject::Create(name, model->transform())->transform()->SetLocalPosition(at);
    }
    auto* sphere = model->AddComponent<engine::SphereCollider>();
    sphere->center = rig.colliderCenter;
    sphere->radius = rig.colliderRadius;
    // The swimming clip loops from a point of its own per fish, so the school does not beat as one.
    auto* clips = model->AddComponent<engine::ClipAnimation>();
    clips->binding = bend->Binding();
    if (auto swim = Clip("Animation/Fish/swimming")) {
        clips->AddClip(swim);
        clips->defaultClip = swim->name;
        clips->Play();
        if (auto* state = clips->State(swim->name)) state->time = static_cast<float>(info.id % 7) / 7 * swim->length();
    }
    return model;
}

}  // namespace

void WireTankModels() { FishBase::modelMaker = MakeFishModel; }
