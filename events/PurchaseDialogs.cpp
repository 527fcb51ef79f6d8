/*
 * Shows purchase results, with successes queued so that one dialog is open at a time.
 * PurchaseResults puts each receipt in waiting_, moves it to showing_ and passes it to
 * PurchaseSucceedUI, which finds the order, then the shop item, and fills its rows. When that
 * dialog has closed, OnAfterHide asks for the next receipt, and this keeps the queue moving.
 * Failures are not queued and open their own dialog directly.
 */
#include "events/PurchaseDialogs.h"

#include "data/LoadingEvent.h"
#include "data/tables/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "events/DataOrder.h"
#include "events/PurchaseEvents.h"
#include "events/ShopItemUI.h"
#include "events/ShopManager.h"
#include "framework/ui/UIManager.h"
#include "services/TAEvent.h"

namespace SolitaireMarlune {

namespace {

constexpr const char* kBox = "Content/Center/Box/";

// A missing button is logged and the dialog stays usable without it.
void BindButton(engine::Transform* root, const std::string& path, std::function<void()> fn) {
    engine::Transform* t = root->Find(path);
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        engine::Log::Error("Purchase dialog: no button at ", path);
        return;
    }
    b->onClick.AddListener(std::move(fn));
}

// Index 2 gives "Content/Center/Box/PriceList/Row2"; null when the template lacks that row.
engine::Transform* Row(engine::Transform* root, int index) {
    return root->Find(std::string(kBox) + "PriceList/Row" + std::to_string(index));
}

}  // namespace

// ---------------------------------------------------------------- success dialog

void PurchaseSucceedUI::OnInit() {
    // The handler holds the dialog weakly, so a click that arrives after its destruction does
    // nothing.
    engine::WeakRef<PurchaseSucceedUI> self(this);
    BindButton(transform(), std::string(kBox) + "BtnOk", [self] {
        if (auto* p = self.Get()) p->OnBtnOkClick();
    });
}

void PurchaseSucceedUI::OnShow(const Params& params) {
    // Cleared first, so a show without a usable parameter cannot list the previous purchase. The
    // pointer form of any_cast gives null instead of throwing when the parameter is not exactly a
    // std::string.
    receipt.clear();
    if (!params.empty())
        if (const auto* r = std::any_cast<std::string>(params.data())) receipt = *r;
    if (!InitItemListUI()) {
        engine::Log::Error("PurchaseSucceedUI: the purchase has no order or no product to show; closing");
        // Closing this way still runs OnAfterHide, so the receipts behind this one get their turn.
        engine::Routines::Start(this, CloseSoon());
    }
}

// Closed once the show has run to its end (a hide inside the show would be undone by it).
engine::Routine PurchaseSucceedUI::CloseSoon() {
    co_await engine::Wait::NextFrame();
    UIManager::Instance().Hide(UIPanelType::PurchaseSucceed);
}

// Makes the same tests as InitItemListUI, so the router can drop a receipt before opening a dialog
// that would close again. A change to one belongs in the other too.
bool PurchaseSucceedUI::HasContent(const std::string& receipt) {
    const OrderObject* order = DataOrder::Instance().GetByOrderId(receipt);
    const auto* item = order ? DataManager::Instance().GetShopItemByPlatformID(order->produceName) : nullptr;
    return item && !ShopManager::Contents(*item).empty();
}

bool PurchaseSucceedUI::InitItemListUI() {
    // The rows may still show an earlier purchase, so all are hidden before the needed ones are
    // switched on.
    for (int i = 0; i < kRows; ++i)
        if (engine::Transform* row = Row(transform(), i)) row->gameObject()->SetActive(false);
    prizeInfos.clear();
    const OrderObject* order = DataOrder::Instance().GetByOrderId(receipt);
    const auto* item = order ? DataManager::Instance().GetShopItemByPlatformID(order->produceName) : nullptr;
    if (!item) return false;
    const auto contents = ShopManager::Contents(*item);
    if (contents.empty()) return false;
    const bool single = item->type == Assets::Scripts::Shop::Data::ShopItemType::single;
    // A bundle fills rows by position: three contents take Row0 to Row2. A single item passes -1
    // and InitItem picks the row by type. Contents past the fourth are not listed.
    for (std::size_t i = 0; i < contents.size() && i < static_cast<std::size_t>(kRows); ++i)
        InitItem(contents[i].itemType, contents[i].num, single ? -1 : static_cast<int>(i));
    return true;
}

void PurchaseSucceedUI::InitItem(ItemType type, int num, int index) {
    const bool coin = type == ItemType::coin;
    // A single coin pack uses Row0, any other single item Row1.
    if (index == -1) index = coin ? 0 : 1;
    // Only coins are kept for the flight to the shop's counter. This happens before the row
    // lookup, so they are kept even if the row is missing.
    if (coin) {
        ItemGetAnimInfo info;
        info.SetTypeAndValue(ItemType::coin, num, false);
        prizeInfos.push_back(info);
    }
    engine::Transform* row = Row(transform(), index);
    if (!row) return;
    row->gameObject()->SetActive(true);
    // Coins go through CountText; other items show a plain count, such as "x3".
    if (engine::Transform* t = row->Find("Num"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>())
            text->text = coin ? ShopItemUI::CountText(num) : "x" + std::to_string(num);
    if (engine::Transform* t = row->Find("Icon"))
        if (auto* image = t->gameObject()->GetComponent<engine::Image>())
            image->sprite = {"UI_New/UIStore", ShopItemUI::IconName(type)};
}

std::string PurchaseSucceedUI::RowText(int index) const {
    // The cast is there because transform() is not const; nothing is changed through it.
    engine::Transform* row = Row(const_cast<PurchaseSucceedUI*>(this)->transform(), index);
    if (!row || !row->gameObject()->activeSelf()) return "";
    engine::Transform* t = row->Find("Num");
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
}

void PurchaseSucceedUI::OnBtnOkClick() {
    UIManager& ui = UIManager::Instance();
    ui.Hide(UIPanelType::PurchaseSucceed);
    UIBase* shop = ui.GetUI(UIPanelType::Shop, false);
    // The coins fly only if the shop is open. prizeInfos still belongs to this purchase after the
    // Hide above, because the next dialog is posted to a later frame. Clearing it afterwards keeps
    // a second press from sending the same coins again.
    if (shop && shop->gameObject()->activeSelf() && !prizeInfos.empty()) shop->PrepareItemFly(prizeInfos);
    prizeInfos.clear();
}

bool PurchaseSucceedUI::OnBack() {
    // Back counts as OK, so the coins fly in this case as well.
    OnBtnOkClick();
    return true;
}

void PurchaseSucceedUI::OnAfterHide() {
    // The next one opens in the next frame, once this one is put away.
    engine::Scheduler::Post([] {
        // Tested when the posted call runs, since the router may have been destroyed by then.
        if (PurchaseResults::HasInstance()) PurchaseResults::Instance().ShowNext();
    });
}

// ---------------------------------------------------------------- failure dialog

void PurchaseFailUI::OnInit() {
    engine::WeakRef<PurchaseFailUI> self(this);
    auto ack = [self] {
        if (auto* p = self.Get()) p->OnBtnAckClick();
    };
    BindButton(transform(), std::string(kBox) + "BtnGroup/BtnOk", ack);
    BindButton(transform(), std::string(kBox) + "btnClose", ack);
}

void PurchaseFailUI::OnBtnAckClick() { UIManager::Instance().Hide(UIPanelType::PurchaseFail); }

bool PurchaseFailUI::OnBack() {
    OnBtnAckClick();
    return true;
}

// ---------------------------------------------------------------- router

PurchaseResults::~PurchaseResults() { engine::Messenger::RemoveOwner(this); }

void PurchaseResults::Init() {
    // With a second set of listeners each failure would be reported to analytics twice.
    if (listening_) return;
    listening_ = true;
    engine::Messenger::AddListener<std::string>(
        PurchaseEvents::purchase_success, [this](const std::string& r) { OnPurchaseSuccess(r); }, this);
    engine::Messenger::AddListener<std::string>(
        PurchaseEvents::purchase_fail, [this](const std::string& id) { OnPurchaseFail(id); }, this);
}

namespace {

// The waiting panel closes when it is open (a hide of a closed one would lift the dim
// of the dialog that follows).
void HideWait() {
    UIManager& ui = UIManager::Instance();
    if (UIBase* wait = ui.GetUI(UIPanelType::Wait, false); wait && wait->gameObject()->activeSelf())
        ui.Hide(UIPanelType::Wait);
}

}  // namespace

void PurchaseResults::OnPurchaseSuccess(const std::string& receipt) {
    HideWait();
    if (!PurchaseSucceedUI::HasContent(receipt)) {
        engine::Log::Error("PurchaseResults: the purchase has no order or no product to show; no dialog");
        return;
    }
    // A receipt already on show or waiting is dropped. If receipts 1, 2 and 1 arrive in a row, 1
    // opens at once, 2 waits and the repeated 1 is ignored. Once its dialog has closed, a receipt
    // is no longer remembered here.
    if (receipt == showing_) return;
    for (const auto& r : waiting_)
        if (r == receipt) return;
    waiting_.push_back(receipt);
    // With a dialog on show nothing more is needed, as its closing calls ShowNext.
    if (showing_.empty()) ShowNext();
}

void PurchaseResults::ShowNext() {
    // Cleared before the early returns, so that if nothing opens, the next success finds showing_
    // empty and tries again. Receipts that arrive before the panels are ready stay in waiting_
    // meanwhile.
    showing_.clear();
    if (waiting_.empty() || !UIManager::isInit) return;
    // Still open or closing: its close asks for the next one.
    if (UIBase* shown = UIManager::Instance().GetUI(UIPanelType::PurchaseSucceed, false);
        shown && shown->gameObject()->activeSelf())
        return;
    // Moved out of the queue before Show, so a repeat arriving while the dialog opens is
    // recognised as the one on show.
    showing_ = waiting_.front();
    waiting_.pop_front();
    UIManager::Instance().Show(UIPanelType::PurchaseSucceed, UIBase::Params{std::any(showing_)});
}

// The id can be empty, as after a failed restore. Before the panels are ready the dialog is
// skipped and not made up for later, but the analytics event is still sent.
void PurchaseResults::OnPurchaseFail(const std::string& productId) {
    UIManager& ui = UIManager::Instance();
    HideWait();
    engine::Log::Info("OnPurchaseFail: ", productId);
    if (UIManager::isInit) ui.Show(UIPanelType::PurchaseFail);
    QuorlyGame::TAEvent::SendPurchaseEvent(productId, "fail");
}

}  // namespace SolitaireMarlune
