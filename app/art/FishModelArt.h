// Generated fish models: one lofted body per fish kind (elliptic cross-sections
// along a spine, following a side profile), a forked, rounded or veiled tail,
// dorsal, anal, pelvic and pectoral fins and eyes, with a painted skin per kind.
//
// For a fish kind whose table "view" is V (for example "Fish_01"):
//   mesh  engine::MeshLibrary "FishModel/V"        the rest mesh (model space:
//                                                  head along +z, up +y, about
//                                                  one unit long, origin mid-body)
//   rig   engine::SpineRigLibrary "FishModel/V"    spine coordinates and fin weights
//                                                  for engine::SpineBend, the named
//                                                  points "MiddleGo", "mouth" and
//                                                  "brain", the collider sphere and
//                                                  the scale the model is shown at
//   skin  sprite "V" of the sheet "FishSkin/V"     the texture; the mesh's texture
//                                                  coordinates span the whole sprite
// The clips that bend the model are assets: "Animation/Fish/FishClips" lists the
// sixteen clip paths in clip-number order ("Animation/Fish/swimming", ...); each is
// an engine::AnimationClip for SpineBend::Binding(). Every clip keys all bend
// parameters and the model's own rotation ("localEulerAngles", at rest none), so
// the object that carries the SpineBend has no rotation of its own; its scale is
// the rig's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/SpineBend.h"

namespace engine::art {
class ArtLibrary;
}

namespace SolitaireMarlune::art {

// The views of the fish kinds that have a design of their own, in table order.
const std::vector<std::string>& FishModelViews();
// "FishModel/" + view, and the skin sheet "FishSkin/" + view.
std::string FishModelPath(std::string_view view);
std::string FishSkinSheet(std::string_view view);

// A model and its rig, built afresh (a view without a design of its own gets a
// plain fish coloured from the view's name).
struct FishModel {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::SpineRig> rig;
    bool rare = false;
};
FishModel BuildFishModel(std::string_view view);

// Registers every designed kind's mesh and rig by path (built on first use).
void RegisterFishModels();
// The skin sheets, one per designed kind (the "fish" catalogue).
void AddFishSheets(engine::art::ArtLibrary& library);

}  // namespace SolitaireMarlune::art
