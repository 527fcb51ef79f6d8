/*
 * OnInit reads the pack's price and size, binds the buttons and writes the labels, and each show
 * picks which of the two parts is visible. Buying pays at once and then hides the panel; the video
 * route hides the panel after asking for the video and grants the pack from its callback. Both
 * routes add the food to the client's records before starting the flight, which is only a display.
 */
#include "home/BuyFishFoodUI.h"

#include "data/ItemGetAnimInfo.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "engine/platform/Log.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"

namespace {
constexpr const char* kOwner = "BuyFishFoodUI";
constexpr const char* kBox = "Content/Center/Box/";

void SetText(engine::Transform* root, const std::string& path, const std::string& text) {
    if (engine::Text* t = PanelButtons::TextAt(root, path)) t->text = text;
}

// A flight of fish food to the feed button, if the home panel is there.
void FlyFood(int num) {
    // Without a home panel the flight is skipped; the food has already been added by then.
    UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
    if (!home) return;
    ItemGetAnimInfo info;
    info.SetTypeAndValue(ItemType::fishFood, num, false);
    home->PrepareItemFly({info});
}
}  // namespace

void BuyFishFoodUI::OnInit() {
    const auto& food = Assets::Scripts::Config::ConfigManager::Instance().UserConfig().cost.food;
    // The first entry is the price and the second the pack size, each 0 when absent: {100, 5}
    // shows "X5" and "100".
    fishFoodCost = !food.empty() ? food[0] : 0;
    fishFoodNum = food.size() > 1 ? food[1] : 0;
    engine::Transform* root = transform();
    const std::string box = kBox;
    videoPart = PanelButtons::Node(root, kOwner, box + "VideoPart");
    buyPart = PanelButtons::Node(root, kOwner, box + "BuyPart");
    // Listeners hold the panel weakly, so a click after its destruction finds null.
    engine::WeakRef<BuyFishFoodUI> self(this);
    auto buy = [self] {
        if (BuyFishFoodUI* p = self.Get()) p->OnBtnBuyClick();
    };
    PanelButtons::Bind(root, kOwner, box + "BuyPart/btnBuy", buy);
    PanelButtons::Bind(root, kOwner, box + "VideoPart/btnBuy", buy);
    PanelButtons::Bind(root, kOwner, box + "VideoPart/btnVideo", [self] {
        if (BuyFishFoodUI* p = self.Get()) p->OnBtnVideoClick();
    });
    PanelButtons::Bind(root, kOwner, box + "btnClose", [self] {
        if (BuyFishFoodUI* p = self.Get()) p->OnBtnCloseClick();
    });
    // Both parts carry the same labels, written once here and not on later shows.
    for (const char* part : {"BuyPart/", "VideoPart/"}) {
        SetText(root, box + part + "Num", "X" + std::to_string(fishFoodNum));
        SetText(root, box + part + "btnBuy/Num", std::to_string(fishFoodCost));
    }
}

void BuyFishFoodUI::OnShow() { ShowPart(); }

void BuyFishFoodUI::ShowPart() {
    ClientManager& client = ClientManager::Instance();
    auto& counter = client.mAdsMethodsData.FreeFishFood;
    // The quota check takes the counter by reference, so an empty one has to be filled first.
    if (!counter) counter = AdsMethodData::FaAdData{};
    const auto& root = DataManager::Instance().GetAdsMethodsData();
    const bool quota = root && DataManager::Instance().GetTodayAdsMethods(root->FreeFishFood, *counter, false);
    // All three conditions must hold; with food left, say FishFoodNum = 2, the coin part shows
    // even if a video is ready.
    const bool video = quota && client.mUserData.FishFoodNum <= 0 && QuorlySDK::AdSdk::Instance().IsVideoReady();
    // Exactly one of the parts is switched on.
    PanelButtons::SetActive(videoPart.Get(), video);
    PanelButtons::SetActive(buyPart.Get(), !video);
    client.SaveAdsMethodsData();
}

void BuyFishFoodUI::OnBtnBuyClick() {
    ClientManager& client = ClientManager::Instance();
    // A balance equal to the price is enough: 100 coins buy a pack at 100, while 99 lead to the
    // shop.
    if (client.mUserData.Coin < fishFoodCost) {
        // The tip appears when no shop is connected or when it reports that it could not open.
        if (!showCoinStore || !showCoinStore("fish_food_jump")) Helper::ShowTipsPopup("Not enough coins", false);
    } else {
        // The cost is passed as a negative change, to the balance and to the event alike.
        client.AddCoin(-fishFoodCost, "fishfood");
        QuorlyGame::TAEvent::SendCoinsUpdateEvent(QuorlyGame::TEAEventType::FishFood, -fishFoodCost);
        client.AddFishFood(fishFoodNum, "coin");
        client.AddBuyFishfoodTimes();
        QuorlyGame::TAEvent::SendFishfoodGetEvent(QuorlyGame::TEAEventType::FishFoodChangeBuy, fishFoodNum);
        FlyFood(fishFoodNum);
    }
    // Reached on both branches, so the panel also closes when the coins fell short.
    UIManager::Instance().Hide(UIPanelType::BuyFishFood);
}

void BuyFishFoodUI::OnBtnVideoClick() {
    QuorlySDK::AdSdk& ads = QuorlySDK::AdSdk::Instance();
    // Asked again at the click, since the video may have stopped being ready after ShowPart chose
    // this part; the panel then stays open.
    if (!ads.IsVideoReady()) {
        Helper::ShowTipsPopup(PanelButtons::Localized("tips.hint.noad"));
        return;
    }
    GameController::Instance().mAdSituation = "feed_btn";
    // The panel is hidden while the video plays, so the callback must not rely on it still
    // existing.
    engine::WeakRef<BuyFishFoodUI> self(this);
    ads.ShowRewardedVideo([self] {
        if (BuyFishFoodUI* p = self.Get()) p->GrantVideoPack();
    });
    UIManager::Instance().Hide(UIPanelType::BuyFishFood);
}

void BuyFishFoodUI::GrantVideoPack() {
    ClientManager& client = ClientManager::Instance();
    client.AddFishFood(fishFoodNum, "coin");
    QuorlyGame::TAEvent::SendFishfoodGetEvent(QuorlyGame::TEAEventType::FishFoodAD, fishFoodNum);
    auto& counter = client.mAdsMethodsData.FreeFishFood;
    if (!counter) counter = AdsMethodData::FaAdData{};
    // Counts units of food, not videos: with packs of 5, two videos add 10.
    counter->num += fishFoodNum;
    counter->frq = 0;
    client.SaveAdsMethodsData();
    client.AddWatchNum();
    FlyFood(fishFoodNum);
}

void BuyFishFoodUI::OnBtnCloseClick() { UIManager::Instance().Hide(UIPanelType::BuyFishFood); }

bool BuyFishFoodUI::OnBack() {
    OnBtnCloseClick();
    return true;
}
