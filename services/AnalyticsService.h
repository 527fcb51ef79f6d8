// The analytics sink of the game. So far: holds the provider of the dynamic
// super properties that every event carries.
#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/singleton/Singleton.h"

class DynamicProp;

class AnalyticsService : public engine::Singleton<AnalyticsService> {
public:
    void SetDynamicSuperPropertiesProvider(std::shared_ptr<DynamicProp> provider) { provider_ = std::move(provider); }
    const std::shared_ptr<DynamicProp>& dynamicSuperPropertiesProvider() const { return provider_; }

private:
    std::shared_ptr<DynamicProp> provider_;
};
