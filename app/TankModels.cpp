#include "app/TankModels.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "app/art/FishModelArt.h"
#include "aquarium/FishBase.h"
#include "aquarium/LoadSceneTexture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/SpineBend.h"
#include "engine/resources/Resources.h"

namespace {

// The sixteen fish clips in clip-number order, read once per run (a clip that cannot
// be read is logged and left out of the list's end, so clip 0 is still swimming).
const std::vector<std::shared_ptr<const engine::AnimationClip>>& FishClips() {
    static std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
    static bool read = false;
    if (read) return clips;
    read = true;
    auto list = engine::Resources::LoadText("Animation/Fish/FishClips");
    nlohmann::json paths = list ? nlohmann::json::parse(*list, nullptr, false) : nlohmann::json();
    if (!paths.is_object() || !paths.contains("clips") || !paths["clips"].is_array()) {
        engine::Log::Error("Animation/Fish/FishClips: expected {\"clips\": [clip path, ...]}; the fish do not move");
        return clips;
    }
    for (const auto& p : paths["clips"]) {
        const std::string path = p.is_string() ? p.get<std::string>() : "";
        auto text = engine::Resources::LoadText(path);
        auto clip = text ? engine::AnimationClip::LoadFromJson(*text, path) : nullptr;
        if (!clip) break;
        clips.push_back(std::move(clip));
    }
    return clips;
}

engine::GameObject* MakeFishModel(const FishInfo& info, engine::Transform* parent) {
    const std::string path = SolitaireMarlune::art::FishModelPath(info.view);
    // The name comes from the table; the skin sheet is a resource path made from it.
    if (!engine::Resources::IsSafePath(SolitaireMarlune::art::FishSkinSheet(info.view))) {
        engine::Log::Error("Fish ", info.id, ": refused model name \"", info.view, "\"");
        return nullptr;
    }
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
    model->AddComponent<engine::MeshFilter>()->mesh = bend->mesh();
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->material()->SetMainTexture({SolitaireMarlune::art::FishSkinSheet(info.view), info.view});
    // The swimming clip (clip 0) loops from a point of its own per fish, so the school
    // does not beat as one.
    auto* clips = model->AddComponent<engine::ClipPlayer>();
    clips->clips = FishClips();
    clips->SetBinding(bend->Binding());
    if (clips->Play(0))
        if (auto* state = clips->playingState())
            state->time = static_cast<float>(info.id % 7) / 7 * clips->ClipLength(0);
    return model;
}

}  // namespace

void WireTankModels() {
    FishBase::modelMaker = MakeFishModel;
    LoadSceneTexture::setBackground = [](engine::GameObject* plane, const std::shared_ptr<engine::Sprite>& sprite) {
        auto* renderer = plane ? plane->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!renderer) return;
        renderer->sprite = sprite ? engine::SpriteRef{sprite->sheet, sprite->name} : engine::SpriteRef{};
    };
}
