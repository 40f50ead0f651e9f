/*
 * Turns a mail's numeric text keys into localized strings and writes them to labels within byte
 * limits; it also formats the time left and tells whether rewards are attached.
 */
#include "ui/screens/content/mail/MailText.h"

#include "data/LocalizingManager.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/content/ContentSupport.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kRemainingKey = 133;

// The range is tested before the cast, so a key too large cannot wrap round to another text; such
// a key, zero or a negative one gives an empty string.
std::string KeyText(std::int64_t key)
{
    return key > 0 && key <= INT32_MAX ? LocalizingManager::GetLocalizing(static_cast<std::int32_t>(key))
                                       : std::string{};
}
} // namespace

void MailText::Title(engine::ui::Label& label, const CloudMessage& message)
{
    ContentSupport::ShowOutsideText(label, KeyText(message.Title), kTitleBytes, false);
}

void MailText::Body(engine::ui::Label& label, const CloudMessage& message)
{
    ContentSupport::ShowOutsideText(label, KeyText(message.Message), kBodyBytes, true);
}

// Rounds to the nearest hour: 1.6 hours left reads 2, and an expired mail reads 0.
std::string MailText::Remaining(const CloudMessage& message)
{
    const std::chrono::duration<double, std::ratio<3600>> hours =
        message.ValidDate - Player::SnapshotDataProperty().UtcNow();
    return LocalizingManager::GetLocalizing(kRemainingKey,
                                            fmt::format("{:.0f}", std::max(0.0, hours.count())));
}

bool MailText::HasRewards(const CloudMessage& message)
{
    return message.RewardIndex && !message.RewardIndex->empty();
}
