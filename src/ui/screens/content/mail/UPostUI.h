#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/PanelSlide.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Label;
}
class UPostElement;
class UPostUI_ReadLayer;

// The main panel's mail tab: the mailbox, a row per mail with its action, the read layer, receive
// all (ad-locked mails only with the ad pass) and the removal of read mails. Slides in from the
// right and out to it.
class UPostUI : public UBaseSubUI
{
public:
    static constexpr const char* kContentPath = "Scroll View/Viewport/Content";

    void InitReference() override;
    void DisableWithoutAnimation() override;
    void Enable() override;
    void Disable() override;
    void LateUpdate() override;

    void OnChangedMessageCallback(std::int64_t index);
    void OnEnableTooltip(eAssetType type, engine::RectTransform& anchor);
    void OnClickDelete();
    void OnClickReceiveAll();
    const std::vector<UPostElement*>& Rows() const { return _postElementList; }

protected:
    void OnRefresh() override;

private:
    engine::Transform* _parent = nullptr;
    std::vector<UPostElement*> _postElementList;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _deletePostText = nullptr;
    engine::ui::Label* _receiveAllPostText = nullptr;
    UPostUI_ReadLayer* _postReadLayer = nullptr;
    PanelSlide _slide;
    engine::Connection _changes;
};
