// A one-line text entry field. A tap selects it (EventSystem selection): typed
// text is inserted at the caret, the editing keys (backspace, delete, left,
// right, home, end) edit and move it, return submits (onSubmit, then onEndEdit)
// and ends editing, a touch elsewhere, DeactivateInputField or disabling the
// field ends editing (onEndEdit, once an edit). Every change of
// the text reports it to onValueChanged.
//
// The field shows its text in `textComponent` (drawn literally: no rich-text
// tags) and `placeholder` while the text is empty. A blinking caret (a thin
// image made as the text's child "Caret") stands at the caret while editing; its
// place along the line is an estimate of 0.55 em a character, the same the text
// layout uses for runs. characterLimit counts characters (UTF-8 code points);
// 0 is no limit. Line breaks and other control characters are never inserted.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class InputField : public CloneableComponent<InputField>, public IPointerClickHandler, public ITextInputHandler {
public:
    WeakRef<Text> textComponent;
    WeakRef<Graphic> placeholder;
    int characterLimit = 0;
    bool interactable = true;
    float caretBlinkRate = 0.85f;  // blinks a second
    float caretWidth = 3;          // canvas units
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    UIEventOf<std::string> onValueChanged;
    UIEventOf<std::string> onEndEdit;
    UIEventOf<std::string> onSubmit;

    InputField() = default;
    InputField(const InputField& o)
        : CloneableComponent<InputField>(o),
          characterLimit(o.characterLimit),
          interactable(o.interactable),
          caretBlinkRate(o.caretBlinkRate),
          caretWidth(o.caretWidth),
          caretColor(o.caretColor),
          text_(o.text_) {}

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit) and moves the caret to its end.
    void SetText(const std::string& value);
    bool isFocused() const { return focused_; }
    // The caret's place in characters from the start.
    int caretPosition() const { return caret_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnTextInput(const std::string& text) override;
    void OnKey(int key) override;
    void OnDeselect() override;
    // Finds the children "Text" and "Placeholder" for the parts not set.
    void Awake() override;
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
    void OnDisable() override;

    // Characters (UTF-8 code points) of a text.
    static int CharCount(const std::string& s);

private:
    void Changed();
    void Refresh();
    Image* Caret();
    // Byte offset of the n-th character.
    std::size_t ByteAt(int n) const;

    std::string text_;
    bool focused_ = false;
    int caret_ = 0;
    double blinkStart_ = 0;
    WeakRef<Image> caretImage_;
};

}  // namespace engine
