// The SDK's rating, quit and consent dialogs and the saved records behind them: the
// rating state (how often the rating prompt was asked for, whether the player rated),
// the consent record ({firstShow, agree}), the five-star rating dialog, the quit window
// and the consent dialog.
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "data/codec/RecordField.h"
#include "engine/routine/Routine.h"
#include "engine/singleton/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/DataGDPRConfirm.h"
#include "services/UIDialog.h"

namespace QuorlySDK {

struct RateCtrlSaveDate {
    int askedRateTime = 0;
    bool isRated = false;
    static constexpr auto Fields() {
        return std::tuple{MakeField("askedRateTime", &RateCtrlSaveDate::askedRateTime, 0, kMaxCount),
                          MakeField("isRated", &RateCtrlSaveDate::isRated)};
    }
};

class RateController : public engine::Singleton<RateController> {
public:
    static constexpr const char* kSaveKey = "RateCtrlSaveDate";
    RateCtrlSaveDate saveData;

    // Whether the promotion may be shown, and the rating prompt's interval ("rate_pop"):
    // the mediation plugs its answers in; without them the prompt is never due.
    static inline engine::Seam<bool()> isShowSelfAd{"RateController.isShowSelfAd"};
    static inline engine::Seam<int()> ratePopTimes{"RateController.ratePopTimes"};

    RateController();
    bool rated() const { return saveData.isRated; }
    bool IsShowRate();
    static bool IsRatePass(int star) { return star > 3; }
    // Four or five stars open the store page; any choice counts as rated.
    void Rate(int star);
    void ShowRate();
    void SetIsRated(bool rated);
    // "market://details?id=" + the application id.
    static std::string StorePage();

private:
    void Save();
};

class UITipRate : public engine::CloneableComponent<UITipRate, UIDialog> {
public:
    static constexpr const char* kName = "UITipRate";
    std::vector<engine::Toggle*> mStars;
    bool init = false;

    void Awake() override;
    void Init();
    void Star() {
        init = false;
        Init();
    }
    void OnCloseClick() { Close(); }
    void StarOne(bool ison) {
        if (ison) StarMark(1);
    }
    void StarTow(bool ison) {
        if (ison) StarMark(2);
    }
    void StarThree(bool ison) {
        if (ison) StarMark(3);
    }
    void StarFour(bool ison) {
        if (ison) StarMark(4);
    }
    void StarFive(bool ison) {
        if (ison) StarMark(5);
    }
    void StarMark(int num);

protected:
    void BeforeShow() override;
    void BeforeClose() override;

private:
    engine::Routine MarkLater(int num);
    bool marking_ = false;  // a star was chosen; further taps wait for the close
};

class UIQuitWindow : public engine::CloneableComponent<UIQuitWindow, UIDialog> {
public:
    static constexpr const char* kName = "UIQuitWindow";
    // Sends the app to the background (the mediation plugs it in).
    static inline engine::Seam<void()> sentToBack{"UIQuitWindow.sentToBack"};

    void Awake() override;
    void Exit();
};

class UIGDPRConfirmDialog : public engine::CloneableComponent<UIGDPRConfirmDialog, UIDialog> {
public:
    static constexpr const char* kName = "UIGDPRConfirmDialog";

    // The dialog is due: the watchdog has answered (asking for it) and the player has
    // not been asked before.
    static bool IsDue();
    // Creates and shows the dialog under `parent` when due and none is open; the dialog
    // shown, or null.
    static UIGDPRConfirmDialog* OfferIfDue(engine::GameObject* parent);
    static UIGDPRConfirmDialog* open() { return open_; }

    void Awake() override;
    void OnDestroy() override;
    void ClickAgree();
    void ClickDisagree();

protected:
    void AfterShow() override;
    void AfterClose() override;

private:
    void Answer(bool agree);
    bool answered_ = false;
    static inline UIGDPRConfirmDialog* open_ = nullptr;
};

}  // namespace QuorlySDK
