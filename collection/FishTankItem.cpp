/*
 * Builds one tank row and repaints it from the saved data. The constructor looks up the row's
 * parts once, hooks its buttons and splits its feeds over the stars; RefreshItem later picks the
 * state from the feed count, the owned tanks and the current tank, and SetState paints it. Taps
 * act on the state last painted and report to the list through fishtankUI. The rows share the
 * list's latestFishtankItem, which must be null when a refresh pass starts, and the pass must run
 * from the first row to the last. Parts the template lacks stay empty and are skipped.
 */
#include "collection/FishTankItem.h"

#include <algorithm>
#include <map>

#include "collection/FishtankUI.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"

namespace {

engine::GameObject* Go(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
template <typename C>
C* Comp(engine::Transform* root, const std::string& path) {
    engine::GameObject* go = Go(root, path);
    return go ? go->GetComponent<C>() : nullptr;
}
void Show(const engine::WeakRef<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Both prefixes end in a slash, so a child's path can be appended as it is.
constexpr const char* kLock = "Content/Button/Lock/";
constexpr const char* kUnlock = "Content/Button/Unlock/";
constexpr int kSlots = 5;

}  // namespace

// A started star jumps to minStarRate and stays below maxStarRate until its last feed makes it
// full. With start 10, sum 10 and the default rates, 10 feeds give -1, 15 give 0.1 + 0.5 * 0.75 =
// 0.475, and 20 give 1. A span of 0 feeds counts as full once passed, which also keeps the
// division from a zero divisor.
float FishtankItemStar::Fill(int p) const {
    if (p <= startLightTimes) return -1;
    const int q = p - startLightTimes;
    if (sumTimes <= 0 || q >= sumTimes) return 1;
    return minStarRate + static_cast<float>(q) / static_cast<float>(sumTimes) * (maxStarRate - minStarRate);
}

void FishtankItemStar::RefreshProgress(int p) {
    const float fill = Fill(p);
    engine::Image* img = starImg.Get();
    engine::Transform* section = starSection.Get();
    if (img) img->gameObject()->SetActive(fill >= 0);
    // The section marks the fill's edge, so it shows on a partly filled star but not on a full
    // one.
    if (section) section->gameObject()->SetActive(fill >= 0 && fill < 1);
    if (fill < 0) return;
    if (img) img->fillAmount = fill;
    if (section && fill < 1 && img) {
        const float h = img->rectTransform() ? img->rectTransform()->rect().height : 0;
        const engine::Vector3 at = section->localPosition();
        // The edge follows the fill: an image 100 high at fill 0.475 puts the section at 47.5 - 47
        // = 0.5.
        section->SetLocalPosition({at.x, h * fill + sectionStart, 0});
    }
}

std::vector<std::pair<int, int>> FishTankItem::StarSpans(int n, int c) {
    std::vector<std::pair<int, int>> spans;
    if (n <= 0 || c <= 0) return spans;
    // Ten feeds over three stars give {0,3}, {3,3} and {6,4}. With fewer feeds than stars the
    // share is 0, so two feeds over three stars give {0,0}, {0,0} and {0,2}, and the first feed
    // fills the first two at once.
    const int per = n / c;
    for (int i = 0; i < c; ++i) spans.push_back({i * per, i == c - 1 ? n - (c - 1) * per : per});
    return spans;
}

std::string FishTankItem::LockedTip(bool previousLocked, int feedsLeft) {
    if (previousLocked) return "Please unlock the previous aquarium first";
    return "Feed the fish  <color=#07A40F>" + std::to_string(feedsLeft) + " times</color> to unlock a new aquarium!";
}

std::string FishTankItem::TankName(const std::string& key) {
    static const std::map<std::string, std::string> names = {
        {"tank_name_1", "Coral Bay"},    {"tank_name_2", "Kelp Forest"},   {"tank_name_3", "Sunken Ship"},
        {"tank_name_4", "Crystal Cave"}, {"tank_name_5", "Lagoon Palace"}, {"tank_name_6", "Deep Trench"}};
    auto it = names.find(key);
    // An unknown key is returned unchanged and so shows up on screen as the name.
    return it == names.end() ? key : it->second;
}

FishTankItem::FishTankItem(engine::Transform* trans, const SceneInfo& info, std::function<void()> action,
                           FishtankUI* panel, int needTimes_)
    : needTimes(needTimes_), mTrans(trans), info_(info), mAction(std::move(action)), fishtankUI(panel) {
    const std::string lock = kLock, unlockP = kUnlock;
    lockPart = Go(trans, "Content/Button/Lock");
    unLockPart = Go(trans, "Content/Button/Unlock");
    lockFishTankImg = trans ? trans->Find(lock + "FishTankImg") : nullptr;
    feedProgressFill = Comp<engine::Image>(trans, lock + "Description/Progress/Slider");
    feedProgressNum = Comp<engine::Text>(trans, lock + "Description/Progress/Num");
    starsParent = Go(trans, lock + "Description/ProgressStar");
    tick = Go(trans, unlockP + "Tick");
    normalTrans = Go(trans, unlockP + "NormalImg");
    selectedTrans = Go(trans, unlockP + "FishTankImg");
    newFishtankTip = Go(trans, unlockP + "Flag");
    if (!lockPart || !unLockPart) engine::Log::Error("FishTankItem: the row template lacks its lock parts");
    // The listeners hold a bare `this`, so the row must stay alive at the same address for as long
    // as its buttons can be tapped.
    if (auto* b = Comp<engine::Button>(trans, "Content/Button")) b->onClick.AddListener([this] { OnBtnClick(); });
    for (int i = 0; i < kSlots; ++i) {
        const std::string slot = unlockP + "Decorations/DecorationItem" + std::to_string(i) + "/";
        // A missing part still adds an empty entry, so both lists have kSlots entries and the
        // index stays the slot number.
        mbuildLockGos.emplace_back(Go(trans, slot + "Lock"));
        mbuildIconGos.emplace_back(Go(trans, slot + "Unlock/Icon"));
        if (auto* b = Comp<engine::Button>(trans, slot + "Lock/Button"))
            b->onClick.AddListener([this, i] { OnSlotClick(i); });
    }
    const std::string name = TankName(info_.name);
    for (const std::string& path : {lock + "Description/FishTankName", unlockP + "FishTankName"})
        if (auto* t = Comp<engine::Text>(trans, path)) t->text = name;
    for (const std::string& path : {unlockP + "FishTankImg/image", lock + "FishTankImg", unlockP + "NormalImg"})
        if (auto* img = Comp<engine::Image>(trans, path)) img->sprite = {info_.atlasPath, info_.imgName};
    // The stars need their spans before SetState, since the locked state fills them.
    InitStars();
    SetState(locking);
}

void FishTankItem::InitStars() {
    fishtankItemStars.clear();
    engine::GameObject* parent = starsParent.Get();
    if (!parent) return;
    // One star is made per child of the parent, so the template sets how many stars share the
    // feeds.
    for (engine::Transform* c : parent->transform()->children()) {
        FishtankItemStar star;
        star.starImg = Comp<engine::Image>(c, "Star");
        engine::Transform* section = c->Find("StarMask/Section");
        star.starSection = section;
        fishtankItemStars.push_back(star);
    }
    const auto spans = StarSpans(needTimes, static_cast<int>(fishtankItemStars.size()));
    for (std::size_t i = 0; i < spans.size(); ++i) fishtankItemStars[i].SetInfo(spans[i].first, spans[i].second);
}

void FishTankItem::SetState(State state) {
    mState = state;
    // All state parts are hidden first, so each case only has to show its own. The stars' parent
    // is not among them; RefreshItem decides on it.
    for (auto* part : {&unLockPart, &lockPart, &tick, &newFishtankTip, &normalTrans, &selectedTrans})
        Show(*part, false);
    ClientManager& client = ClientManager::Instance();
    switch (state) {
        case unlock: {
            Show(unLockPart, true);
            Show(normalTrans, true);
            const FishTankData* data = client.GetFishTankData(std::to_string(info_.id));
            // The flag marks a tank that has not been entered yet; OnBtnClick sets isInit on the
            // first switch to it.
            Show(newFishtankTip, data && !data->isInit);
            break;
        }
        case locking: {
            Show(lockPart, true);
            const int feeds = client.mUserData.feedTimes;
            // The progress bar divides by this threshold, so a tank with threshold 0 skips the
            // progress display.
            if (info_.feedTimes != 0) {
                // The stars count feeds since the previous tank's threshold, the bar counts all
                // feeds. With thresholds 20 and 50, needTimes is 30; at 35 feeds p is 35 + 30 - 50
                // = 15, while the bar shows 35/50.
                const int p = feeds + needTimes - info_.feedTimes;
                for (FishtankItemStar& s : fishtankItemStars) s.RefreshProgress(p);
                if (engine::Image* fill = feedProgressFill.Get())
                    fill->fillAmount =
                        std::clamp(static_cast<float>(feeds) / static_cast<float>(info_.feedTimes), 0.0f, 1.0f);
                if (engine::Text* t = feedProgressNum.Get())
                    t->text = std::to_string(feeds) + "/" + std::to_string(info_.feedTimes);
            }
            break;
        }
        case selected:
            Show(selectedTrans, true);
            Show(tick, true);
            Show(unLockPart, true);
            break;
    }
}

void FishTankItem::RefreshItem() {
    ClientManager& client = ClientManager::Instance();
    const auto& owned = client.mUserData.SceneIDs;
    const bool isOwned = std::find(owned.begin(), owned.end(), info_.id) != owned.end();
    // An owned tank stays open even when the feed count is below its threshold.
    if (client.mUserData.feedTimes < info_.feedTimes && !isOwned) {
        SetState(locking);
        Show(newFishtankTip, false);
        // The first locked row of the pass claims the pointer and is the one that shows stars;
        // later locked rows find it taken.
        const bool first = fishtankUI && !fishtankUI->latestFishtankItem;
        if (first) fishtankUI->latestFishtankItem = this;
        Show(starsParent, first);
    } else {
        SetState(info_.id == client.mUserData.CurSceneID ? selected : unlock);
        if (!isOwned) {
            client.AddScene(info_.id);
            if (FishTankData* data = client.GetFishTankData(std::to_string(info_.id)))
                *data = FishTankData(false, false);
            client.SaveFishTankData();
        }
    }
    // Decoration slots: as many icons as the tank's owned decorations, the rest locked.
    std::vector<int> ownedHere;
    for (const auto& [uid, d] : client.mArchitectureDataDict) {
        const ArchitectureInfo* a = DataManager::Instance().GetArchitectureInfo(d.id);
        if (a && a->sceneID == info_.id) ownedHere.push_back(d.id);
    }
    for (int i = 0; i < kSlots; ++i) {
        // Icons fill the slots from the left by count alone. Owned decorations beyond kSlots get
        // no icon.
        const bool icon = i < static_cast<int>(ownedHere.size());
        Show(mbuildLockGos[i], !icon);
        Show(mbuildIconGos[i], icon);
        if (!icon) continue;
        // The slot's own decoration row when the table has one, else the owned decoration's.
        const ArchitectureInfo* a = DataManager::Instance().GetArchitectureInfo(info_.id * 100 + i + 1);
        if (!a) a = DataManager::Instance().GetArchitectureInfo(ownedHere[i]);
        engine::GameObject* go = mbuildIconGos[i].Get();
        if (auto* img = go ? go->GetComponent<engine::Image>() : nullptr; img && a && a->uiViewPath.size() >= 2)
            img->sprite = {a->uiViewPath[0], a->uiViewPath[1]};
    }
}

void FishTankItem::OnBtnClick() {
    // Once the list is leaving, a further tap must not switch tanks again.
    if (!fishtankUI || fishtankUI->Leaving()) return;
    fishtankUI->CloseTip();
    ClientManager& client = ClientManager::Instance();
    switch (mState) {
        case locking: {
            // If another row is the first locked one, that tank has to be unlocked before this
            // one.
            const bool previous = fishtankUI->latestFishtankItem && fishtankUI->latestFishtankItem != this;
            ShowTip(LockedTip(previous, info_.feedTimes - client.mUserData.feedTimes), lockFishTankImg.Get());
            break;
        }
        case unlock: {
            // The flag is raised before the scene changes and stays up until the switch panel has
            // closed, where FishTankSwitchUI::OnAfterHide clears it.
            GameController::Instance().isSwichingScene = true;
            if (FishTankData* data = client.GetFishTankData(std::to_string(info_.id))) data->isInit = true;
            client.SetScene(info_.id);
            client.SaveFishTankData();
            // This repaints only the tapped row; the formerly selected one is repainted when the
            // leaving sequence refreshes the list.
            SetState(selected);
            // Must be set before the action runs: the leaving sequence reads it to choose between
            // the switch panel and home. The selected case leaves it alone and so goes home.
            fishtankUI->switchFishTank = true;
            if (mAction) mAction();
            break;
        }
        case selected:
            if (mAction) mAction();
            break;
    }
}

void FishTankItem::OnSlotClick(int slot) {
    if (!fishtankUI) return;
    fishtankUI->CloseTip();
    engine::GameObject* lock = slot >= 0 && slot < kSlots ? mbuildLockGos[slot].Get() : nullptr;
    // The bubble points at the slot's lock, or at the whole row if there is none.
    ShowTip("Open the fish feeding treasure chest to unlock.", lock ? lock->transform() : Trans());
}

void FishTankItem::ShowTip(const std::string& text, engine::Transform* at) {
    if (fishtankUI) fishtankUI->OpenTip(text, at ? at : Trans());
}

void FishTankItem::PlayInAnim() {
    engine::Transform* t = Trans();
    if (auto* anim = t ? t->gameObject()->GetComponent<engine::StateAnimator>() : nullptr) anim->SetTrigger("In");
}
