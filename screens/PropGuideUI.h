// The prop-guide panel (type PropGuide): teaches the hint and the undo props inside
// a deal. It shows a short dialog and an arrow at the prop button, lifts that one
// button above the panel's dimming mask so that it alone can be tapped, and closes
// once the player has used the prop. The hint lesson keeps the panel (without dialog
// or arrow) until the first card tap after the hint, so the hint's card move shows
// under the dimming; the undo lesson closes as soon as undo is used.
//
// Children: "GuideArrow", "HintDialog", "UndoDialog".
#pragma once

#include "engine/core/GameObject.h"
#include "framework/ui/UIBase.h"

class PropGuideUI : public engine::CloneableComponent<PropGuideUI, UIBase> {
public:
    engine::WeakRef<engine::GameObject> guideArrow, hintDialog, undoDialog;
    // Delay before the arrow shows (seconds; set on the panel template).
    float guideArrowShowTime = 0.3f;

    void OnInit() override;
    void ShowHintGuide();
    void ShowUndoGuide();
    void OnAfterHide() override;
    void OnDestroy() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }
    // The back key does not close a lesson: the player finishes it with the prop.
    bool OnBack() override { return true; }

private:
    void ResetVisuals();
    void StartLesson(engine::GameObject* dialog, engine::Transform* marker, engine::Transform* button);
    void OnHintUsed();
    void OnUndoUsed();
    void OnCardTapped();

    float arrowTimer_ = -1;
    engine::WeakRef<engine::GameObject> lifted_;
};
