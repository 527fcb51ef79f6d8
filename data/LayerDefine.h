// The engine layers of the game's scene objects and the one-bit masks of the ray casts
// and touches of the aquarium, looked up by layer name once, on first use.
#pragma once

class Define {
public:
    struct Layers {
        int UILayer, FishLayer, FoodLayer, CageLayer, ArchitectureLayer, UICageLayer, Model;
        int UILayerMask, FishLayerMask, ArchitectureLayerMask, FoodLayerMask, CageLayerMask;
        int FishAndArchitecutLayerMask;
    };
    static const Layers& Get();

    // The game's own layers in the engine's layer settings (the built-in "UI" is 5).
    static void DefineProjectLayers();
};
