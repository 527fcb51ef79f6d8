// The scene controller's spawning operations for the tank: every saved fish, the
// current tank's saved decorations, one fish or decoration by table id, and the
// tank's background-fish effect. They belong to the scene controller's work but
// make fish and decorations, so they live on the aquarium's floor.
#pragma once

#include "data/records/ArchitectureData.h"
#include "data/records/FishData.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"

class FishBase;

class TankSpawner {
public:
    // Resets the fish count, begins the fish creation, then creates the saved
    // decorations of the current tank one after another.
    static engine::Task<void> CreateArchitectureInScene();
    // Once no tank switch is in progress, creates every saved fish (in every tank).
    static engine::Task<void> CreateFishInScene();
    // One fish from its table row; nothing (and a log line) for an id without a row.
    static engine::Task<void> CreateFishByID(int id, const FishData& fishData, bool extParam = false,
                                             engine::GameObject* obj = nullptr);
    static engine::Task<void> CreateArchitectureByID(int id, const ArchitectureData& architectureData);
    // Shows the tank's own background-fish effect, or the default one when it has none.
    static void LoadBgFishEffect(int sceneID);
    // The player state's and the home overlay's calls into the tank.
    static void Wire();
};
