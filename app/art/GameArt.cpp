#include "app/art/GameArt.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/art/EffectArt.h"
#include "app/art/FishModelArt.h"
#include "data/records/ClientManager.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
// Four card themes of 55 cards at 282 × 428 pixels (about 27 MiB a theme), and
// the panels, buttons, icons and table pieces.
constexpr std::size_t kCardsBudget = 112 * kMiB;
constexpr std::size_t kUiBudget = 16 * kMiB;
// 34 fish skins of 520 × 264 pixels (about 0.5 MiB each).
constexpr std::size_t kFishBudget = 20 * kMiB;
// Six tank pictures at the phone's 1080 × 1914 (about 8 MiB each).
constexpr std::size_t kTankBudget = 50 * kMiB;
// The shadow, the hunger bar and the effect sprites.
constexpr std::size_t kAquariumBudget = 4 * kMiB;

}  // namespace

void RegisterGameArt() {
    auto& library = engine::art::ArtLibrary::Get();
    if (library.HasCatalogue("cards")) return;
    library.AddCatalogue("cards", kCardsBudget, AddCardSheets);
    library.AddCatalogue("ui", kUiBudget, AddUiSheets);
    library.AddCatalogue("fish", kFishBudget, AddFishSheets);
    library.AddCatalogue("tank", kTankBudget, AddTankSheets);
    library.AddCatalogue("aquarium", kAquariumBudget, AddAquariumSheets);
    library.AddCatalogue("effects", 6 * kMiB, AddEffectSheets);
    RegisterFishModels();
    // The chosen card theme, by far the largest sheet, is painted while the loading bar
    // runs. The small interface sheets are painted on first use: prepared ahead, the
    // felt and pile marks of "UI_New/Game" and the shadows of "UI/Common" were not drawn.
    library.SetPreparer([] {
        char theme[32];
        std::snprintf(theme, sizeof theme, "UI_New/Card_%02d", ClientManager::Instance().cardStyleData.index);
        return std::vector<std::string>{theme};
    });
}

}  // namespace SolitaireMarlune::art
