#pragma once

#include "engine/Event.h"
#include "engine/ui/Button.h"

#include <string>
#include <string_view>

namespace engine::ui
{
class Label;
}

// A single-line text input: a tap focuses it, then typed text goes in (only the characters it
// accepts, up to its limit) and the erase key takes the last character out. The placeholder shows
// while it is empty. Focus goes when the field is hidden or another field takes it.
class TextField : public engine::ui::Button
{
public:
    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    bool IsFocused() const { return Focused() == this; }
    // Raised after every change of the text, with the new text.
    engine::Event<const std::string&> onValueChanged;

    static constexpr const char* kText = "Text Area/Text";
    static constexpr const char* kPlaceholder = "Text Area/Placeholder";

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Clicked(engine::ui::PointerEventData& data) override;

private:
    friend class FrameworkComponents;
    static TextField*& Focused();
    bool Accepts(char32_t c) const;
    void Show();

    std::string _text;
    engine::ui::Label* _textLabel = nullptr;
    engine::ui::Label* _placeholder = nullptr;
    // Template fields: the most characters it takes, and whether it takes only ASCII letters and
    // digits (else any printable text).
    int _characterLimit = 32;
    bool _alphanumeric = false;
};
