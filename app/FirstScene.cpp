#include "app/FirstScene.h"

#include "app/art/EffectArt.h"

#include "app/StartupSteps.h"
#include "app/Wiring.h"

#include "effects/AddRipper.h"
#include "effects/PostGaussianBlur.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/ui/UISystem.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIBase.h"
#include "framework/widgets/SmallPanels.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeUI.h"
#include "screens/GameUI.h"
#include "screens/LoadingUI.h"
#include "screens/PauseUI.h"
#include "screens/ResultUI.h"
#include "screens/UIHint.h"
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
    ComponentRegistry::Register<PauseUI>("PauseUI");
    ComponentRegistry::Register<ResultUI>("ResultUI");
    ComponentRegistry::Register<UIHint>("UIHint");
    ComponentRegistry::Register<WaitUI>("WaitUI");
    ComponentRegistry::Register<PopupWnd>("PopupWnd");
    ComponentRegistry::Register<Assets::Scripts::Error::InternetErrorUI>("InternetErrorUI");
}

void WireGame() {
    RegisterUIComponents();
    WireStartupSteps();
    WireFramework();
}

engine::GameObject* BuildFirstScene() {
    WireGame();
    engine::UISystem::Install();
    // The reminder service listens for the app going to the background from the first scene on.
    QuorlyGame::NotificationSender::Instance().Init();

    engine::GameObject* uiCam = engine::GameObject::Create("UICamera");
    auto* ui = uiCam->AddComponent<engine::Camera>();
    ui->orthographic = true;
    uiCam->transform()->SetPosition({0, 0, -100});

    engine::GameObject* mainCam = engine::GameObject::Create("Main Camera");
    mainCam->SetTag("MainCamera");
    mainCam->transform()->SetLocalPosition({0, 0, -10});
    auto* tank = mainCam->AddComponent<engine::Camera>();
    tank->fieldOfView = 60;
    auto* blur = mainCam->AddComponent<PostGaussianBlur>();
    blur->BlurSize = 2.55f;
    blur->SetEnabled(false);
    // Touches on the tank ripple the water; the ripples draw through this camera.
    mainCam->AddComponent<AddRipper>();

    GameController& gc = GameController::Instance();
    gc.mainCamera = tank;
    gc.SetPostGaussianBlur(blur);
    gc.fadeColorTex = SolitaireMarlune::art::MakeFadeColorTexture();

    engine::GameObject* canvas = engine::Template::Instantiate("UIPrefab/UICanvas");
    if (!canvas) return nullptr;
    // The interface camera shows the canvas units one to one with the canvas's scale.
    if (auto* c = canvas->GetComponent<engine::Canvas>()) {
        ui->orthographicSize = static_cast<float>(engine::Screen::height()) / 2 / c->scaleFactor();
    }
    if (!engine::Template::Instantiate("UIPrefab/LoadingUI", canvas->transform()))
        engine::Log::Error("The loading screen could not be made");
    return canvas;
}
