// The single instance that tracks the coins dropped by fed fish: hands out their
// ids, finds a free landing spot, sends every lying coin flying when one is tapped
// or has waited long enough, and clears them all when the home overlay hides.
#pragma once

#include <vector>

#include "effects/CoinFall.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "framework/MarluneSingleton.h"

class CoinFallController : public Marlune::Singleton<CoinFallController> {
public:
    static constexpr const char* kTypeName = "CoinFallController";

    std::vector<engine::WeakRef<CoinFall>> coinFalls;
    int coinIndex = 0;
    bool clearAll = false;
    engine::WeakRef<engine::GameObject> flyCoinPrefabParent;
    float coinFlyInternal = 0.1f;
    float autoFlyTime = 4;

    int CoinIndex() const { return coinIndex; }
    bool ClearAll() const { return clearAll; }

    int AddCoin(CoinFall* coinFall);
    void RemoveCoin(int id);
    bool CheckHaveCoin(engine::Vector3 pos) const;
    void AutoFlyCoin(CoinFall* leading = nullptr);
    void AutoFlyCoinNoAnim();
    void InitCoinFall() { clearAll = false; }
    // Live coins (tests, the state report).
    int LiveCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};
