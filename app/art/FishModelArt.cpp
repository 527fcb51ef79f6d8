// The generated fish models: the views that have a design, the paths of their
// models and skins, and their registration with the mesh, rig and art libraries.
#include "app/art/FishModelArt.h"

#include <mutex>
#include <optional>

#include "app/art/FishDesign.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {

using engine::SpineRig;
using fish::Design;
using fish::Designs;

const std::vector<std::string>& FishModelViews() {
    static const std::vector<std::string> views = [] {
        std::vector<std::string> v;
        for (const Design& d : Designs()) v.push_back(d.view);
        return v;
    }();
    return views;
}

std::string FishModelPath(std::string_view view) { return "FishModel/" + std::string(view); }
std::string FishSkinSheet(std::string_view view) { return "FishSkin/" + std::string(view); }

void RegisterFishModels() {
    for (const std::string& view : FishModelViews()) {
        const std::string path = FishModelPath(view);
        // Mesh and rig are built together on the first use of either.
        struct Shared {
            std::mutex mutex;
            std::optional<FishModel> model;
        };
        auto shared = std::make_shared<Shared>();
        auto build = [view, shared]() -> FishModel {
            std::lock_guard lock(shared->mutex);
            if (!shared->model) shared->model = BuildFishModel(view);
            return *shared->model;
        };
        engine::MeshLibrary::Register(path, [build] { return build().mesh; });
        engine::SpineRigLibrary::Register(path, [build]() -> std::shared_ptr<const SpineRig> { return build().rig; });
    }
}

void AddFishSheets(engine::art::ArtLibrary& library) {
    for (const Design& d : Designs())
        library.BeginSheet(FishSkinSheet(d.view))
            .Add(d.view, fish::kSkinW, fish::kSkinH, [d](cairo_t* cr, double, double) { fish::PaintSkin(cr, d); });
}

}  // namespace SolitaireMarlune::art
