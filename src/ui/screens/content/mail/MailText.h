#pragma once

#include "player/CloudMessage.h"

#include <cstddef>
#include <string>

namespace engine::ui
{
class Label;
}

// How the mail screen writes a mail's texts: title and body come from outside the game, so they are
// shown as plain, bounded text; the remaining time is in whole hours.
namespace MailText
{
inline constexpr std::size_t kTitleBytes = 200;
inline constexpr std::size_t kBodyBytes = 2000;
void Title(engine::ui::Label& label, const CloudMessage& message);
void Body(engine::ui::Label& label, const CloudMessage& message);
std::string Remaining(const CloudMessage& message);
bool HasRewards(const CloudMessage& message);
} // namespace MailText
