// Aquarium art: the tank pictures, the fish's shadow and hunger bar, and the
// sprites of the fish and tank effects.
#include <cmath>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {

void AddTankSheets(ArtLibrary& library) { (void)library; }

void AddAquariumSheets(ArtLibrary& library) { (void)library; }

}  // namespace SolitaireMarlune::art
