/*
 * Frames the hinted card and, until a first deal is completed, pictures the move in a guide
 * bubble. Show drives the frame, at once or through a delayed callback, while SetHintGuideTxt
 * chooses which bubble fits the move; both reach the bubbles through EnsureGuides, which finds or
 * makes them once. Delayed work is not cancelled but outdated: each request raises a counter, and
 * a callback acts only if the counter still holds the value it captured.
 */
#include "screens/UIHint.h"

#include "data/records/ClientManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/TextMetrics.h"
#include "framework/helpers/Utils.h"
#include "screens/GameScreenCalls.h"
#include "screens/PanelButtons.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardSlot.h"

namespace {
using SolitaireMarlune::CardBase;

// This counts completed deals, not started ones, so it stays true through any number of abandoned
// deals.
bool FirstDeal() { return ClientManager::Instance().mGameEventData.completeDeals == 0; }

// Expects "#RRGGBB" and reads two digits at offsets 1, 3 and 5: "#D32E17" gives 211, 46 and 23, or
// about 0.83, 0.18 and 0.09. Text that is not hexadecimal makes std::stoi throw.
engine::Color HexColor(const std::string& hex) {
    auto byte = [&](std::size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {byte(1), byte(3), byte(5), 1};
}

void Trigger(engine::GameObject* go, const char* state) {
    if (auto* a = go ? go->GetComponent<engine::StateAnimator>() : nullptr)
        if (a->HasState(state)) a->Play(state);
}

void Picture(engine::Image* suit, engine::Text* rank, const CardBase& card) {
    if (suit) suit->sprite = {"UI_New/Game", UIHint::GetSuitName(card)};
    // Switched on again because the empty-column case of SetHintGuideTxt turns the target's suit
    // image off.
    if (suit) suit->gameObject()->SetActive(true);
    if (rank) {
        rank->text = UIHint::GetRankName(card);
        rank->color = HexColor(UIHint::GetFontColor(card));
    }
}
}  // namespace

std::string UIHint::GetSuitName(const CardBase& card) {
    switch (static_cast<int>(card.suit)) {
        case 0: return "img_spade";
        case 1: return "img_heart";
        case 2: return "img_club";
        case 3: return "img_diamond";
        default: return "";
    }
}

std::string UIHint::GetRankName(const CardBase& card) {
    switch (card.rank) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(card.rank);
    }
}

std::string UIHint::GetFontColor(const CardBase& card) {
    const int suit = static_cast<int>(card.suit);
    return suit == 0 || suit == 2 ? "#000000" : "#D32E17";
}

bool UIHint::IsShowing() const { return gameObject()->activeSelf(); }

void UIHint::SetPosition(engine::Vector3 world) { transform()->SetPosition(world); }

void UIHint::SetSize(float width, float height) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // The template's size is taken once, before the first change; reading it on later calls would
    // add the growth again. A run one card wide and 60 units taller than a card keeps the base
    // width and gets the base height plus 60.
    if (!haveBase_) {
        baseSize_ = rect->sizeDelta();
        haveBase_ = true;
    }
    rect->SetSizeDelta({baseSize_.x + width - CardBase::width, baseSize_.y + height - CardBase::height});
}

void UIHint::Activate() {
    pending_ = false;
    gameObject()->SetActive(true);
    show = true;
    PlayShiningAni(false);
}

void UIHint::Show(bool s, bool isAuto) {
    // Raised for hiding as well as showing, so a callback waiting under token 5 finds 6 and does
    // nothing.
    ++showToken_;
    // An automatic hint sets the bubbles and the show flag now, even if the frame is delayed
    // below, so show can be true while IsShowing is still false. A player's hint leaves the
    // bubbles as they are.
    if (isAuto) {
        SetHintObject(s);
        show = s;
    }
    if (!s) {
        pending_ = false;
        show = false;
        gameObject()->SetActive(false);
        PlayShiningAni(false);
        return;
    }
    if (!isAuto || !FirstDeal()) {
        Activate();
        return;
    }
    pending_ = true;
    engine::WeakRef<UIHint> self(this);
    const std::uint64_t token = showToken_;
    QuorlyGame::Utils::WaitFor(kFirstDealAutoDelay, [self, token] {
        UIHint* hint = self.Get();
        if (hint && hint->showToken_ == token && hint->pending_) hint->Activate();
    });
}

void UIHint::PlayShiningAni(bool on) {
    playAni = on;
    // A new token on every call keeps the timer of an earlier shine from ending the protection of
    // a later one. Switching off ends the protection at once.
    ++protectToken_;
    protectEffect = false;
    if (!on) return;
    protectEffect = true;
    engine::WeakRef<UIHint> self(this);
    const std::uint64_t token = protectToken_;
    QuorlyGame::Utils::WaitFor(kProtectSeconds, [self, token] {
        UIHint* hint = self.Get();
        if (hint && hint->protectToken_ == token) hint->protectEffect = false;
    });
}

void UIHint::EnsureGuides() {
    if (guidesMade_) return;
    // Set before the work for two reasons: SetHintObject at the end calls back into this method
    // and must return at once, and a missing parent or template is not tried again, leaving the
    // references null.
    guidesMade_ = true;
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    engine::Transform* holder = parent->Find("UIHintGuide");
    if (!holder) {
        engine::GameObject* made = engine::Template::Instantiate(kGuidePath, parent);
        if (!made) return;
        // The name is what the Find above looks for, so another hint under the same parent shares
        // these bubbles instead of making its own.
        made->SetName("UIHintGuide");
        holder = made->transform();
    }
    auto node = [&](const std::string& path) { return PanelButtons::Node(holder, "UIHint", path); };
    auto image = [&](const std::string& path) -> engine::Image* {
        engine::GameObject* go = node(path);
        return go ? go->GetComponent<engine::Image>() : nullptr;
    };
    auto text = [&](const std::string& path) { return PanelButtons::TextAt(holder, path); };
    goHintGuide = node("HintGuide");
    hintGuideFoundation = node("HintGuideFoundation");
    hintGuideDraw = node("HintGuideDraw");
    fromSuit = image("HintGuide/Hint/Before/Img_02");
    fromRank = text("HintGuide/Hint/Before/Text_01");
    toSuit = image("HintGuide/Hint/After/Img_02");
    toRank = text("HintGuide/Hint/After/Text_01");
    fromSuitFoundation = image("HintGuideFoundation/Hint/Img/Img_02");
    fromRankFoundation = text("HintGuideFoundation/Hint/Img/Text_01");
    if (engine::GameObject* a = node("HintGuide/Bar/arrow")) goHintGuideArrow = a->transform();
    if (engine::GameObject* a = node("HintGuideFoundation/Bar/arrow")) hintGuideFoundationArrow = a->transform();
    txtHintGuide = text("HintGuideDraw/Bg/Text");
    if (engine::Transform* t = holder->Find("HintGuideDraw/Bg/Text"))
        rectTxtHintGuide = dynamic_cast<engine::RectTransform*>(t);
    if (engine::Transform* t = holder->Find("HintGuideDraw/Bg"))
        rectBgHintGuide = dynamic_cast<engine::RectTransform*>(t);
    SetHintObject(false);
    PanelButtons::SetActive(hintGuideDraw.Get(), false);
}

void UIHint::SetHintObject(bool s) {
    EnsureGuides();
    PanelButtons::SetActive(goHintGuide.Get(), s);
    PanelButtons::SetActive(hintGuideFoundation.Get(), s);
    // Hiding covers the draw bubble too, but showing does not bring it up; SetHintGuideTxt does
    // that itself.
    if (!s) PanelButtons::SetActive(hintGuideDraw.Get(), false);
}

void UIHint::PlaceArrow(engine::Transform* arrow) {
    if (!arrow) return;
    engine::Vector3 target;
    if (!GameScreenCalls::UnlockFishPoint(target)) return;
    // Only x follows the target, so the arrow keeps its height and depth on the bar. Without a
    // target point it stays where it was.
    engine::Vector3 p = arrow->position();
    p.x = target.x;
    arrow->SetPosition(p);
}

// Sorts the hint into cases: a run with a typed target gets the foundation or the column bubble, a
// run without one hides the bubbles, and so does a target without cards. What is left, such as no
// cards and no target, is the draw hint.
void UIHint::SetHintGuideTxt(const std::vector<CardBase*>& cards, SolitaireMarlune::CardSlot* target) {
    EnsureGuides();
    if (!FirstDeal()) {
        SetHintObject(false);
        return;
    }
    PanelButtons::SetActive(hintGuideDraw.Get(), false);
    const bool haveRun = !cards.empty() && cards.front();
    if (haveRun && target && !target->type().empty()) {
        const CardBase& first = *cards.front();
        // The slot's type text decides: one containing "Site" takes the foundation bubble, which
        // pictures the moving card alone.
        if (target->type().find("Site") != std::string::npos) {
            PanelButtons::SetActive(hintGuideFoundation.Get(), true);
            PanelButtons::SetActive(goHintGuide.Get(), false);
            PlaceArrow(hintGuideFoundationArrow.Get());
            Trigger(hintGuideFoundation.Get(), "In");
            Picture(fromSuitFoundation.Get(), fromRankFoundation.Get(), first);
            return;
        }
        PanelButtons::SetActive(goHintGuide.Get(), true);
        PanelButtons::SetActive(hintGuideFoundation.Get(), false);
        PlaceArrow(goHintGuideArrow.Get());
        Trigger(goHintGuide.Get(), "In");
        Picture(fromSuit.Get(), fromRank.Get(), first);
        if (const CardBase* top = target->GetTopCard()) {
            Picture(toSuit.Get(), toRank.Get(), *top);
        } else {
            // An empty column has no card to picture: the bubble names the column instead.
            if (engine::Image* s = toSuit.Get()) s->gameObject()->SetActive(false);
            if (engine::Text* r = toRank.Get()) {
                r->text = PanelButtons::Localized("tips.guide.tableau");
                r->color = HexColor("#1F2A44");
            }
        }
        return;
    }
    if (haveRun || (cards.empty() && target)) {
        SetHintObject(false);
        return;
    }
    // The hint is to draw a card.
    if (engine::Text* t = txtHintGuide.Get()) {
        t->text = PanelButtons::Localized("tips.guide.draw.card");
        if (engine::RectTransform* bg = rectBgHintGuide.Get()) {
            // The background follows the width of the localized text plus 180 units: a line of 320
            // gives 500. Its height is kept.
            const float w = engine::TextMetrics::LineWidth(t->text, static_cast<float>(t->fontSize));
            bg->SetSizeDelta({w + 180, bg->sizeDelta().y});
        }
    }
    PanelButtons::SetActive(hintGuideDraw.Get(), true);
}

// A delayed show that still reaches this component then finds its token outdated and does not
// activate the frame.
void UIHint::OnDestroy() { ++showToken_; }
