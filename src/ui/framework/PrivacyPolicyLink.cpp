/*
 * Keeps an address and hands it to the opener on a click; the click is the one pointer event it
 * asks for.
 */
#include "ui/framework/PrivacyPolicyLink.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/framework/UrlOpener.h"

PrivacyPolicyLink& PrivacyPolicyLink::Initialize(std::string_view text, std::string url)
{
    // Looked up on the first call that finds it, so a repeated call can change the text and the
    // address cheaply.
    if (!_text)
        _text = gameObject().GetComponent<engine::ui::Label>();
    if (_text && !text.empty())
        _text->SetText(std::string(text));
    _url = std::move(url);
    return *this;
}

bool PrivacyPolicyLink::OpenURL(std::string_view url)
{
    return UrlOpener::OpenURL(url);
}

unsigned PrivacyPolicyLink::HandledPointerEvents() const
{
    return static_cast<unsigned>(engine::ui::PointerEventType::Click);
}

void PrivacyPolicyLink::HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData&)
{
    if (type == engine::ui::PointerEventType::Click)
        OpenURL(_url);
}
