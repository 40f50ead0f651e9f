/*
 * Holds UTF-8 text that typing and callers both change through SetText, which filters it, cuts it
 * to the limit, stores it, updates the labels and then raises the event. Focus is one pointer
 * shared by the fields, so at most one of them reads the keyboard.
 */
#include "ui/framework/TextField.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf16.h"

TextField*& TextField::Focused()
{
    static TextField* focused = nullptr;
    return focused;
}

void TextField::Awake()
{
    if (engine::Transform* text = transform().Find(kText))
        _textLabel = text->gameObject().GetComponent<engine::ui::Label>();
    if (engine::Transform* holder = transform().Find(kPlaceholder))
        _placeholder = holder->gameObject().GetComponent<engine::ui::Label>();
    Show();
}

void TextField::SetText(std::string_view text)
{
    std::string kept;
    std::size_t count = 0;
    // The limit counts accepted characters, not bytes: with a limit of 2, a, tab, b, c keeps ab.
    for (std::size_t at = 0; at < text.size() && count < static_cast<std::size_t>(_characterLimit);)
    {
        const char32_t c = engine::ui::Utf16::Next(text, at);
        if (!Accepts(c))
            continue;
        engine::ui::Utf16::Append(kept, c);
        ++count;
    }
    // Compared after filtering, so refused input or a frame without typing raises no event.
    if (kept == _text)
        return;
    _text = std::move(kept);
    Show();
    onValueChanged.Raise(_text);
}

bool TextField::Accepts(char32_t c) const
{
    if (_alphanumeric)
        return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    return c >= 0x20 && c != 0x7f && c != 0xfffd;
}

void TextField::Show()
{
    if (_textLabel != nullptr)
        _textLabel->SetText(_text);
    if (_placeholder != nullptr)
        _placeholder->gameObject().SetActive(_text.empty());
}

void TextField::Clicked(engine::ui::PointerEventData&)
{
    Focused() = this;
    onClick.Raise();
}

void TextField::Update()
{
    if (!IsFocused())
        return;
    std::string text = _text;
    for (int i = 0; i < engine::Input::erasePresses() && !text.empty(); ++i)
    {
        // Back one whole character.
        std::size_t last = text.size() - 1;
        // Bytes of the form 10xxxxxx continue a character: for C3 A9 the loop steps back to C3 and
        // both bytes go.
        while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80)
            --last;
        text.erase(last);
    }
    // Erasing comes first: one erase press and a typed x turn ab into ax.
    text += engine::Input::typedText();
    SetText(text);
}

void TextField::OnDisable()
{
    if (IsFocused())
        Focused() = nullptr;
}
