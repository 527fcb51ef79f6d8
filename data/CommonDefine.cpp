/*
 * Reads the hunger limit from the user configuration on each call, keeping no copy here.
 */
#include "data/CommonDefine.h"

#include "data/tables/ConfigManager.h"

int CommonDefine::maxHungerValue() {
    return Assets::Scripts::Config::ConfigManager::Instance().UserConfig().fish.hungryFull;
}
