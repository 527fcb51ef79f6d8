// The shop's order book. So far: loads the saved book (creating and saving an empty
// one on a first start) and listens for the end of loading to re-check pending orders.
#pragma once

#include <string>

#include "engine/singleton/Singleton.h"

class DataOrder : public engine::Singleton<DataOrder> {
public:
    static constexpr const char* SaveName = "DataOrderSave";
    void Init();
    // The saved book as stored (typed-writer JSON).
    const std::string& datasave() const { return datasave_; }
    int pendingChecks() const { return pendingChecks_; }

private:
    std::string datasave_;
    int pendingChecks_ = 0;
    bool listening_ = false;
};
