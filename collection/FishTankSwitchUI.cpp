/*
 * Shows the current tank's name, picture and fish count, filled in again on each show, and ends
 * the tank switch when it closes. The continue text, the background button and the back key all
 * just hide the panel; the switch itself is finished in OnAfterHide, so every way out runs the
 * same ending.
 */
#include "collection/FishTankSwitchUI.h"

#include <string>

#include "collection/FishTankItem.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"

namespace {
constexpr const char* kBox = "Content/Center/Box/";
template <typename C>
C* At(engine::Transform* root, const std::string& path) {
    // The root is used unchecked and must not be null; a missing child or component gives null.
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<C>() : nullptr;
}
}  // namespace

void FishTankSwitchUI::OnInit() {
    engine::Transform* root = transform();
    for (const std::string& path : {std::string("Content/btn"), std::string(kBox) + "txtContinue"})
        if (auto* b = At<engine::Button>(root, path))
            b->onClick.AddListener([] { UIManager::Instance().Hide(UIPanelType::FishTankSwitch); });
}

void FishTankSwitchUI::OnShow() { Refresh(); }

void FishTankSwitchUI::Refresh() {
    ClientManager& client = ClientManager::Instance();
    const SceneInfo* info = DataManager::Instance().GetSceneInfo(client.mUserData.CurSceneID);
    // Without a table row for the current tank the panel keeps the contents it had.
    if (!info) return;
    const std::string box = kBox;
    engine::Transform* root = transform();
    if (auto* t = At<engine::Text>(root, box + "Group/Name")) t->text = FishTankItem::TankName(info->name);
    if (auto* img = At<engine::Image>(root, box + "Group/Tank")) img->sprite = {info->atlasPath, info->imgName};
    if (auto* t = At<engine::Text>(root, box + "Group/txt2"))
        t->text = std::to_string(client.mFishDataDict.size()) + "/" + std::to_string(info->fishCount);
}

void FishTankSwitchUI::OnAfterHide() {
    // The new tank's fish are made once the switch is over.
    GameController::Instance().isSwichingScene = false;
    // Home is called back only after the switching flag is down.
    Helper::BackToMainScene();
}

bool FishTankSwitchUI::OnBack() {
    UIManager::Instance().Hide(UIPanelType::FishTankSwitch);
    return true;
}
