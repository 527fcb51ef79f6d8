#include "effects/PostGaussianBlur.h"

#include "engine/render/RenderModel.h"

void PostGaussianBlur::OnEnable() {
    contributor_ = engine::RenderModel::AddContributor(engine::RenderModel::Layer::Scene, [](engine::RenderList& list) {
        list.sceneEffects.push_back({"GaussianBlur", 1, 1});
    });
}

void PostGaussianBlur::OnDisable() {
    engine::RenderModel::RemoveContributor(contributor_);
    contributor_ = 0;
}
