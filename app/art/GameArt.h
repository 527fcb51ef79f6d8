// The game's generated art: cards, card backs, theme previews, the table, panels,
// buttons and icons, registered with the engine's art library. Called once at
// start by the game, and by the tests and benchmarks that draw or inspect art.
#pragma once

#include <string>

namespace engine::art {
class ArtLibrary;
}

namespace SolitaireMarlune::art {

// Adds the game's catalogues to engine::art::ArtLibrary::Get() (once; later calls
// do nothing), registers the fish models with the mesh library and names the
// sheets a window prepares while the game loads.
void RegisterGameArt();

// The catalogues' parts (CardArt.cpp, UiArt.cpp, TankArt.cpp; the fish skins are
// in FishModelArt.h).
void AddCardSheets(engine::art::ArtLibrary& library);
void AddUiSheets(engine::art::ArtLibrary& library);
// The home function bars' plates, icons and notices (HomeBarArt.cpp).
void AddHomeBarSheets(engine::art::ArtLibrary& library);
// The magic wand, the video mark, the rescue panel's helper fish and the wand's sparkle.
void AddRescueSheets(engine::art::ArtLibrary& library);
void AddCageSheets(engine::art::ArtLibrary& library);
// The weekly score event's pictures.
void AddScoreEventSheets(engine::art::ArtLibrary& library);
// The tank pictures "SceneTexture/scene" + id, one sheet a tank.
void AddTankSheets(engine::art::ArtLibrary& library);
// The fish's shadow and hunger bar ("Fish/Sprites") and the effect sprites ("Effects/Sprites").
void AddAquariumSheets(engine::art::ArtLibrary& library);
// The decoration pictures, sprite "Arch_NN" of the sheet "Fish/Architecture/Arch_NN"
// for every decoration view NN from 01 to kDecorationViews (DecorArt.cpp): a sheet
// each, so a tank holds in memory only the pictures of the decorations it shows.
inline constexpr int kDecorationViews = 42;
std::string DecorationView(int number);
std::string DecorationSheet(const std::string& view);
void AddDecorSheets(engine::art::ArtLibrary& library);
// The player portraits, sprite PortraitName(n) ("img_headpor_NN") of the sheet
// "UI_New/HeadPortrait" for n from 1 to kPortraits, and the leaderboard's medals and
// the profile's icons ("UI_New/LeaderBoard") (PortraitArt.cpp).
inline constexpr int kPortraits = 12;
std::string PortraitName(int number);
void AddPortraitSheets(engine::art::ArtLibrary& library);
// The daily-challenge calendar's cells, markers, crown and medals ("UI/DailyChallenge").
void AddDailyChallengeSheets(engine::art::ArtLibrary& library);
// The falling gift box and the tanks' fish-bowl pictures (GiftArt.cpp).
void AddGiftSheets(engine::art::ArtLibrary& library);

}  // namespace SolitaireMarlune::art
