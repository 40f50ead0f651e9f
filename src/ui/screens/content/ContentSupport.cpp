/*
 * Holds small helpers without state for the content screens: a check that the player's data is
 * there, closing the open panel, building list rows and preparing texts.
 */
#include "ui/screens/content/ContentSupport.h"

#include "engine/QuotedText.h"
#include "engine/TemplateLibrary.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"

bool ContentSupport::HasPlayer()
{
    const auto& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules();
}

void ContentSupport::CloseMainPanel()
{
    if (!UIManager::HasInstance())
        return;
    if (UMainUI* main = UIManager::Instance().Main())
        main->SetSubUI(UMainUI::eSubUI::None);
    if (UMenuButtonUI* bar = UIManager::Instance().MainMenu())
        bar->SetSubUI(UMainUI::eSubUI::None);
}

engine::GameObject& ContentSupport::MakeRowObject(std::string_view path, engine::Transform& parent,
                                                  const std::string& name)
{
    engine::GameObject* made = engine::TemplateLibrary::Instantiate(path, &parent);
    if (made == nullptr)
        throw std::runtime_error(fmt::format("row template '{}' could not be built", path));
    made->SetName(name);
    return *made;
}

void ContentSupport::ShowOutsideText(engine::ui::Label& label, std::string_view text, std::size_t maxBytes,
                                     bool lines)
{
    std::string shown = engine::QuotedText::Escape(text, lines);
    // The limit counts bytes of the escaped text and the dots come on top, so up to maxBytes + 3
    // are shown. If "abcdé" passes the escape unchanged, it has 6 bytes; with a limit of 5, byte 5
    // is the tail of é, cut falls back to 4 and "abcd..." is shown.
    if (shown.size() > maxBytes)
    {
        std::size_t cut = maxBytes;
        // Back to the first byte of a character.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            --cut;
        shown.resize(cut);
        shown += "...";
    }
    UBaseSubUI::ShowOutsideText(label, std::move(shown));
}

std::string ContentSupport::ReplaceFirstParameter(std::string text, std::string_view value)
{
    // Replaces every {0}, not just the first. The search goes on behind the inserted value, so a
    // value that itself contains {0} is not expanded again and the loop ends.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}
