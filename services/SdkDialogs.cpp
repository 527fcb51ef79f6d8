/*
 * Runs the rating, quit and consent dialogs and keeps the player's answers. A chosen star goes
 * from its toggle through StarMark and a short routine to RateController, which saves the record
 * and may open the store page. The consent dialog passes its answer to DataGDPRConfirm and then
 * has AdSdk apply it. Buttons are looked up by path in Awake, and one that isn't found is left
 * unwired.
 */
#include "services/SdkDialogs.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/routine/Task.h"
#include "services/AdSdk.h"
#include "services/GameSaveData.h"
#include "services/QuorlyUtils.h"
#include "services/SdkLinks.h"
#include "services/SdkSettings.h"
#include "services/WatchDog.h"

namespace QuorlySDK {

namespace {
engine::Button* ButtonAt(engine::GameObject* go, const char* path) {
    engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

// ---- rating ----

RateController::RateController() {
    // Without a saved record the defaults stand: asked zero times and not rated.
    if (auto saved = GameSaveData::Instance().Load<RateCtrlSaveDate>(kSaveKey)) saveData = *saved;
}

void RateController::Save() { GameSaveData::Instance().Save(kSaveKey, saveData); }

std::string RateController::StorePage() { return "market://details?id=" + SdkSettings::Instance().ApplicationId(); }

// Asking has a side effect: each permitted call raises the saved counter, whether or not the
// prompt is then due. Refused calls are not counted.
bool RateController::IsShowRate() {
    const bool mayShow = isShowSelfAd && isShowSelfAd();
    if (!mayShow || saveData.isRated) {
        QuorlyUtils::Log("RateController not allow to rate or already rated!");
        return false;
    }
    if (saveData.askedRateTime < kMaxCount) ++saveData.askedRateTime;
    Save();
    const int p = ratePopTimes ? ratePopTimes() : 0;
    // With an interval of 3 the prompt is due on the 3rd, 6th and 9th counted request. Testing p
    // first avoids a division by zero when no interval is plugged in.
    const bool show = p >= 1 && saveData.askedRateTime % p == 0;
    QuorlyUtils::Log("RateController IsShowRate show = " + std::string(show ? "True" : "False") +
                     ", saveData.askedRateTime = " + std::to_string(saveData.askedRateTime) +
                     ", rate_pop: " + std::to_string(p));
    return show;
}

// Five stars open the store page and two do not, but both are saved as rated, which makes
// IsShowRate refuse from then on.
void RateController::Rate(int star) {
    if (star >= 4) ShowRate();
    engine::Log::Info("RateController Rate star = ", star);
    saveData.isRated = true;
    Save();
}

void RateController::ShowRate() { SdkLinks::Open(StorePage()); }

void RateController::SetIsRated(bool rated) {
    saveData.isRated = rated;
    Save();
}

void UITipRate::Awake() {
    // The order in which toggles are collected matters: Init gives the first one the value of one
    // star and the last one five.
    mStars.clear();
    if (engine::Transform* stars = transform()->Find("Content/Stars"))
        for (engine::Toggle* t : stars->gameObject()->GetComponentsInChildren<engine::Toggle>(true))
            mStars.push_back(t);
    if (engine::Button* close = ButtonAt(gameObject(), "Content/btnClose"))
        close->onClick.AddListener([this] { OnCloseClick(); });
}

void UITipRate::Init() {
    // With any other number of toggles nothing is wired and init stays false, so BeforeShow tries
    // again at the next showing.
    if (mStars.size() != 5) return;
    mStars[0]->onValueChanged.AddListener([this](bool on) { StarOne(on); });
    mStars[1]->onValueChanged.AddListener([this](bool on) { StarTow(on); });
    mStars[2]->onValueChanged.AddListener([this](bool on) { StarThree(on); });
    mStars[3]->onValueChanged.AddListener([this](bool on) { StarFour(on); });
    mStars[4]->onValueChanged.AddListener([this](bool on) { StarFive(on); });
    init = true;
}

void UITipRate::BeforeShow() {
    if (!init) Init();
    for (engine::Toggle* t : mStars) t->SetIsOn(false, false);
    // Lifts the block left by the previous choice; otherwise a dialog shown again would ignore
    // every star.
    marking_ = false;
}

// Takes no account of whether a star was chosen, so dismissing the dialog also counts as rated.
void UITipRate::BeforeClose() { RateController::Instance().SetIsRated(true); }

// The first star wins: marking_ stays set until BeforeShow, so a second toggle can't start another
// routine.
void UITipRate::StarMark(int num) {
    if (marking_) return;
    marking_ = true;
    engine::Routines::Start(this, MarkLater(num));
}

engine::Routine UITipRate::MarkLater(int num) {
    co_await engine::Wait::Seconds(0.05);
    // The choice is recorded before the dialog closes, after a wait of 0.05 seconds.
    RateController::Instance().Rate(num);
    Close();
}

// ---- quit ----

void UIQuitWindow::Awake() {
    if (engine::Button* exit = ButtonAt(gameObject(), "Content/btnExit")) exit->onClick.AddListener([this] { Exit(); });
    if (engine::Button* close = ButtonAt(gameObject(), "Content/btnClose"))
        close->onClick.AddListener([this] { Close(); });
}

void UIQuitWindow::Exit() {
    Close();
    // The window has already been told to close; with nothing plugged in, the only further effect
    // is a log line.
    if (sentToBack) sentToBack();
    else QuorlyUtils::Log("UIQuitWindow Exit: nothing sends the app to the background");
}

// ---- consent ----

bool UIGDPRConfirmDialog::IsDue() {
    const WatchDog& dog = WatchDog::Instance();
    // Requires isInit as well as one of the two flags, so no dialog is offered before the watchdog
    // has answered.
    return dog.isInit && (dog.isDog || dog.isTeu) && DataGDPRConfirm::Instance().GetGDPRFirstShow();
}

UIGDPRConfirmDialog* UIGDPRConfirmDialog::OfferIfDue(engine::GameObject* parent) {
    // The open dialog is checked first, so repeated offers don't stack a second one.
    if (open_ || !IsDue()) return nullptr;
    UIGDPRConfirmDialog* dialog = Create<UIGDPRConfirmDialog>(parent);
    if (!dialog) return nullptr;
    dialog->Show();
    return dialog;
}

void UIGDPRConfirmDialog::Awake() {
    // Registered here rather than in OfferIfDue, so a dialog created another way also blocks
    // further offers.
    open_ = this;
    if (engine::Button* no = ButtonAt(gameObject(), "Content/mDisagreeBtn"))
        no->onClick.AddListener([this] { ClickDisagree(); });
    if (engine::Button* yes = ButtonAt(gameObject(), "Content/mAgreeBtn"))
        yes->onClick.AddListener([this] { ClickAgree(); });
}

void UIGDPRConfirmDialog::OnDestroy() {
    // Only the registered dialog clears the pointer; destroying another instance leaves it in
    // place.
    if (open_ == this) open_ = nullptr;
}

void UIGDPRConfirmDialog::AfterShow() {
    // Offered once; until the player answers, the record says "not agreed", so a run
    // that ends with the dialog open never counts as consent.
    DataGDPRConfirm& data = DataGDPRConfirm::Instance();
    data.gdprConfirm.agree = false;
    data.SetGDPRFirstShow(false);
}

void UIGDPRConfirmDialog::ClickAgree() { Answer(true); }
void UIGDPRConfirmDialog::ClickDisagree() { Answer(false); }

void UIGDPRConfirmDialog::Answer(bool agree) {
    // The first answer is final for this dialog, so a tap on the other button while it closes
    // changes nothing.
    if (answered_) return;
    answered_ = true;
    // The answer is recorded before ApplyConsent, which is handed no answer of its own.
    DataGDPRConfirm::Instance().SetGDPRAgreeState(agree);
    AdSdk::Instance().ApplyConsent();
    if (state != 2) Close();
}

// Destroying the object leads to OnDestroy, which frees open_. A later offer builds a new dialog,
// so answered_ needs no reset.
void UIGDPRConfirmDialog::AfterClose() { engine::GameObject::Destroy(gameObject()); }

}  // namespace QuorlySDK
