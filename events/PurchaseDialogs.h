// The two dialogs that close a purchase, and the router that opens them.
// PurchaseSucceedUI (type PurchaseSucceed) lists what the order gave, one row per
// content, and on OK sends the bought coins flying into the shop's counter when the
// shop has been made. With no order or no product to show it closes at once.
// PurchaseFailUI (type PurchaseFail) says the purchase did not go through.
// PurchaseResults hears "purchase_success" and "purchase_fail" for the whole run: it
// closes the waiting panel, opens the success dialog for each receipt in turn (the
// orders re-announced at start-up included) and the failure dialog once the panels
// are ready, and reports a failure to the analytics.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/ItemGetAnimInfo.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/singleton/Singleton.h"
#include "framework/ui/UIBase.h"

namespace SolitaireMarlune {

class PurchaseSucceedUI : public engine::CloneableComponent<PurchaseSucceedUI, UIBase> {
public:
    static constexpr int kRows = 4;
    std::vector<ItemGetAnimInfo> prizeInfos;
    std::string receipt;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow(const Params& params) override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnBtnOkClick();
    // Whether the order of `receipt` has a product with something to list.
    static bool HasContent(const std::string& receipt);
    // Whether row `index` is shown, and its count text ("" when hidden).
    std::string RowText(int index) const;

private:
    engine::Routine CloseSoon();
    // Fills the rows from the order of `receipt`; false when there is nothing to show.
    bool InitItemListUI();
    void InitItem(ItemType type, int num, int index);
};

class PurchaseFailUI : public engine::CloneableComponent<PurchaseFailUI, UIBase> {
public:
    void OnInit() override;
    bool OnBack() override;
    void OnBtnAckClick();
};

class PurchaseResults : public engine::Singleton<PurchaseResults> {
public:
    ~PurchaseResults();
    void Init();
    void OnPurchaseSuccess(const std::string& receipt);
    void OnPurchaseFail(const std::string& productId);
    // The success dialog has closed (or the panels became ready): the next receipt, if any.
    void ShowNext();

private:
    std::deque<std::string> waiting_;
    std::string showing_;
    bool listening_ = false;
};

}  // namespace SolitaireMarlune
