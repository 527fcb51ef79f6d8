// In-app purchase manager. So far: its start-up initialisation, which has nothing to do.
#pragma once

#include "engine/singleton/Singleton.h"

namespace QuorlyGame {

class IAPManager : public engine::Singleton<IAPManager> {
public:
    void Init() {}
};

}  // namespace QuorlyGame
