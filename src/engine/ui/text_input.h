// A field to type in. A tap gives it the keyboard.

#pragma once

#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

#include <string>

inline namespace Engine {

/// Authored: `TextLabel`, `Placeholder` (an object that shows while it is empty), `Caret`, `Multiline`,
/// `CharacterLimit`. Text that outgrows the label slides to keep the caret in view, so put a `ClipRect` above it.
class TextInput final : public Control, public KeyboardHandler, public Arranger {
public:
    TextInput() { SetPressedLook(1, 1); }

    void Describe(Fields& fields) override;

    const std::string& Text() const { return Text_; }
    void SetText(std::string text);
    bool IsFocused() const;
    void Focus();

    Signal<const std::string&> OnValueChanged;

    void OnPointerClick(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnText(const std::string& text) override;
    void OnKeyboardLost() override;
    void Arrange() override;

private:
    void OnCreated() override;
    void OnDisabled() override;

    /// Puts `text` in place of the bytes from `begin` to `end`, and the cursor after it.
    void Replace(size_t begin, size_t end, std::string_view text);
    void Show();

    Ref<TextGraphic> Label_;
    Ref<SceneObject> Placeholder_;
    Ref<SceneObject> Caret_;
    bool Multiline_ = false;
    /// 0 is no limit.
    int CharacterLimit_ = 0;

    std::string Text_;
    /// In bytes, at the start of a character.
    size_t Cursor_ = 0;
};

} // namespace Engine
