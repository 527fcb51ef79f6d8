/*
 * Builds the shop's product tiles and fills them from the catalogue entry they stand for. Create
 * picks the subclass and the template by product type, makes the scene object, and lets the
 * subclass's Init fill in texts and pictures. Only after Init succeeds is the buy button wired, so
 * a click runs OnBtnClick and passes the product id to the callback given to Create. A finished
 * tile stays hidden until Show is called.
 */
#include "events/ShopItemUI.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "events/ShopManager.h"
#include "framework/helpers/Helper.h"

namespace SolitaireMarlune {

using namespace Assets::Scripts::Shop::Data;

namespace {

engine::Text* TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ImageAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

std::string ShopItemUI::IconName(ItemType type) {
    switch (type) {
        case ItemType::coin: return "coin";
        case ItemType::fishFood: return "fishfood";
        case ItemType::hint: return "hint";
        case ItemType::back: return "return";
        default: return "";
    }
}

std::string ShopItemUI::CountText(int count) {
    std::string digits = std::to_string(count < 0 ? -count : count);
    // Works from the right so that earlier insertions don't shift later positions: "1234567"
    // becomes "1234,567" at i=4, then "1,234,567" at i=1. Stopping at i > 0 keeps "100" free of a
    // leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return count < 0 ? "-" + digits : digits;
}

std::string ShopItemUI::PriceText(float price) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros, so 4.99f prints as "4.99" despite
    // float rounding, and 5.0f prints as "5".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(price));
    return std::string("$") + buf;
}

std::unique_ptr<ShopItemUI> ShopItemUI::Create(const ShopItemBase& info, engine::Transform* parent,
                                               std::function<void(const std::string&)> onBuy) {
    std::unique_ptr<ShopItemUI> tile;
    const char* path = nullptr;
    switch (info.type) {
        case ShopItemType::single:
            tile = std::make_unique<SingleItemUI>();
            path = "UIPrefab/Shop/SingleItem";
            break;
        case ShopItemType::multi:
            tile = std::make_unique<MultipleItemUI>();
            path = "UIPrefab/Shop/MultipleItem";
            break;
        case ShopItemType::limitedTime: return nullptr;  // never offered in the shop
    }
    if (!tile) return nullptr;
    engine::GameObject* go = engine::Template::Instantiate(path, parent);
    if (!go) return nullptr;
    go->transform()->SetLocalScale({1, 1, 1});
    go->SetName(info.platformID);  // the tile is found by its product
    // Init reads both info_ and go_, so they are set before it runs. The tile keeps only a pointer
    // to the product, which must therefore outlive the tile.
    tile->info_ = &info;
    tile->go_ = go;
    tile->onBuy_ = std::move(onBuy);
    if (!tile->Init()) {
        engine::Log::Error("ShopUI: the tile of ", info.platformID, " misses parts of its template");
        // Dropping the unique_ptr frees only the tile object; the half-filled scene object already
        // hangs under the parent and has to be destroyed separately.
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    if (engine::Transform* b = go->transform()->Find("Content/BtnBuy")) {
        tile->btnBuy = b->gameObject()->GetComponent<engine::Button>();
        // The address stays valid when the unique_ptr is moved to the caller, but the tile must
        // live for as long as its button can be clicked.
        ShopItemUI* raw = tile.get();
        if (tile->btnBuy) tile->btnBuy->onClick.AddListener([raw] { raw->OnBtnClick(); });
    }
    tile->Hide();
    return tile;
}

void ShopItemUI::Show() {
    if (auto* go = go_.Get()) go->SetActive(true);
}

void ShopItemUI::Hide() {
    if (auto* go = go_.Get()) go->SetActive(false);
}

void ShopItemUI::OnBtnClick() {
    if (onBuy_) onBuy_(info_->platformID);
}

bool SingleItemUI::Init() {
    const auto* item = dynamic_cast<const SingleItem*>(info_);
    engine::Transform* root = go_->transform();
    engine::Text* num = TextAt(root, "Content/Num");
    engine::Text* price = TextAt(root, "Content/BtnBuy/Click/Text");
    // A product whose class doesn't match its type tag makes the cast null and fails here too,
    // before anything is written to the tile.
    if (!item || !num || !price) return false;
    // For other kinds the icon of the template is left as it is.
    if (item->shopItemContent.itemType == ItemType::coin)
        if (engine::Image* icon = ImageAt(root, "Content/Icon")) icon->sprite = {"UI_New/UIStore", "coin"};
    num->text = ShopItemUI::CountText(item->shopItemContent.num);
    price->text = PriceText(item->price);
    return true;
}

bool MultipleItemUI::Init() {
    const auto* item = dynamic_cast<const MultipleItem*>(info_);
    engine::Transform* root = go_->transform();
    engine::Text* title = TextAt(root, "Content/TitleText");
    engine::Text* price = TextAt(root, "Content/BtnBuy/Click/Text");
    engine::Transform* detail = root->Find("Content/DetailItem");
    if (!item || !title || !price || !detail) return false;
    title->text = item->name;
    price->text = PriceText(item->price);
    // The picture name must be two parts joined by one comma, which become the two fields of the
    // sprite; with any other count the template's picture stays.
    const auto parts = Helper::Cut(item->detailImgName, ',');
    if (parts.size() == 2)
        if (engine::Image* display = ImageAt(root, "Content/Display/ItemImage")) display->sprite = {parts[0], parts[1]};
    // The detail rows side by side, each as wide as its template.
    float x = 0;
    // The first pass makes the rows and adds up their widths in x, because the left edge of a
    // centred group is known only once all widths are. Rows of width 100 and 60 give x=160 and
    // left=-80, so they are placed at -30 and 50. A row that can't be made takes no width.
    std::vector<engine::RectTransform*> rows;
    for (const auto& c : item->shopItemContents) {
        const bool coin = c.itemType == ItemType::coin;
        engine::GameObject* row = engine::Template::Instantiate(
            coin ? "UIPrefab/Shop/ShopDetailItemCoin" : "UIPrefab/Shop/ShopDetailItem", detail);
        if (!row) continue;
        if (engine::Text* n = TextAt(row->transform(), "Num"))
            n->text = coin ? ShopItemUI::CountText(c.num) : "x" + std::to_string(c.num);
        if (!coin)
            if (engine::Image* icon = ImageAt(row->transform(), "ItemIcon"))
                icon->sprite = {"UI_New/UIStore", IconName(c.itemType)};
        if (auto* rt = dynamic_cast<engine::RectTransform*>(row->transform())) {
            rows.push_back(rt);
            x += rt->sizeDelta().x;
        }
    }
    float left = -x / 2;
    for (auto* rt : rows) {
        rt->SetAnchoredPosition({left + rt->sizeDelta().x / 2, 0});
        left += rt->sizeDelta().x;
    }
    return true;
}

}  // namespace SolitaireMarlune
