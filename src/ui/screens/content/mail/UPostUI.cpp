/*
 * Runs the mail panel: it fills a list with a row for each mail that is already due, keeps those
 * rows in step with the mailbox while open, and handles delete and receive all. Enable connects to
 * the mailbox's change event and builds the list; Disable and DisableWithoutAnimation both
 * disconnect it and close the read layer. Rows are pooled in _postElementList, refilled from the
 * front on each Enable and never destroyed here. Disable only starts the outward slide, and
 * LateUpdate hides the object when the slide reports its end.
 */
#include "ui/screens/content/mail/UPostUI.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerCloudMessage.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/mail/UPostElement.h"
#include "ui/screens/content/mail/UPostUI_ReadLayer.h"
#include "ui/screens/store/StoreSupport.h"

namespace
{
constexpr std::int32_t kTitleKey = 128;
constexpr std::int32_t kDeleteKey = 131;
constexpr std::int32_t kReceiveAllKey = 132;
constexpr std::int32_t kReceiveSound = 10004;

PlayerCloudMessage& Mailbox()
{
    return Player::SnapshotDataProperty().CloudMessage();
}
} // namespace

void UPostUI::InitReference()
{
    _slide.Bind(static_cast<engine::RectTransform&>(transform()));
    Require<engine::ui::Button>("Btn_Exit").onClick.Add([] { ContentSupport::CloseMainPanel(); });
    _parent = &Child(kContentPath).transform();
    _titleText = &Require<engine::ui::Label>("Text_Title");
    _deletePostText = &Require<engine::ui::Label>("Btn_Delete/Text");
    _receiveAllPostText = &Require<engine::ui::Label>("Btn_ReceiveAll/Text");
    Require<engine::ui::Button>("Btn_Delete")
        .onClick.Add(engine::Delegate<void()>::Bind<&UPostUI::OnClickDelete>(*this));
    Require<engine::ui::Button>("Btn_ReceiveAll")
        .onClick.Add(engine::Delegate<void()>::Bind<&UPostUI::OnClickReceiveAll>(*this));
    _postReadLayer = &Require<UPostUI_ReadLayer>("ReadLayer");
    _postReadLayer->Initialize([this](eAssetType type, engine::RectTransform& anchor)
                               { OnEnableTooltip(type, anchor); });
    gameObject().SetActive(false);
}

void UPostUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _deletePostText->SetText(LocalizingManager::GetLocalizing(kDeleteKey));
    _receiveAllPostText->SetText(LocalizingManager::GetLocalizing(kReceiveAllKey));
}

void UPostUI::Enable()
{
    // Everything below reads player data, so without a player the panel stays as it was.
    if (!ContentSupport::HasPlayer())
        return;
    _changes = Mailbox().OnChangedMessageEvent.Connect(
        engine::Event<std::int64_t>::Handler::Bind<&UPostUI::OnChangedMessageCallback>(*this));
    Refresh();
    _slide.Start(true);
    const DateTime now = Player::SnapshotDataProperty().UtcNow();
    std::size_t used = 0;
    for (const auto& [index, message] : Mailbox().GetMessageDictionary())
    {
        // A mail dated in the future is passed over without using up a row. With three mails of
        // which the second is not yet due, rows 0 and 1 hold the first and the third.
        if (message.RegistDate > now)
            continue;
        // True only when every pooled row is already taken. With 2 rows and 3 mails due, the third
        // mail creates PostElement2, which is then filled like the others.
        if (used == _postElementList.size())
        {
            auto& row = ContentSupport::MakeRow<UPostElement>(UPostElement::kTemplate, *_parent,
                                                              fmt::format("PostElement{}", used));
            row.Initialize([this](const CloudMessage& mail) { _postReadLayer->Enable(mail); },
                           [this](eAssetType type, engine::RectTransform& anchor)
                           { OnEnableTooltip(type, anchor); });
            _postElementList.push_back(&row);
        }
        _postElementList[used++]->Enable(message);
    }
    // Rows left from a longer list must be emptied as well as hidden, or the change callback and
    // receive all would still act on their old mails.
    for (std::size_t i = used; i < _postElementList.size(); ++i)
        _postElementList[i]->Disable();
    gameObject().SetActive(true);
}

void UPostUI::Disable()
{
    UIManager::Instance().RaiseAttention(eAttentionType::Post, Mailbox().IsThereReceivableItem());
    _postReadLayer->Disable();
    _changes.Disconnect();
    _slide.Start(false);
}

void UPostUI::DisableWithoutAnimation()
{
    _postReadLayer->Disable();
    _changes.Disconnect();
    _slide.Start(false);
    // The panel is hidden right after this whatever Step returns, so the result is not needed.
    _slide.Step(1.0f);
    gameObject().SetActive(false);
}

void UPostUI::LateUpdate()
{
    // The object stays active until Step returns true, which keeps the outward slide visible and
    // lets this method go on running.
    if (_slide.Step(engine::Time::deltaTime()))
        gameObject().SetActive(false);
}

// Redraws just the row that holds the changed mail, or empties it when the mailbox no longer has
// that mail; the other rows keep their places. A mail without a row, such as one that came in
// while the panel was open, gets none until the next Enable.
void UPostUI::OnChangedMessageCallback(std::int64_t index)
{
    for (UPostElement* row : _postElementList)
    {
        if (!row->Message() || row->Message()->Index != index)
            continue;
        if (const CloudMessage* mail = Mailbox().GetMessage(index))
            row->Enable(*mail);
        else
            row->Disable();
        return;
    }
}

void UPostUI::OnEnableTooltip(eAssetType type, engine::RectTransform& anchor)
{
    const auto& assets = ClientConst::AssetData();
    const auto found = assets.find(type);
    UTooltipUI* tooltip = StoreSupport::Tooltip();
    // An asset type without an entry, or a missing tooltip, makes the tap do nothing.
    if (found == assets.end() || tooltip == nullptr)
        return;
    tooltip->EnableTooltipWithTitleAndImage_AutoPos(found->second.IconPath, found->second.NameKey,
                                                    found->second.DescribeKey, false, false, anchor);
}

void UPostUI::OnClickDelete()
{
    // The rows are not touched here. While the panel stays open, a row is emptied only when the
    // change event names its mail and the mailbox no longer finds it.
    Mailbox().RemoveInvalidMessage();
    Mailbox().RemoveReadedMessage();
}

void UPostUI::OnClickReceiveAll()
{
    const bool pass = Player::Data().IsAdvertisementPass();
    std::vector<std::int64_t> taken;
    // Unused rows hold no mail and are skipped, and mails not yet due have no row, so neither is
    // taken. If mail 7 is ad-locked and mail 8 is not, taken is {8} without the pass and holds
    // both with it.
    for (const UPostElement* row : _postElementList)
        if (row->Message() && (!row->Message()->RequireAdvertisement || pass))
            taken.push_back(row->Message()->Index);
    // Receiving changes the rows, so the mails are chosen first.
    for (const std::int64_t index : taken)
        Mailbox().ReceiveMessageReward(index);
    if (!taken.empty())
        UISound::Play(kReceiveSound);
}
