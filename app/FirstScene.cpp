#include "app/FirstScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/CollectionWiring.h"
#include "app/StartupSteps.h"
#include "app/art/EffectArt.h"
#include "app/TankModels.h"
#include "app/Wiring.h"

#include "aquarium/BGCamera.h"
#include "aquarium/TalkManager.h"

#include "effects/AddRipper.h"
#include "effects/CoinBar.h"
#include "effects/CurveSets.h"
#include "effects/DistortPostEffect.h"
#include "effects/HelperCoinFall.h"
#include "effects/MaskPostEffect.h"
#include "effects/PostGaussianBlur.h"
#include "effects/WaterCauticsPostEffect.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/HorizontalFOVLock.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/GameController.h"
#include "framework/GameMusic.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIBase.h"
#include "framework/widgets/SmallPanels.h"
#include "events/ShopUI.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeUI.h"
#include "screens/BuyPropUI.h"
#include "screens/CardStyleUI.h"
#include "screens/GameMenuUI.h"
#include "screens/GameUI.h"
#include "screens/LoadingUI.h"
#include "screens/NoMoreMoveUI.h"
#include "app/PanelComponents.h"
#include "collection/EarnKeyHelpUI.h"
#include "events/EventComponents.h"
#include "home/CommentUI.h"
#include "home/HowToPlayUI.h"
#include "home/SettingUI.h"
#include "screens/GuideMask.h"
#include "screens/PauseUI.h"
#include "screens/PropGuideUI.h"
#include "screens/ResultUI.h"
#include "screens/UIHint.h"
#include "services/AdInit.h"
#include "services/AdPlaceholderView.h"
#include "services/NotificationSender.h"

void RegisterUIComponents() {
    using engine::ComponentRegistry;
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<CanvasScalerEx>(
        "CanvasScalerEx", {{"referenceResolution", [](CanvasScalerEx& c, const nlohmann::json& v, std::string& e) {
                                return engine::TemplateFields::Read(v, c.referenceResolution, e);
                            }}});
    ComponentRegistry::Register<UIBase>("UIBase");
    ComponentRegistry::Register<MyMask>("MyMask");
    ComponentRegistry::Register<LoadingUI>("LoadingUI");
    ComponentRegistry::Register<HomeUI>("HomeUI");
    ComponentRegistry::Register<HomeFuncBarUI>("HomeFuncBarUI");
    ComponentRegistry::Register<GameUI>("GameUI");
    ComponentRegistry::Register<BuyPropUI>("BuyPropUI");
    ComponentRegistry::Register<PauseUI>("PauseUI");
    ComponentRegistry::Register<ResultUI>("ResultUI");
    ComponentRegistry::Register<UIHint>("UIHint");
    ComponentRegistry::Register<NoMoreMoveUI>("NoMoreMoveUI");
    ComponentRegistry::Register<GameMenuUI>("GameMenuUI");
    ComponentRegistry::Register<Assets::Scripts::CardStyle::Logic::CardStyleUI>("CardStyleUI");
    ComponentRegistry::Register<Assets::Scripts::CardStyle::Logic::CardStyleItem>("CardStyleItem");
    ComponentRegistry::Register<PropGuideUI>(
        "PropGuideUI", {{"guideArrowShowTime", [](PropGuideUI& c, const nlohmann::json& v, std::string& e) {
                             return engine::TemplateFields::Read(v, c.guideArrowShowTime, e);
                         }}});
    ComponentRegistry::Register<GuideMask>("GuideMask");
    ComponentRegistry::Register<HowToPlayUI>("HowToPlayUI");
    ComponentRegistry::Register<SettingUI>("SettingUI");
    ComponentRegistry::Register<CommentUI>("CommentUI");
    RegisterPanelComponents();
    ComponentRegistry::Register<EarnKeyHelpUI>("EarnKeyHelpUI");
    ComponentRegistry::Register<EventPenetrate>("EventPenetrate");
    ComponentRegistry::Register<WaitUI>("WaitUI");
    ComponentRegistry::Register<PopupWnd>("PopupWnd");
    ComponentRegistry::Register<Assets::Scripts::Error::InternetErrorUI>("InternetErrorUI");
    CoinBar::RegisterComponents();
    ShopUI::RegisterComponents();
    RegisterCollectionPanels();
    ScoreEventParts::RegisterComponents();
}

void WireGame() {
    RegisterUIComponents();
    WireTankModels();
    WireStartupSteps();
    WireFramework();
    WireCollection();
#ifndef NDEBUG
    if (!CheckSeams()) {
        std::fputs("Seams left empty (see the log); a debug build stops here\n", stderr);
        for (const std::string& name : UnpluggedSeams()) std::fprintf(stderr, "  %s\n", name.c_str());
        std::abort();
    }
#endif
}

namespace {

// The tank behind the interface: the background plane far back (with its caustics
// layer), the effect part with the default background-fish effect and the holder of a
// tank's own, and the containers of the fish and the decorations at the tank's origin.
void BuildTankScene(GameController& gc) {
    engine::GameObject* bgPart = engine::GameObject::Create("BgPart");
    engine::GameObject* plane = engine::GameObject::Create("Plane", bgPart->transform());
    plane->transform()->SetLocalPosition({0, 0, kTankBackDepth});
    // The picture fills the tank camera's view at its depth (its design shape, or wider).
    auto* picture = plane->AddComponent<engine::SpriteRenderer>();
    picture->SetSharedMaterial(engine::Material::Create("TankBackground"));
    picture->material()->lit = false;
    // Nothing lies behind the picture and it is drawn first (its sorting order): it
    // needs no depth test, and no depth of its own, as all that is drawn later is in
    // front of it.
    picture->material()->zTest = false;
    picture->material()->zWrite = false;
    // The picture has the tank art's design shape; on a wider screen the background's
    // fit (BGCamera) widens it to the screen.
    if (engine::Camera* cam = gc.mainCamera.Get()) {
        const float depth = kTankBackDepth - cam->transform()->position().z;
        const float h = 2 * depth * std::tan(cam->fieldOfView / 2 * 0.017453292f) * 1.02f;
        picture->size = {h / Helper::SceneDesignRatio, h};
    }
    picture->sortingOrder = -100;
    // Taps and drags on the water reach the plane (the ripples listen there); fish and
    // decorations in front of it are hit first.
    auto* water = plane->AddComponent<engine::BoxCollider>();
    water->size = {picture->size.x, picture->size.y, 0.01f};
    // The tank floor: the lower part of the picture, where dropped coins may land (a
    // child of the plane, so that taps on it still ripple the water).
    engine::GameObject* floor = engine::GameObject::Create("Floor", plane->transform());
    floor->SetLayer(Helper::kCoinFloorLayer);
    floor->transform()->SetLocalPosition({0, -0.3125f * picture->size.y, -0.05f});
    floor->AddComponent<engine::BoxCollider>()->size = {picture->size.x, 0.375f * picture->size.y, 0.01f};
    // The light from the surface: one additive quad across the tank's upper water whose
    // texture steps through the painted caustic frames (each tank sets its height).
    engine::GameObject* caustics = engine::GameObject::Create("CauticsPlane", plane->transform());
    caustics->transform()->SetLocalPosition({0, 0, -0.02f});
    auto* light = caustics->AddComponent<engine::SpriteRenderer>();
    light->SetSharedMaterial(engine::Material::Create("TankCaustics"));
    engine::Material* lightMat = light->material();
    lightMat->lit = false;
    lightMat->blend = engine::WorldBlend::Additive;
    lightMat->zWrite = false;
    light->size = {picture->size.x, picture->size.x};
    light->color = {1, 1, 1, 0.2f};
    light->sortingOrder = -99;
    auto* cycle = caustics->AddComponent<WaterCauticsPostEffect>();
    cycle->CauticsTexs = SolitaireMarlune::art::CausticFrames();
    if (!cycle->CauticsTexs.empty()) lightMat->SetMainTexture(cycle->CauticsTexs.front());
    gc.bgCamera = bgPart->AddComponent<BGCamera>();
    engine::GameObject* effects = engine::GameObject::Create("EffectPart");
    // The default background school (a tank without one of its own shows it).
    if (!engine::Template::Instantiate("Effects/eff_prefab/effects_bgfishsd_1", effects->transform()))
        engine::GameObject::Create("effects_bgfishsd_1", effects->transform());
    engine::GameObject::Create("Bg_fish", effects->transform());
    gc.goEffectPart = effects;
    gc.fishPart = engine::GameObject::Create("FishPart");
    gc.architecturePart = engine::GameObject::Create("ArchitecturePart");
}

}  // namespace

engine::GameObject* BuildFirstScene() {
    WireGame();
    engine::UISystem::Install();
    // The reminder service listens for the app going to the background from the first scene on.
    QuorlyGame::NotificationSender::Instance().Init();
    AdInit::StartAnalytics();

    engine::GameObject* uiCam = engine::GameObject::Create("UICamera");
    auto* ui = uiCam->AddComponent<engine::Camera>();
    ui->orthographic = true;
    uiCam->transform()->SetPosition({0, 0, -100});

    engine::GameObject* mainCam = engine::GameObject::Create("Main Camera");
    mainCam->SetTag("MainCamera");
    mainCam->transform()->SetLocalPosition({0, 0, -10});
    auto* tank = mainCam->AddComponent<engine::Camera>();
    tank->fieldOfView = 60;
    // The tank keeps its width on every screen shape: the vertical view follows the aspect.
    mainCam->AddComponent<engine::HorizontalFOVLock>();
    auto* blur = mainCam->AddComponent<PostGaussianBlur>();
    blur->BlurSize = 2.55f;
    blur->SetEnabled(false);
    // Touches on the tank ripple the water; the ripples draw through this camera.
    mainCam->AddComponent<AddRipper>();
    // Drags on the interface's touch mask (while a sequence holds the screen) ripple too.
    auto* maskRipples = mainCam->AddComponent<RipperItem>();
    // The water's drifting distortion, switched on by the home overlay when it shows.
    auto* distort = mainCam->AddComponent<DistortPostEffect>();
    distort->NoiseTexture = SolitaireMarlune::art::MakeNoiseTexture();
    distort->SetEnabled(false);
    // The screen mask the first deal's cage refers to; it stays off unless switched on.
    mainCam->AddComponent<MaskPostEffect>()->SetEnabled(false);

    GameController& gc = GameController::Instance();
    gc.mainCamera = tank;
    gc.SetPostGaussianBlur(blur);
    gc.distortPostEffect = distort;
    BuildTankScene(gc);
    // The reward-curve sets, found by the flights through CurveController.
    CurveSets::CreateCurvesObject();
    TalkManager::Instance();  // the fish talk's idle timer runs from the first scene on
    // The scene's music player: it plays when it starts (with the card game's music
    // switch on) and fades out when that switch goes off.
    engine::GameObject::Create("GameMusic")->AddComponent<QuorlyGame::GameMusic>();
    gc.fadeColorTex = SolitaireMarlune::art::MakeFadeColorTexture();

    engine::GameObject* canvas = engine::Template::Instantiate("UIPrefab/UICanvas");
    if (!canvas) return nullptr;
    if (engine::Transform* mask = canvas->transform()->Find("TouchMask")) maskRipples->touchMask = mask->gameObject();
    // The interface camera shows the canvas units one to one with the canvas's scale.
    if (auto* c = canvas->GetComponent<engine::Canvas>()) {
        ui->orthographicSize = static_cast<float>(engine::Screen::height()) / 2 / c->scaleFactor();
    }
    // The fish's hunger bars sit in the interface below every panel.
    engine::GameObject* bars =
        engine::GameObject::Create("HungerBarPart", canvas->transform(), std::make_unique<engine::RectTransform>());
    bars->transform()->SetAsFirstSibling();
    gc.HungerBarPart = bars;
    // The feeding marker: where a portion of food drops.
    gc.fishFeedPart =
        engine::GameObject::Create("FishFeedPart", bars->transform(), std::make_unique<engine::RectTransform>());
    // Fish bubbles lie under the panels; the guide finger and mask above them.
    if (engine::Transform* t = canvas->transform()->Find("BehaviorPart")) gc.BehaviorPart = t->gameObject();
    if (engine::Transform* t = canvas->transform()->Find("FlyItemPart")) gc.FlyItemPart = t->gameObject();
    if (!engine::Template::Instantiate("UIPrefab/LoadingUI", canvas->transform()))
        engine::Log::Error("The loading screen could not be made");
    // The ad side comes up with the first scene; its placeholder draws over every panel.
    QuorlySDK::AdPlaceholderView::Attach(canvas);
    AdInit::uiRoot = canvas;
    engine::GameObject::Create("AdInit")->AddComponent<AdInitComponent>();
    return canvas;
}
