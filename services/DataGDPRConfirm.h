// The player's consent to personalised ads, saved under "GDPRConfirm": whether the
// consent prompt is still to be offered (`firstShow`) and the answer (`agree`).
#pragma once

#include "engine/core/Seam.h"
#include <functional>

#include "data/codec/RecordField.h"
#include "engine/singleton/Singleton.h"

namespace QuorlySDK {

class GDPRConfirm {
public:
    bool firstShow = true;
    bool agree = true;
    static constexpr auto Fields() {
        return std::tuple{MakeField("firstShow", &GDPRConfirm::firstShow), MakeField("agree", &GDPRConfirm::agree)};
    }
};

class DataGDPRConfirm : public engine::Singleton<DataGDPRConfirm> {
public:
    static constexpr const char* GDPRConfirmName = "GDPRConfirm";
    GDPRConfirm gdprConfirm;

    DataGDPRConfirm();
    bool GetGDPRFirstShow() const { return gdprConfirm.firstShow; }
    void SetGDPRFirstShow(bool first);
    bool GetGDPRAgreeState() const { return gdprConfirm.agree; }
    void SetGDPRAgreeState(bool agree);
    // The consent the ad networks are started with: personalised ads only once the
    // player has answered the prompt and agreed.
    bool ConsentForAds() const { return !gdprConfirm.firstShow && gdprConfirm.agree; }

    // Shows the consent prompt; the answer comes back through SetGDPRAgreeState. Until a
    // prompt is plugged in, nothing is shown and ads stay non-personalised.
    static inline engine::Seam<void()> showPrompt{"DataGDPRConfirm.showPrompt"};
};

}  // namespace QuorlySDK
