/*
 * Keeps tutorial flags as saved text behind a cache that fills on demand, and writes the tutorial
 * step straight to the player record.
 */
#include "screens/GuideManager.h"

#include "data/records/ClientManager.h"

engine::Task<bool> GuideManager::Init() {
    mCurStep = ClientManager::Instance().mUserData.GuideStep;
    // Calling Init again replaces the cache with an empty one, so flags are then read from storage
    // anew.
    guideEventDict.emplace();
    co_return true;
}

bool GuideManager::GetGuideEvent(const std::string& guideEvent) {
    if (!guideEventDict) return false;
    auto found = guideEventDict->find(guideEvent);
    // The default "0" is cached too, so an unset flag is looked up in storage once.
    if (found == guideEventDict->end())
        found = guideEventDict->emplace(guideEvent, ClientManager::Instance().GetString(guideEvent, "0")).first;
    return found->second == "1";
}

void GuideManager::SetGuideEvent(const std::string& guideEvent, const std::string& value) {
    ClientManager::Instance().SaveString(guideEvent, value);
    // Before Init there is no cache: the stored text is read on the first use after it.
    if (guideEventDict) (*guideEventDict)[guideEvent] = value;
}

void GuideManager::SetGuideStep(int step) {
    ClientManager& cm = ClientManager::Instance();
    cm.mUserData.GuideStep = step;
    cm.SaveUserData();
}
