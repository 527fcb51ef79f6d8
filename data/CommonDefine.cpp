#include "data/CommonDefine.h"

#include "data/ConfigManager.h"

int CommonDefine::maxHungerValue() {
    return Assets::Scripts::Config::ConfigManager::Instance().UserConfig().fish.hungryFull;
}
