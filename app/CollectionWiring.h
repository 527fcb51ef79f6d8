// The gift boxes' and the feeding dialogs' part of the composition root: their panel
// components and the home-screen places they aim at.
#pragma once

void RegisterCollectionPanels();
void WireCollection();
