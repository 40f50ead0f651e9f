/*
 * Asks the player to confirm a purchase and passes the result to a stored callback. Confirm fills
 * the overlay and stores the callback, and the Buy button, the Cancel button and the back key all
 * end in Close, which hides the overlay and then answers. The stored callback doubles as the mark
 * of an open question. The overlay is held through a Ref, so it is looked up again at each use and
 * built anew if it is gone.
 */
#include "ui/screens/store/SandboxPaymentDialog.h"

#include "data/LocalizingManager.h"
#include "data/PurchasingTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/screens/store/StoreGoods.h"
#include "ui/screens/store/StoreSupport.h"

namespace
{
constexpr std::int32_t kTitleKey = 9930;
constexpr std::int32_t kBuyKey = 9931;
constexpr std::int32_t kCancelKey = 9932;
constexpr std::int32_t kNoteKey = 9933;

// A missing object or label is skipped silently, so a changed template loses a text but the dialog
// still works.
void SetText(engine::GameObject& overlay, const char* path, const std::string& text)
{
    if (engine::Transform* at = overlay.transform().Find(path))
        if (auto* label = at->gameObject().GetComponent<engine::ui::Label>())
            label->SetText(text);
}
} // namespace

SandboxPaymentDialog::SandboxPaymentDialog()
{
    // Pairs with the removal in the destructor; without that, UIManager would keep a reference to
    // a destroyed dialog.
    UIManager::AddBackKeyTaker(*this);
}

SandboxPaymentDialog::~SandboxPaymentDialog()
{
    UIManager::RemoveBackKeyTaker(*this);
    // Nothing is charged for a question the run ends on.
    if (engine::GameObject* overlay = overlay_.Get())
        engine::GameObject::DestroyImmediate(overlay);
}

bool SandboxPaymentDialog::Showing() const
{
    const engine::GameObject* overlay = overlay_.Get();
    return overlay != nullptr && overlay->activeSelf();
}

// Returning false passes the key on, so the dialog takes it only while its overlay is visible.
bool SandboxPaymentDialog::TakeBackKey()
{
    if (!Showing())
        return false;
    Close(services::PaymentProvider::Status::Canceled);
    return true;
}

engine::GameObject* SandboxPaymentDialog::Build()
{
    if (engine::GameObject* overlay = overlay_.Get())
        return overlay;
    engine::GameObject* overlay = engine::TemplateLibrary::Instantiate(kTemplate);
    if (overlay == nullptr)
        return nullptr;
    // The overlay is reused for later questions, so it has to outlive a scene change.
    engine::GameObject::DontDestroyOnLoad(*overlay);
    // Handlers are added once per built overlay. The early return above keeps a reused overlay
    // from collecting a second set, and the destructor destroys the overlay because the handlers
    // capture this dialog.
    const auto wire = [overlay](const char* path, auto handler)
    {
        if (engine::Transform* at = overlay->transform().Find(path))
            if (auto* button = at->gameObject().GetComponent<engine::ui::Button>())
                button->onClick.Add(handler);
    };
    wire("Panel/Btn_Buy", [this] { Close(services::PaymentProvider::Status::Paid); });
    wire("Panel/Btn_Cancel", [this] { Close(services::PaymentProvider::Status::Canceled); });
    overlay_ = overlay;
    return overlay;
}

void SandboxPaymentDialog::Confirm(const std::string& productId, Answer answer)
{
    // Each question gets its own answer: the earlier caller hears Canceled before its callback is
    // replaced.
    if (answer_)
        Close(services::PaymentProvider::Status::Canceled);
    engine::GameObject* overlay = Build();
    if (overlay == nullptr)
    {
        // No screen to ask on: no charge.
        engine::Log::Warning("payment of \"{}\" cancelled: the payment dialog cannot be shown", productId);
        // Answers at once, before Confirm returns, and without storing the callback, so no
        // question is left open.
        answer(services::PaymentProvider::Status::Canceled);
        return;
    }
    const PurchasingTable* table = DataManager::Find<PurchasingTable>();
    // An unknown product still gets a dialog, with its raw id as the name, an empty price and no
    // icon.
    const Data::PurchasingData* row = table ? table->Item(productId) : nullptr;
    SetText(*overlay, "Panel/Text_Title", LocalizingManager::GetLocalizing(kTitleKey));
    SetText(*overlay, "Panel/Text_Product", row ? StoreSupport::ProductName(*row) : productId);
    // The goods the product gives first (gems for a gem pack, the hero of a hero pack).
    if (engine::Transform* at = overlay->transform().Find("Panel/Icon"))
        if (auto* icon = at->gameObject().GetComponent<engine::ui::Image>())
        {
            const bool goods = row && !row->AssetTypeList.empty();
            // With no goods the sprite is emptied and the image switched off, because the reused
            // overlay may still show the previous product's icon.
            icon->SetSprite(goods ? StoreGoods::Of(row->AssetTypeList.front().first,
                                                   row->AssetTypeList.front().second, false)
                                        .icon
                                  : std::string());
            icon->SetEnabled(goods);
        }
    SetText(*overlay, "Panel/Text_Price", row ? row->Price : std::string());
    SetText(*overlay, "Panel/Text_Note", LocalizingManager::GetLocalizing(kNoteKey));
    SetText(*overlay, "Panel/Btn_Buy/Text", LocalizingManager::GetLocalizing(kBuyKey));
    SetText(*overlay, "Panel/Btn_Cancel/Text", LocalizingManager::GetLocalizing(kCancelKey));
    // Stored before the overlay is shown, so a visible dialog has a callback to answer.
    answer_ = std::move(answer);
    overlay->SetActive(true);
}

void SandboxPaymentDialog::Close(services::PaymentProvider::Status status)
{
    if (engine::GameObject* overlay = overlay_.Get())
        overlay->SetActive(false);
    // Taken out first: the answer may ask again.
    Answer answer = std::move(answer_);
    // A moved-from callable is not guaranteed to be empty. Confirm reads this member to tell
    // whether a question is open, so it is cleared explicitly.
    answer_ = nullptr;
    if (answer)
        answer(status);
}
