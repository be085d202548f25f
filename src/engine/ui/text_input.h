// A field to type in. A tap gives it the keyboard.

#pragma once

#include "engine/ui/button.h"

#include <string>

inline namespace Engine {

/// Authored: `TextLabel`, `Placeholder` (an object that shows while it is empty), `Caret`, `Multiline`,
/// `CharacterLimit`.
class TextInput final : public Control {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const;
    void SetText(std::string text);
    bool IsFocused() const;
    void Focus();

    Signal<const std::string&> OnValueChanged;
};

} // namespace Engine
