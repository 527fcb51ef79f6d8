/*
 * Registers the card sheets, then the UI sheets, which fixes their sheet order.
 */
#include "engine/art/ArtLibrary.h"

namespace engine::art {

void AddCardSheets(ArtLibrary& library);
void AddUiSheets(ArtLibrary& library);

void BuildCatalogue(ArtLibrary& library) {
    AddCardSheets(library);
    AddUiSheets(library);
}

}  // namespace engine::art
