#include "events/ActivityRewardUI.h"

#include <algorithm>
#include <any>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "events/ActivityManager.h"
#include "events/ScoreEventView.h"
#include "events/ScoreMadnessBar.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

using namespace ScoreEventView;
using Assets::Scripts::Utilities::Event::CommonEvent;

namespace {

constexpr const char* kOwner = "ActivityRewardUI";
constexpr const char* kCard = "UIPrefab/Activity/RewardItem";
constexpr const char* kFlyIcon = "UIPrefab/Activity/Icon_Reward_Fly";
// Flight timing of the cards (the fly-in from the bar, the pop-out of the box, the way home).
constexpr float kFlyInTime = 0.6f;
constexpr float kFlyHomeTime = 0.55f;
constexpr float kFlyHomeEndScale = 0.5f;
constexpr int kPerRow = 4;
constexpr float kSlotWidth = 230, kSlotHeight = 300;

void Sound(const char* name) { engine::AudioManager::Get().PlaySound(name); }

}  // namespace

// ---- card ----

void ActivityRewardItem::OnInit(const ActivityRewardModel& model, const std::string& sprite, bool isSingle) {
    engine::Transform* t = transform();
    mModel = model;
    SetIcon(Child<engine::Image>(t, "Content/Reward"), sprite, false);
    SetActive(Node(t, "Content/Ribbon"), isSingle);
    SetActive(Node(t, "Content/RibbonBack"), isSingle);
    SetActive(Node(t, "Content/NoRibbonTxt"), !isSingle);
    SetText(Child<engine::Text>(t, "Content/Ribbon/Text"), CountText(model));
    SetText(Child<engine::Text>(t, "Content/NoRibbonTxt"), CountText(model));
}

void ActivityRewardItem::SetFirstIn() {
    Sound("RewardItemIn");
    Trigger("In");
}

void ActivityRewardItem::SetEffectActive(bool on) {
    engine::GameObject* effect = Node(transform(), "Content/Eff_act");
    if (!effect) return;
    if (on) SetActive(effect, true);
    else if (auto* a = effect->GetComponent<engine::StateAnimator>()) a->SetTrigger("Out");
    else SetActive(effect, false);
}

void ActivityRewardItem::Trigger(const char* name) {
    if (auto* a = gameObject()->GetComponent<engine::StateAnimator>()) a->SetTrigger(name);
}

// ---- window ----

void ActivityRewardUI::OnInit() {
    engine::Transform* root = transform();
    boxTrans = root->Find("Content/Center/Box");
    engine::Transform* box = boxTrans.Get();
    prefabBoxPos = box ? box->Find("PrefabPos0") : nullptr;
    prefabFather = box ? box->Find("PrefabFather") : nullptr;
    giftBox = Node(box, "ChestPart");
    titleAnim = Child<engine::StateAnimator>(box, "Title");
    engine::WeakRef<ActivityRewardUI> self(this);
    if (engine::Button* b = PanelButtons::Bind(root, kOwner, "Content/BtnContinue", [self] {
            if (auto* p = self.Get()) p->OnBgBtnClick();
        }))
        btnContinue = b->gameObject();
}

void ActivityRewardUI::OnInitData() {
    rewards.clear();
    sprites.clear();
    ClientManager& client = ClientManager::Instance();
    ScoreMadnessData& data = client.mScoreMadnessData;
    if (data.waitRecieveLevels.empty()) return;
    const ScoreMadnessManager& design = ActivityManager::ScoreMadnessFlag();
    for (int level : data.waitRecieveLevels) {
        const auto& r = design.GetRewardsByLevel(level);
        const auto& s = design.GetRewardSpritesByLevel(level);
        rewards.insert(rewards.end(), r.begin(), r.end());
        sprites.insert(sprites.end(), s.begin(), s.end());
    }
    data.waitRecieveLevels.clear();
    client.SaveScoreMadnessData();
}

void ActivityRewardUI::OnBeforeShow(const Params&) {
    isBox = false;
    continueShown_ = false;
    leaving_ = false;
    arrived_ = 0;
    SetActive(btnContinue.Get(), false);
    SetActive(giftBox.Get(), false);
    OnInitData();
}

void ActivityRewardUI::OnShow(const Params& params) {
    Sound("RewardPanelIn");
    isAnim = !params.empty() && params[0].type() == typeid(bool) ? std::any_cast<bool>(params[0]) : true;
    afterHideCb = nullptr;
    if (params.size() > 1 && params[1].type() == typeid(std::function<void()>))
        afterHideCb = std::any_cast<std::function<void()>>(params[1]);
    if (rewards.empty()) {
        // Nothing to show: the window goes at once, and its opener carries on.
        engine::Log::Warning("ActivityRewardUI: opened with no stage to show; it closes");
        // Hidden once the show has finished (a hide inside the show would be undone by it).
        After(this, 0, [] { UIManager::Instance().Hide(UIPanelType::ActivityGiftRewardUI); });
        return;
    }
    if (rewards.size() == 1) ShowSingleReward();
    else ShowRewardsGroup();
}

ActivityRewardItem* ActivityRewardUI::MakeCard(const ActivityRewardModel& model, const std::string& sprite,
                                               bool isSingle) {
    engine::GameObject* go = engine::Template::Instantiate(kCard, prefabFather.Get());
    if (!go) return nullptr;
    auto* card = go->GetComponent<ActivityRewardItem>();
    if (!card) card = go->AddComponent<ActivityRewardItem>();
    card->OnInit(model, sprite, isSingle);
    rewardItems.emplace_back(card);
    return card;
}

engine::Vector3 ActivityRewardUI::SlotPosition(int i, int n) {
    const int rows = (n + kPerRow - 1) / kPerRow;
    const int row = i / kPerRow;
    const int inRow = std::min(kPerRow, n - row * kPerRow);
    const int col = i % kPerRow;
    const float x = (col - (inRow - 1) / 2.f) * kSlotWidth;
    const float y = ((rows - 1) / 2.f - row) * kSlotHeight;
    return {x, y, 0};
}

void ActivityRewardUI::ShowSingleReward() {
    ActivityRewardItem* card = MakeCard(rewards.front(), sprites.empty() ? "" : sprites.front(), true);
    Trigger("Init");
    engine::WeakRef<ActivityRewardUI> self(this);
    auto arrive = [self] {
        ActivityRewardUI* p = self.Get();
        if (!p) return;
        Sound("RewardBoxArrive");
        if (!p->rewardItems.empty())
            if (ActivityRewardItem* c = p->rewardItems.front().Get()) {
                c->SetFlyArrive();
                c->SetEffectActive(true);
            }
        if (auto* t = p->titleAnim.Get()) t->SetTrigger("In");
        After(p, 0.56f, [self] {
            if (auto* q = self.Get()) q->OpenBgBtn();
        });
    };
    if (!card) {
        arrive();
        return;
    }
    ScoreMadnessBar* bar = ActivityManager::HomeBar(false);
    engine::Transform* father = prefabFather.Get();
    if (isAnim && bar && father) {
        const engine::Vector3 end = father->position();
        engine::Vector3 start = bar->GetTargetPos();
        start.z = end.z;
        Sound("RewardBoxFly");
        Fly(card->transform(), start, end, {-200, 150, 0}, 0.4f, 1.2f, kFlyInTime, arrive);
        return;
    }
    card->transform()->SetLocalPosition({0, 0, 0});
    card->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    card->SetFirstIn();
    arrive();
}

void ActivityRewardUI::ShowRewardsGroup() {
    Trigger("Init");
    engine::WeakRef<ActivityRewardUI> self(this);
    ScoreMadnessBar* bar = ActivityManager::HomeBar(false);
    engine::Transform* father = prefabFather.Get();
    engine::Transform* boxPos = prefabBoxPos.Get();
    if (isAnim && bar && father && boxPos) {
        isBox = true;
        if (engine::GameObject* chest = giftBox.Get())
            SetIcon(chest->GetComponent<engine::Image>(), sprites.empty() ? "" : sprites.front(), false);
        Sound("RewardBoxFly");
        engine::GameObject* icon = engine::Template::Instantiate(kFlyIcon, father);
        const engine::Vector3 end = boxPos->position();
        engine::Vector3 start = bar->GetTargetPos();
        start.z = end.z;
        auto arrive = [self, icon = engine::WeakRef<engine::GameObject>(icon)] {
            ActivityRewardUI* p = self.Get();
            if (!p) return;
            Sound("RewardBoxArrive");
            if (engine::GameObject* i = icon.Get()) engine::GameObject::Destroy(i);
            SetActive(p->giftBox.Get(), true);
            p->Trigger("BoxIn");
            if (auto* t = p->titleAnim.Get()) t->SetTrigger("In");
            After(p, 1.0f, [] { Sound("RewardBoxJump"); });
            After(p, 1.416f, [] { Sound("RewardBoxOpen"); });
            After(p, 1.66f, [self] {
                if (auto* q = self.Get()) q->OpenBox(true);
            });
            After(p, 2.2f, [self] {
                if (auto* q = self.Get()) q->OpenBgBtn();
            });
        };
        if (!icon) {
            arrive();
            return;
        }
        if (engine::Transform* picture = icon->transform()->Find("Reward"))
            SetIcon(picture->gameObject()->GetComponent<engine::Image>(), sprites.empty() ? "" : sprites.front(),
                    false);
        Fly(icon->transform(), start, end, {-200, 150, 0}, 0.4f, 2.f, kFlyInTime, arrive);
        return;
    }
    if (auto* t = titleAnim.Get()) t->SetTrigger("In");
    After(this, 0.27f, [self] {
        ActivityRewardUI* p = self.Get();
        if (!p) return;
        p->OpenBox(false);
        After(p, 0.53f, [self] {
            if (auto* q = self.Get()) q->OpenBgBtn();
        });
    });
}

void ActivityRewardUI::OpenBox(bool animated) {
    const int n = static_cast<int>(rewards.size());
    std::size_t s = 0;
    engine::Transform* boxPos = prefabBoxPos.Get();
    for (int i = 0; i < n; ++i) {
        // A stage's gift-box picture stands before its rewards' pictures: skipped.
        if (s < sprites.size() && IsBoxSprite(sprites[s])) ++s;
        ActivityRewardItem* card = MakeCard(rewards[i], s < sprites.size() ? sprites[s] : "", false);
        ++s;
        if (!card) continue;
        engine::Transform* t = card->transform();
        const engine::Vector3 slot = SlotPosition(i, n);
        if (animated && boxPos) {
            t->SetPosition(boxPos->position());
            t->SetLocalScale({0, 0, 0});
            const engine::Vector3 from = t->position();
            // The slot's world position: the local slot under the cards' parent.
            t->SetLocalPosition(slot);
            const engine::Vector3 to = t->position();
            t->SetPosition(from);
            engine::WeakRef<ActivityRewardItem> ref(card);
            After(this, i * intervalTime, [ref, from, to] {
                if (ActivityRewardItem* c = ref.Get())
                    Fly(c->transform(), from, to, {0, 60, 0}, 0.f, 1.2f, tweenDua, [ref] {
                        if (ActivityRewardItem* d = ref.Get()) {
                            d->SetFloatAction();
                            d->SetEffectActive(true);
                        }
                    });
            });
        } else {
            t->SetLocalPosition(slot);
            t->SetLocalScale({1.2f, 1.2f, 1.2f});
            card->SetFirstIn();
            card->SetEffectActive(true);
        }
    }
}

void ActivityRewardUI::OpenBgBtn() {
    Trigger("Continue");
    SetActive(btnContinue.Get(), true);
    continueShown_ = true;
}

void ActivityRewardUI::OnBgBtnClick() {
    if (!continueShown_ || leaving_) return;
    leaving_ = true;
    if (rewards.size() == 1 || isBox) engine::Messenger::Broadcast(ScoreMadnessBar::ClearScoreMadnessProgress, true);
    Trigger("HideContinue");
    SetActive(btnContinue.Get(), false);
    engine::WeakRef<ActivityRewardUI> self(this);
    After(this, 0.05f, [self] {
        if (auto* p = self.Get())
            if (auto* t = p->titleAnim.Get()) t->SetTrigger("Out");
    });
    After(this, 0.25f, [self] {
        ActivityRewardUI* p = self.Get();
        if (!p) return;
        if (p->isBox) {
            p->Trigger("Out");
            SetActive(p->giftBox.Get(), false);
        }
        UIManager::Instance().HideMask(0.2f, 0, 0.1f);
        Helper::ShowTouchMask(0, false);
        p->PlayRecieveAnim();
    });
}

void ActivityRewardUI::PlayRecieveAnim() {
    std::vector<ActivityRewardItem*> cards;
    for (auto& ref : rewardItems)
        if (ActivityRewardItem* c = ref.Get()) cards.push_back(c);
    engine::WeakRef<ActivityRewardUI> self(this);
    auto finished = [self] {
        Helper::HideTouchMask();
        UIManager::Instance().Hide(UIPanelType::ActivityGiftRewardUI);
    };
    if (cards.empty()) {
        finished();
        return;
    }
    const int total = static_cast<int>(cards.size());
    for (int i = 0; i < total; ++i) {
        ActivityRewardItem* card = cards[i];
        const ActivityRewardModel model = card->Model();
        std::optional<engine::Vector3> target;
        switch (model.RewardType) {
            case ItemType::coin: target = PanelPoint(UIPanelType::HomeFuncBar, "Top/imgCoin"); break;
            case ItemType::fishFood: target = PanelPoint(UIPanelType::Home, "Content/btnFeed"); break;
            default: target = PanelPoint(UIPanelType::HomeFuncBar, "Bottom/btnStart"); break;
        }
        engine::WeakRef<ActivityRewardItem> ref(card);
        After(this, i * intervalTime, [self, ref, model, target, total, finished] {
            ActivityRewardItem* c = ref.Get();
            auto land = [self, ref, model, total, finished] {
                Sound(model.RewardType == ItemType::coin ? "019_key" : "021_hint");
                if (ActivityRewardItem* d = ref.Get()) SetActive(d->gameObject(), false);
                ActivityRewardUI* p = self.Get();
                const bool last = p && ++p->arrived_ == total;
                if (last) finished();
                if (model.RewardType == ItemType::coin)
                    engine::Messenger::Broadcast(CommonEvent::ItemGetAnimOnceFinish, ItemType::coin, model.RewardValue);
                else engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, model.RewardType, model.RewardValue);
            };
            if (!c) {
                land();
                return;
            }
            c->SetEffectActive(false);
            const engine::Vector3 from = c->transform()->position();
            engine::Vector3 to = target.value_or(from);
            to.z = from.z;
            Fly(c->transform(), from, to, {150, 200, 0}, c->transform()->localScale().x, kFlyHomeEndScale, kFlyHomeTime,
                land);
        });
    }
}

void ActivityRewardUI::OnAfterHide() {
    rewards.clear();
    sprites.clear();
    for (auto& ref : rewardItems)
        if (ActivityRewardItem* c = ref.Get()) engine::GameObject::Destroy(c->gameObject());
    rewardItems.clear();
    continueShown_ = false;
    if (afterHideCb) {
        std::function<void()> cb = std::move(afterHideCb);
        afterHideCb = nullptr;
        cb();
    }
}

bool ActivityRewardUI::OnBack() {
    // The back key answers as the continue button once the cards are in; before, it waits.
    OnBgBtnClick();
    return true;
}

void ActivityRewardUI::Trigger(const char* name) {
    if (engine::StateAnimator* a = Animator()) a->SetTrigger(name);
}
