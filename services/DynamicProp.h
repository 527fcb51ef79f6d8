// The dynamic super properties every analytics event carries: the completed deals.
#pragma once

#include <nlohmann/json_fwd.hpp>

class DynamicProp {
public:
    nlohmann::json GetDynamicSuperProperties() const;
};
