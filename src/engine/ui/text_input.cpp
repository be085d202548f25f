/*
 * Edits a UTF-8 string at a byte cursor and mirrors it onto a label, a placeholder and a caret.
 * Typing, deleting and setting the text from code all end in `Replace`, which filters, applies the
 * limit, moves the cursor and raises the signal. Focus is not stored here: it is whoever `Input`
 * names as keyboard owner. `Show` refreshes the objects and asks for a layout, and `Arrange` then
 * slides the label and places the caret.
 */
#include "engine/ui/text_input.h"

#include "engine/data/encoding.h"
#include "engine/scene/stage.h"

inline namespace Engine {

REGISTER_COMPONENT(TextInput);

namespace {

// UTF-8 continuation bytes have the top bits 10. In "é" (C3 A9), A9 & C0 is 80, so it is inside;
// C3 & C0 is C0, so it starts a character. The end of the text counts as a boundary.
bool IsInsideCharacter(std::string_view text, size_t offset)
{
    return offset < text.size() && (static_cast<uint8_t>(text[offset]) & 0xC0) == 0x80;
}

// Steps back at least one byte, then on to a character start: in "aé", 3 goes past 2 to 1. At 0 it
// stays at 0, because the test for 0 comes before the decrement.
size_t Before(std::string_view text, size_t offset)
{
    while (offset > 0 && IsInsideCharacter(text, --offset)) {
    }
    return offset;
}

// The mirror of `Before`: in "aé", 1 goes past 2 to 3, the size. It stays put at the end.
size_t After(std::string_view text, size_t offset)
{
    while (offset < text.size() && IsInsideCharacter(text, ++offset)) {
    }
    return offset;
}

// Newline counts as a control character here; `Replace` lets it back in for multiline fields.
bool IsControl(char32_t character)
{
    return character < U' ' || character == U'\x7F';
}

} // namespace

void TextInput::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("TextLabel", Label_)("Placeholder", Placeholder_)("Caret", Caret_);
    fields("Multiline", Multiline_)("CharacterLimit", CharacterLimit_);
}

void TextInput::OnCreated()
{
    Show();
}

void TextInput::OnDisabled()
{
    Control::OnDisabled();
    // A disabled field must not go on holding the keyboard.
    if (IsFocused())
        Input::Current().SetKeyboardOwner(nullptr);
}

// The text passes the same filter and limit as typing, so what is stored can be shorter than what
// was given. The cursor lands at the end.
void TextInput::SetText(std::string text)
{
    Replace(0, Text_.size(), text);
}

bool TextInput::IsFocused() const
{
    return Input::Current().KeyboardOwner() == this;
}

void TextInput::Focus()
{
    if (!IsRunning() || !AcceptsInput())
        return;
    // Ownership changes before `Show`, which reads it to decide whether the caret is visible. A
    // click on a field that already has focus also moves the cursor to the end.
    Input::Current().SetKeyboardOwner(this);
    Cursor_ = Text_.size();
    Show();
}

void TextInput::OnPointerClick(const PointerEvent&)
{
    Focus();
}

void TextInput::OnKeyboardLost()
{
    Show();
}

void TextInput::OnText(const std::string& text)
{
    Replace(Cursor_, Cursor_, text);
}

void TextInput::OnKey(Key key)
{
    // Edits return at once because `Replace` calls `Show` itself; cursor moves break out to the
    // call below. Backspace at the start and Delete at the end give an empty range, so the text
    // stays the same and no signal is raised.
    switch (key) {
    case Key::Backspace: return Replace(Before(Text_, Cursor_), Cursor_, {});
    case Key::Delete: return Replace(Cursor_, After(Text_, Cursor_), {});
    case Key::Enter: return Multiline_ ? OnText("\n") : Input::Current().SetKeyboardOwner(nullptr);
    case Key::Left: Cursor_ = Before(Text_, Cursor_); break;
    case Key::Right: Cursor_ = After(Text_, Cursor_); break;
    case Key::Home: Cursor_ = 0; break;
    case Key::End: Cursor_ = Text_.size(); break;
    case Key::Backslash:
    case Key::Escape: break;
    }
    Show();
}

// Both offsets must be character starts within the text. With a limit of 5, putting "xyz" at 2 in
// "abcd" keeps "ab" and "cd" (4), takes "x" (5) and stops: "abxcd", cursor 3.
void TextInput::Replace(size_t begin, size_t end, std::string_view text)
{
    std::string result = Text_.substr(0, begin);
    const std::string tail = Text_.substr(end);
    size_t count = CountCodePoints(result) + CountCodePoints(tail);
    // The limit counts code points, not bytes, and holds back new characters only; kept text is
    // not trimmed. Dropped control characters do not count.
    while (!text.empty() && (CharacterLimit_ <= 0 || std::cmp_less(count, CharacterLimit_))) {
        if (const char32_t character = TakeCodePoint(text);
            !IsControl(character) || (character == U'\n' && Multiline_)) {
            AppendUtf8(result, character);
            ++count;
        }
    }
    // Must be read before the tail is added, or the cursor would land at the end of the text.
    Cursor_ = result.size();
    result += tail;

    // `exchange` returns the old text, which is compared with the new. Listeners get the local
    // copy, so one that sets the text again does not alter the string being passed round.
    const bool changed = std::exchange(Text_, result) != result;
    Show();
    if (changed)
        OnValueChanged.Raise(result);
}

void TextInput::Show()
{
    if (Label_)
        Label_->SetText(Text_);
    if (Placeholder_)
        Placeholder_->SetActive(Text_.empty());
    if (Caret_)
        Caret_->SetActive(IsFocused());
    // Needed even when just the cursor moved, since `Arrange` works out the slide and the caret
    // position from it.
    Stage::Current().MarkLayoutChanged();
}

// The caret does not blink, so that a field at rest costs no repainting.
void TextInput::Arrange()
{
    if (!Label_)
        return;
    Placement& label = Label_->Place();
    // Without focus the slide is undone, so the text rests at its authored place.
    if (!IsFocused())
        return label.SetShift({});

    const Vec2 cursor = Label_->CursorAt(Cursor_);
    const Rect box = label.LocalRect();
    // Capped by the box height so that the vertical bounds cannot cross: font size 40 in a box 30
    // high gives 15, and both bounds meet at the middle.
    const float halfLine = std::min(Label_->FontSize(), box.height) / 2;
    // The nearest point to the cursor within the box, half a line clear of top and bottom. For a
    // box from 0 to 200 and a cursor at x 260 this is 200, a shift of -60; a cursor already inside
    // gives no shift.
    const Vec2 inside{std::max(box.x, std::min(cursor.x, box.Max().x)),
                      std::max(box.y + halfLine, std::min(cursor.y, box.Max().y - halfLine))};
    label.SetShift(inside - cursor);
    if (Caret_) {
        Placement& caret = Caret_->Place();
        // Puts the centre of the caret's rectangle, not its origin, on the cursor.
        const Vec2 toPivot = -caret.LocalRect().Center();
        // The caret may hang under another parent than the label, so the point goes through world
        // space into that parent's space.
        const Affine toCaretSpace = Caret_->Parent()->Place().LocalToWorld().Inverse() * label.LocalToWorld();
        caret.SetLocalPosition(toCaretSpace.Map(cursor) + toPivot);
    }
}

} // namespace Engine
