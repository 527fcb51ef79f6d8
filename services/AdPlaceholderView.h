// What the simulated networks put on screen, drawn as UI over everything: the banner
// strip at the configured edge, and a full-screen interstitial or rewarded video with a
// close button ("btnCloseAd") and, for a video, the countdown to its reward. Closing a
// video before the countdown ends forfeits the reward.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace QuorlySDK {

class AdPlaceholderView : public engine::Component {
public:
    // Builds the view under `canvas` (the UI canvas); once per run.
    static AdPlaceholderView* Attach(engine::GameObject* canvas);
    static AdPlaceholderView* Current();

    void Update() override;
    // The close button while a full-screen ad is on screen, else null.
    engine::Button* CloseButton() const;

private:
    void Build();
    engine::GameObject* banner_ = nullptr;
    engine::GameObject* full_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Text* bannerText_ = nullptr;
    engine::Button* close_ = nullptr;
};

}  // namespace QuorlySDK
