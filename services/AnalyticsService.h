// The game's analytics services: the sink every sender writes to (the data folder's
// event files unless a test or tool puts another in) and the provider of the dynamic
// super properties that every main-service event carries.
#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/singleton/Singleton.h"
#include "services/AnalyticsSink.h"

class DynamicProp;

class AnalyticsService : public engine::Singleton<AnalyticsService> {
public:
    void SetDynamicSuperPropertiesProvider(std::shared_ptr<DynamicProp> provider) { provider_ = std::move(provider); }
    const std::shared_ptr<DynamicProp>& dynamicSuperPropertiesProvider() const { return provider_; }

    void Write(const AnalyticsRecord& record);
    // The sink in use; SetSink(nullptr) returns to the files.
    AnalyticsSink& Sink();
    void SetSink(std::shared_ptr<AnalyticsSink> sink) { sink_ = std::move(sink); }
    // The data folder's event files (made on first use; read back by tests and tools).
    FileAnalyticsSink& Files();
    // Starts the files again from the settings (a test with a fresh data folder).
    void ResetFiles();

private:
    std::shared_ptr<DynamicProp> provider_;
    std::shared_ptr<AnalyticsSink> sink_;
    std::shared_ptr<FileAnalyticsSink> files_;
};
