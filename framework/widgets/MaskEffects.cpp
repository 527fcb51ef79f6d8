/*
 * Both components make a ShineMask material only for a graphic that has none, so an existing one
 * is kept and written to. UIMaskAnimation looks its material up again at each update, while
 * NewTagEffect takes a shared hold once, on waking.
 */
#include "framework/widgets/MaskEffects.h"

#include "engine/core/GameObject.h"

engine::UIMaterial* UIMaskAnimation::material() {
    if (!targetGraphic) targetGraphic = GetComponent<engine::Graphic>();
    engine::Graphic* g = targetGraphic.Get();
    if (!g) return nullptr;
    if (!g->material) g->material = std::make_shared<engine::UIMaterial>(kShader);
    return g->material.get();
}

void UIMaskAnimation::Update() {
    if (engine::UIMaterial* m = material()) m->SetVector("_ScaleOffset", ScaleOffset);
}

void NewTagEffect::Awake() {
    mImage = GetComponent<engine::Image>();
    engine::Image* img = mImage.Get();
    if (!img) return;
    if (!img->material) img->material = std::make_shared<engine::UIMaterial>(UIMaskAnimation::kShader);
    mMat = img->material;
}
