#include "services/DynamicProp.h"

#include <nlohmann/json.hpp>

#include "data/records/ClientManager.h"

nlohmann::json DynamicProp::GetDynamicSuperProperties() const {
    return {{"complete_deals", ClientManager::Instance().mGameEventData.completeDeals}};
}
