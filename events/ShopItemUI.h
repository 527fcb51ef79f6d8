// The shop's product tiles: a single product (one content: icon, count, price) or a
// multi product (title, picture, one detail row per content, price). A tile is a plain
// object around its scene object; its buy button starts the store purchase.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/ItemType.h"
#include "data/tables/ShopInfo.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
class Text;
class Button;
}  // namespace engine

namespace SolitaireMarlune {

class ShopItemUI {
public:
    using ShopItemBase = Assets::Scripts::Shop::Data::ShopItemBase;

    // Builds the tile from its template under `parent`; null when the template is missing.
    static std::unique_ptr<ShopItemUI> Create(const ShopItemBase& info, engine::Transform* parent,
                                              std::function<void(const std::string&)> onBuy);
    virtual ~ShopItemUI() = default;

    void Show();
    void Hide();
    Assets::Scripts::Shop::Data::ShopItemType GetShopItemType() const { return info_->type; }
    const std::string& GetPlatformID() const { return info_->platformID; }
    engine::GameObject* gameObject() const { return go_.Get(); }
    // The price text as shown ("$" and the price).
    static std::string PriceText(float price);
    // A count with thousands separators ("15,000").
    static std::string CountText(int count);
    // The shop sheet's ("UI_New/UIStore") icon of a content kind; empty for kinds it has none for.
    static std::string IconName(ItemType type);

protected:
    virtual bool Init() = 0;
    void OnBtnClick();

    const ShopItemBase* info_ = nullptr;
    engine::WeakRef<engine::GameObject> go_;
    engine::WeakRef<engine::Button> btnBuy;
    std::function<void(const std::string&)> onBuy_;
};

class SingleItemUI final : public ShopItemUI {
protected:
    bool Init() override;
};

class MultipleItemUI final : public ShopItemUI {
protected:
    bool Init() override;
};

}  // namespace SolitaireMarlune
