#pragma once

#include "core/DateTime.h"
#include "engine/JsonObject.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One mail of the mailbox: a gift or notice with a title, an optional body, a validity period and
// optional rewards. Public mails arrive as "PublicMessage" documents, game mails are made by the
// mailbox; the save keeps each as its string form (ParseString) under its index.
class CloudMessage
{
public:
    // An empty mail: numbers 0, both dates the zero date, no rewards.
    CloudMessage() = default;
    // Reads a mail from its string form; throws std::invalid_argument naming the bad part.
    explicit CloudMessage(std::string_view text);

    // Reads a mail from its string form; nothing, and the reason in `error`, when it is malformed.
    static std::optional<CloudMessage> TryParse(std::string_view text, std::string& error);
    // Reads a stored mail of the mailbox; a malformed one is logged as a warning naming its key and
    // dropped, so one damaged mail never keeps the others from loading. The text itself stays saved.
    static std::optional<CloudMessage> FromStored(std::string_view key, std::string_view text);

    // The most rewards a mail carries: the mail's read layer has this many reward slots.
    static constexpr std::size_t kMaxRewards = 8;
    // Checks a mail read from outside (the server's documents, the save): a type the game knows, a
    // validity that does not end before the mail was sent, both reward lists or none, of equal
    // length, each type one a mail pays, each amount from 0 to what that type may give at once
    // (PlayerData::MaxPaidAmount). False with the reason in `error` when it fails; rewards beyond
    // kMaxRewards are dropped with a warning.
    bool Validate(std::string& error);

    // The string form: "Index@@Type@@RegistDate@@ValidDate@@Title@@Message@@RequireAdvertisement@@
    // IsReceived", then "@@" and the reward types joined by '|', then "@@" and the amounts, each only
    // when present. Despite its name it writes.
    std::string ParseString() const;

    // A "PublicMessage" document, field by field under the same names; dates in the save document's
    // form. Throws std::invalid_argument naming a field of the wrong kind.
    static CloudMessage FromDocument(const engine::OrderedJson& document);
    engine::OrderedJson ToDocument() const;

    std::int64_t Index = 0;
    DateTime RegistDate = DateTimeMinValue;
    // The mailbox drops mails whose validity ends at or before now.
    DateTime ValidDate = DateTimeMinValue;
    // An eCloudMessageType value.
    std::int64_t Type = 0;
    // Localisation keys; Message 0 is a mail without body.
    std::int64_t Title = 0;
    std::int64_t Message = 0;
    bool RequireAdvertisement = false;
    // Asset type and amount of each reward, at the same positions; none when the mail has no rewards.
    std::optional<std::vector<std::int64_t>> RewardIndex;
    std::optional<std::vector<std::int64_t>> RewardAmount;
    bool IsReceived = false;
};
