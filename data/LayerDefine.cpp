#include "data/LayerDefine.h"

#include "engine/core/LayerMask.h"

void Define::DefineProjectLayers() {
    using engine::LayerMask;
    const char* names[] = {"Fish", "Food", "Cage", "Architecture", "UICage", "Model"};
    int layer = 8;
    for (const char* n : names) {
        if (LayerMask::NameToLayer(n) < 0) LayerMask::SetLayerName(layer, n);
        ++layer;
    }
}

const Define::Layers& Define::Get() {
    static const Layers layers = [] {
        using engine::LayerMask;
        DefineProjectLayers();
        Layers l{};
        l.UILayer = LayerMask::NameToLayer("UI");
        l.FishLayer = LayerMask::NameToLayer("Fish");
        l.FoodLayer = LayerMask::NameToLayer("Food");
        l.CageLayer = LayerMask::NameToLayer("Cage");
        l.ArchitectureLayer = LayerMask::NameToLayer("Architecture");
        l.UICageLayer = LayerMask::NameToLayer("UICage");
        l.Model = LayerMask::NameToLayer("Model");
        auto bit = [](int layer) { return layer >= 0 ? 1 << layer : 0; };
        l.UILayerMask = bit(l.UILayer);
        l.FishLayerMask = bit(l.FishLayer);
        l.ArchitectureLayerMask = bit(l.ArchitectureLayer);
        l.FoodLayerMask = bit(l.FoodLayer);
        l.CageLayerMask = bit(l.CageLayer);
        l.FishAndArchitecutLayerMask = l.FishLayerMask | l.ArchitectureLayerMask | l.CageLayerMask;
        return l;
    }();
    return layers;
}
