#include "app/art/GameArt.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/art/EffectArt.h"
#include "app/art/FishModelArt.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
// Six card themes of 55 cards at 188 × 285 pixels (about 13 MiB a theme) with their
// previews, and the panels, buttons, icons and table pieces.
constexpr std::size_t kCardsBudget = 100 * kMiB;
constexpr std::size_t kUiBudget = 16 * kMiB;
// 34 fish skins of 520 × 264 pixels (about 0.5 MiB each).
constexpr std::size_t kFishBudget = 20 * kMiB;
// Six tank pictures at the phone's 1080 × 1914 (about 8 MiB each).
constexpr std::size_t kTankBudget = 50 * kMiB;
// The shadow, the hunger bar and the effect sprites.
constexpr std::size_t kAquariumBudget = 4 * kMiB;
// 42 decoration pictures of 256 × 256 pixels (a quarter MiB each).
constexpr std::size_t kDecorBudget = 12 * kMiB;

}  // namespace

void RegisterGameArt() {
    auto& library = engine::art::ArtLibrary::Get();
    if (library.HasCatalogue("cards")) return;
    library.AddCatalogue("cards", kCardsBudget, AddCardSheets);
    library.AddCatalogue("ui", kUiBudget, AddUiSheets);
    library.AddCatalogue("homebar", 4 * kMiB, AddHomeBarSheets);
    library.AddCatalogue("rescue", 1 * kMiB, AddRescueSheets);
    // The cage, its key and the caged fish's emoji.
    library.AddCatalogue("cage", 2 * kMiB, AddCageSheets);
    library.AddCatalogue("score event", 5 * kMiB, AddScoreEventSheets);
    library.AddCatalogue("fish", kFishBudget, AddFishSheets);
    library.AddCatalogue("tank", kTankBudget, AddTankSheets);
    library.AddCatalogue("aquarium", kAquariumBudget, AddAquariumSheets);
    library.AddCatalogue("effects", 6 * kMiB, AddEffectSheets);
    library.AddCatalogue("decor", kDecorBudget, AddDecorSheets);
    library.AddCatalogue("portraits", 5 * kMiB, AddPortraitSheets);
    library.AddCatalogue("daily", 1 * kMiB, AddDailyChallengeSheets);
    library.AddCatalogue("gifts", 2 * kMiB, AddGiftSheets);
    RegisterFishModels();
    // The table draws the chosen card theme, its felt and pile marks, and the
    // common panels and buttons, over the current tank's background, its fish, its
    // caustics and the first deal's cage: a window paints those while the loading
    // bar runs.
    library.SetPreparer([] {
        ClientManager& client = ClientManager::Instance();
        char theme[32];
        std::snprintf(theme, sizeof theme, "UI_New/Card_%02d", CardStyleData::Valid(client.cardStyleData.index));
        std::vector<std::string> sheets{theme,
                                        "UI_New/Game",
                                        "UI/Common",
                                        "SceneTexture/scene" + std::to_string(client.mUserData.CurSceneID),
                                        "Fish/Sprites",
                                        "Effects/Sprites",
                                        "Effects/Caustics",
                                        "Fish/Cage"};
        // The pictures of the decorations the current tank shows, and the skins of
        // its fish (the records are loaded a few frames in: the renderer asks again
        // until they are). A skin painted when its fish first swims into view would
        // hold that frame.
        for (const auto& [uid, record] : client.mArchitectureDataDict)
            if (record.sceneID == client.mUserData.CurSceneID)
                if (const ArchitectureInfo* info = DataManager::Instance().GetArchitectureInfo(record.id))
                    sheets.push_back(DecorationSheet(info->view));
        for (const auto& [uid, record] : client.mFishDataDict)
            if (record.sceneID == client.mUserData.CurSceneID)
                if (const FishInfo* info = DataManager::Instance().GetFishInfo(record.id)) {
                    std::string skin = FishSkinSheet(info->view);
                    if (std::find(sheets.begin(), sheets.end(), skin) == sheets.end())
                        sheets.push_back(std::move(skin));
                }
        return sheets;
    });
}

}  // namespace SolitaireMarlune::art
