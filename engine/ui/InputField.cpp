/*
 * Keeps one line of UTF-8 text with a caret counted in characters, and turns taps, typed text and
 * editing keys into changes to it. Edits convert the caret to byte offsets, alter text_ and go
 * through Changed, which updates the display before it tells listeners. Refresh copies the state
 * into the text, placeholder and caret objects; it also runs on every LateUpdate, which makes the
 * caret blink. The focused_ flag gates typing and keys, and whichever path ends an edit clears it
 * before invoking onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Continuation bytes have the top bits 10, so "é" (C3 A9) counts as one character: C3 starts it
// and A9 is skipped.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int InputField::CharCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += !IsContinuation(c);
    return n;
}

// Steps over one lead byte and its continuation bytes per character: in "aéb" character 2 starts
// at byte 3. An n past the end gives text_.size(), still a valid place to insert.
std::size_t InputField::ByteAt(int n) const {
    std::size_t i = 0;
    for (int k = 0; k < n && i < text_.size(); ++k) {
        ++i;
        while (i < text_.size() && IsContinuation(static_cast<unsigned char>(text_[i]))) ++i;
    }
    return i;
}

void InputField::Awake() {
    if (!textComponent) {
        if (Transform* t = transform()->Find("Text")) textComponent = t->gameObject()->GetComponent<Text>();
    }
    if (!placeholder) {
        if (Transform* t = transform()->Find("Placeholder")) placeholder = t->gameObject()->GetComponent<Graphic>();
    }
}

void InputField::SetText(const std::string& value) {
    std::string v = value;
    if (characterLimit > 0 && CharCount(v) > characterLimit) {
        // Cut at the character boundary after the limit.
        std::size_t i = 0;
        for (int k = 0; k < characterLimit && i < v.size(); ++k) {
            ++i;
            while (i < v.size() && IsContinuation(static_cast<unsigned char>(v[i]))) ++i;
        }
        v.resize(i);
    }
    // Compared after the cut, so a value that shortens to the current text does not reach
    // onValueChanged.
    const bool changed = v != text_;
    text_ = std::move(v);
    caret_ = CharCount(text_);
    if (changed) Changed();
    else Refresh();
}

void InputField::ActivateInputField() {
    if (!interactable || !isActiveAndEnabled()) return;
    EventSystem::Get().SetSelectedGameObject(gameObject());
    // A second tap while editing leaves the caret where it is.
    if (!focused_) caret_ = CharCount(text_);
    focused_ = true;
    blinkStart_ = Time::unscaledTime();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection goes, so an OnDeselect that follows from it returns early and
    // the end is reported once.
    focused_ = false;
    if (EventSystem::Get().currentSelectedGameObject() == gameObject())
        EventSystem::Get().SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
    Refresh();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(const std::string& typed) {
    if (!focused_) return;
    std::string insert;
    // Bytes from 0x80 up pass the filter, which keeps multi-byte characters whole.
    for (unsigned char c : typed)
        if (c >= 0x20 && c != 0x7F) insert += static_cast<char>(c);
    if (characterLimit > 0) {
        // With a limit of 10 and 8 characters present, five typed ones are cut to the first two.
        const int room = characterLimit - CharCount(text_);
        if (room <= 0) return;
        if (CharCount(insert) > room) {
            std::size_t i = 0;
            for (int k = 0; k < room && i < insert.size(); ++k) {
                ++i;
                while (i < insert.size() && IsContinuation(static_cast<unsigned char>(insert[i]))) ++i;
            }
            insert.resize(i);
        }
    }
    if (insert.empty()) return;
    text_.insert(ByteAt(caret_), insert);
    caret_ += CharCount(insert);
    Changed();
}

void InputField::OnKey(int key) {
    if (!focused_) return;
    const int count = CharCount(text_);
    // Restarting the blink period shows the caret at once after a key.
    blinkStart_ = Time::unscaledTime();
    switch (key) {
        case KeyCode::Backspace:
            if (caret_ > 0) {
                // The offsets of two neighbouring characters bound the erased range, so a
                // multi-byte character goes as a whole.
                const std::size_t from = ByteAt(caret_ - 1);
                text_.erase(from, ByteAt(caret_) - from);
                --caret_;
                Changed();
            }
            break;
        case KeyCode::Delete:
            if (caret_ < count) {
                const std::size_t from = ByteAt(caret_);
                text_.erase(from, ByteAt(caret_ + 1) - from);
                Changed();
            }
            break;
        case KeyCode::Left: caret_ = std::max(0, caret_ - 1); break;
        case KeyCode::Right: caret_ = std::min(count, caret_ + 1); break;
        case KeyCode::Home: caret_ = 0; break;
        case KeyCode::End: caret_ = count; break;
        case KeyCode::Return: {
            // Copied because an onSubmit handler may change the text or end the edit itself; hence
            // also the second look at focused_.
            const std::string value = text_;
            onSubmit.Invoke(value);
            if (focused_) {
                focused_ = false;
                // Deselecting first keeps OnDeselect from reporting the end a second time.
                if (EventSystem::Get().currentSelectedGameObject() == gameObject())
                    EventSystem::Get().SetSelectedGameObject(nullptr);
                onEndEdit.Invoke(value);
            }
            break;
        }
        default: break;
    }
    Refresh();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
    Refresh();
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
}

void InputField::Changed() {
    Refresh();
    onValueChanged.Invoke(text_);
}

Image* InputField::Caret() {
    if (Image* img = caretImage_.Get()) return img;
    Text* t = textComponent.Get();
    if (!t) return nullptr;
    GameObject* go = GameObject::Create("Caret", t->transform(), std::make_unique<RectTransform>());
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    auto* img = go->AddComponent<Image>();
    // Touches on the caret must reach the field beneath it.
    img->raycastTarget = false;
    caretImage_ = img;
    return img;
}

void InputField::Refresh() {
    Text* t = textComponent.Get();
    if (t) {
        t->richText = false;
        t->text = text_;
    }
    if (Graphic* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty());
    if (!t) return;
    // At 0.85 blinks a second the period is about 1.18 s and the caret shows for the first 0.59 s.
    // A rate of 0 keeps the phase at 0, a steady caret.
    const double phase = caretBlinkRate > 0 ? std::fmod(Time::unscaledTime() - blinkStart_, 1.0 / caretBlinkRate) : 0;
    const bool show = focused_ && phase < 0.5 / std::max(caretBlinkRate, 1e-3f);
    // No caret object is made until one must show; an existing one is fetched so that it can be
    // hidden.
    Image* caret = show || caretImage_ ? Caret() : nullptr;
    if (!caret) return;
    caret->gameObject()->SetActive(show);
    if (!show) return;
    caret->color = caretColor;
    const Rect box = t->rectTransform() ? t->rectTransform()->rect() : Rect{};
    const float em = t->fontSize * 0.55f;
    const float total = static_cast<float>(CharCount(text_)) * em;
    // Relies on Anchor listing left, centre, right in each row. Centred in a 300 wide box at size
    // 36, five characters take 99 units and start at 100.5, so a caret after two stands at 140.1.
    const int h = static_cast<int>(t->alignment) % 3;
    const float start = h == 0 ? 0 : h == 1 ? (box.width - total) / 2 : box.width - total;
    auto* rt = static_cast<RectTransform*>(caret->transform());
    rt->SetSizeDelta({caretWidth, t->fontSize * 1.15f});
    rt->SetAnchoredPosition({start + static_cast<float>(caret_) * em, 0});
}

}  // namespace engine
