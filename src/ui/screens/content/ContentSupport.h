#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui
{
class Label;
}

// What the content screens share: the close of the main panel's tab and its menu highlight, the
// rows made from a row template, and the countdown text.
namespace ContentSupport
{
// A player's save and modules are loaded (the data check binds the screens without them).
bool HasPlayer();
// Closes the main panel's open tab and clears the menu bar's highlight, as a tab's exit button does.
void CloseMainPanel();
// A row from `path` under `parent`, named `name`; throws when the template lacks the component.
template <typename T>
T& MakeRow(std::string_view path, engine::Transform& parent, const std::string& name);
engine::GameObject& MakeRowObject(std::string_view path, engine::Transform& parent, const std::string& name);
// Text from outside the game (a mail's title or body) on a label: tags off, control characters
// escaped (line breaks kept where `lines`), cut at a character boundary after `maxBytes` bytes.
void ShowOutsideText(engine::ui::Label& label, std::string_view text, std::size_t maxBytes, bool lines);
// Every "{0}" of `text` replaced by `value`.
std::string ReplaceFirstParameter(std::string text, std::string_view value);
} // namespace ContentSupport

#include "engine/GameObject.h"

#include <fmt/format.h>
#include <stdexcept>

template <typename T>
T& ContentSupport::MakeRow(std::string_view path, engine::Transform& parent, const std::string& name)
{
    engine::GameObject& made = MakeRowObject(path, parent, name);
    if (T* row = made.GetComponent<T>())
        return *row;
    throw std::runtime_error(fmt::format("row template '{}' lacks its row component", path));
}
