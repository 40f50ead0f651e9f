#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/IPointerHandler.h"

#include <string>
#include <string_view>

namespace engine::ui
{
class Label;
}

// A text link that opens its web page (through the allow-list of UrlOpener) when tapped.
class PrivacyPolicyLink : public engine::Behaviour, public engine::ui::IPointerHandler
{
public:
    // Shows `text` unless it is empty; returns itself.
    PrivacyPolicyLink& Initialize(std::string_view text, std::string url);
    static bool OpenURL(std::string_view url);
    const std::string& url() const { return _url; }

    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data) override;

private:
    friend class FrameworkComponents;
    engine::ui::Label* _text = nullptr;
    std::string _url;
};
