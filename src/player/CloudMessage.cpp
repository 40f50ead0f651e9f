/*
 * Converts a mail between three shapes: the object, the text kept in the save and the document.
 * Both readers fill a fresh mail field by field and hand it to Validate, so the same rules on
 * type, dates and rewards hold whichever way it came in. The text readers meet in TryParse, which
 * reports failure through its error text; the constructor turns that into an exception and
 * FromStored into a warning. FromDocument throws directly. The two writers do not validate and
 * write whatever the fields hold.
 */
#include "player/CloudMessage.h"

#include "core/Culture.h"
#include "core/Utility.h"
#include "engine/Log.h"
#include "player/PlayerData.h"
#include "player/SnapshotDocument.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{

constexpr std::string_view Separator = "@@";

// Cuts at each separator and keeps empty parts, so positions stay fixed: "4@@@@1" gives "4", ""
// and "1", and an empty text gives one empty part. The views point into the caller's text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos)
        {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// An empty list gives an empty text, which List reads back as an empty list, not as an absent one.
std::string Join(const std::vector<std::int64_t>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            text += '|';
        text += std::to_string(values[i]);
    }
    return text;
}

// Parts read into their fields; the first bad part stops the reading with its name.
class PartReader
{
public:
    explicit PartReader(std::string& error) : error_(error) {}

    bool Long(std::string_view part, const char* name, std::int64_t& out)
    {
        auto value = Culture::ParseLong(part);
        if (!value)
            return Fail(name, part, "a whole number");
        out = *value;
        return true;
    }
    bool Bool(std::string_view part, const char* name, bool& out)
    {
        auto value = Culture::ParseBool(part);
        if (!value)
            return Fail(name, part, "True or False");
        out = *value;
        return true;
    }
    bool Date(std::string_view part, const char* name, DateTime& out)
    {
        // Older versions wrote mail dates in the device's own culture.
        auto value = Utility::TryMigrationParseDateTime(part);
        if (!value)
            return Fail(name, part, "a date");
        out = *value;
        return true;
    }
    bool List(std::string_view part, const char* name, std::optional<std::vector<std::int64_t>>& out)
    {
        // The list is made present before anything is read: an empty part means a list with no
        // entries. A bad element later leaves it partly filled, and TryParse then discards the
        // whole mail.
        out.emplace();
        if (part.empty())
            return true;
        for (std::string_view element : Split(part, "|"))
        {
            std::int64_t value = 0;
            if (!Long(element, name, value))
                return false;
            out->push_back(value);
        }
        return true;
    }

private:
    // Always returns false, so a reader can return its result directly. An Index part of "x"
    // gives: Index is "x", not a whole number.
    bool Fail(const char* name, std::string_view part, const char* expected)
    {
        error_ = fmt::format("{} is \"{}\", not {}", name, part, expected);
        return false;
    }

    std::string& error_;
};

} // namespace

CloudMessage::CloudMessage(std::string_view text)
{
    std::string error;
    auto mail = TryParse(text, error);
    if (!mail)
        throw std::invalid_argument("malformed mail: " + error);
    *this = std::move(*mail);
}

std::optional<CloudMessage> CloudMessage::TryParse(std::string_view text, std::string& error)
{
    const auto parts = Split(text, Separator);
    // The first eight parts are required; the two reward lists may follow, and parts after the
    // tenth are ignored.
    if (parts.size() < 8)
    {
        error = fmt::format("{} parts instead of at least 8", parts.size());
        return std::nullopt;
    }
    CloudMessage mail;
    PartReader read(error);
    // The chain stops at the first failure, so the error names the first bad part in text order.
    // An empty Message part is accepted and leaves the default 0, a mail without body.
    if (!read.Long(parts[0], "Index", mail.Index) || !read.Long(parts[1], "Type", mail.Type) ||
        !read.Date(parts[2], "RegistDate", mail.RegistDate) ||
        !read.Date(parts[3], "ValidDate", mail.ValidDate) || !read.Long(parts[4], "Title", mail.Title) ||
        (!parts[5].empty() && !read.Long(parts[5], "Message", mail.Message)) ||
        !read.Bool(parts[6], "RequireAdvertisement", mail.RequireAdvertisement) ||
        !read.Bool(parts[7], "IsReceived", mail.IsReceived))
        return std::nullopt;
    // With a single list the form cannot tell which of the two it is; such a mail carries no rewards.
    if (parts.size() >= 10 && (!read.List(parts[8], "RewardIndex", mail.RewardIndex) ||
                               !read.List(parts[9], "RewardAmount", mail.RewardAmount)))
        return std::nullopt;
    // This can also shorten the reward lists, so the mail returned may hold fewer rewards than the
    // text.
    if (!mail.Validate(error))
        return std::nullopt;
    return mail;
}

// The checks run in an order the later ones rely on: the lists are known to match in length before
// the loop indexes both. Apart from the trimming at the end, nothing in the mail changes.
bool CloudMessage::Validate(std::string& error)
{
    if (Type != static_cast<std::int64_t>(eCloudMessageType::Default) &&
        Type != static_cast<std::int64_t>(eCloudMessageType::Notice))
    {
        error = fmt::format("the mail type is {}, not {} or {}", Type,
                            static_cast<std::int64_t>(eCloudMessageType::Default),
                            static_cast<std::int64_t>(eCloudMessageType::Notice));
        return false;
    }
    // Such a mail would never be listed, yet count for the mailbox's badge until it ends.
    if (ValidDate < RegistDate)
    {
        error = fmt::format("its validity ends ({}) before it was sent ({})",
                            SnapshotDocument::DateText(ValidDate), SnapshotDocument::DateText(RegistDate));
        return false;
    }
    if (!RewardIndex && !RewardAmount)
        return true;
    if (!RewardIndex || !RewardAmount || RewardIndex->size() != RewardAmount->size())
    {
        error = fmt::format("{} reward kinds but {} amounts", RewardIndex ? RewardIndex->size() : 0,
                            RewardAmount ? RewardAmount->size() : 0);
        return false;
    }
    for (std::size_t i = 0; i < RewardIndex->size(); ++i)
    {
        const std::int64_t type = (*RewardIndex)[i];
        const std::int64_t amount = (*RewardAmount)[i];
        // The range is tested first, so that only a number inside the enum's range is cast and
        // looked up; a kind in range may still be one that mails do not pay.
        if (type < 0 || type >= static_cast<std::int64_t>(eAssetType::Length) ||
            !PlayerData::PaidByOneAmount(static_cast<eAssetType>(type)))
        {
            error = fmt::format("reward {} is of kind {}, which a mail does not pay", i + 1, type);
            return false;
        }
        const std::int64_t most = PlayerData::MaxPaidAmount(static_cast<eAssetType>(type));
        if (amount < 0 || amount > most)
        {
            error = fmt::format("reward {} has the amount {}, outside 0 to {} for kind {}", i + 1, amount,
                                most, type);
            return false;
        }
    }
    // Trimming comes after the checks, so a bad reward anywhere refuses the mail, even one that
    // would be cut: of ten good rewards the first eight stay, but a bad tenth refuses the whole
    // mail. Both lists are cut to the same length to keep their positions paired.
    if (RewardIndex->size() > kMaxRewards)
    {
        engine::Log::Warning("mail {} carries {} rewards; only the first {} are kept", Index,
                             RewardIndex->size(), kMaxRewards);
        RewardIndex->resize(kMaxRewards);
        RewardAmount->resize(kMaxRewards);
    }
    return true;
}

std::optional<CloudMessage> CloudMessage::FromStored(std::string_view key, std::string_view text)
{
    std::string error;
    auto mail = TryParse(text, error);
    if (!mail)
        engine::Log::Warning("stored mail \"{}\" dropped from the mailbox: {}", key, error);
    return mail;
}

std::string CloudMessage::ParseString() const
{
    std::string text =
        fmt::format("{}@@{}@@{}@@{}@@{}@@{}@@{}@@{}", Index, Type, Culture::FormatDateTime(RegistDate),
                    Culture::FormatDateTime(ValidDate), Title, Message,
                    Culture::FormatBool(RequireAdvertisement), Culture::FormatBool(IsReceived));
    // The lists are told apart by position alone, kinds before amounts: kinds 1 and 2 with amounts
    // 50 and 3 end the text with "@@1|2@@50|3".
    if (RewardIndex)
        text += fmt::format("@@{}", Join(*RewardIndex));
    if (RewardAmount)
        text += fmt::format("@@{}", Join(*RewardAmount));
    return text;
}

// A field that is missing keeps its default, while one of the wrong kind throws. Null counts as
// missing for the two reward lists; for a number or a boolean it is a wrong kind.
CloudMessage CloudMessage::FromDocument(const engine::OrderedJson& document)
{
    if (!document.is_object())
        throw std::invalid_argument("mail document is not an object");
    CloudMessage mail;
    // This never returns, and the code after each call relies on that, for example when the date
    // reader dereferences its value.
    auto fail = [](const char* name, const char* expected)
    { throw std::invalid_argument(fmt::format("mail field \"{}\": expected {}", name, expected)); };
    // One range test for single numbers and list items: above INT64_MAX must not wrap.
    auto isInt64 = [](const engine::OrderedJson& value)
    {
        // A JSON number above the signed range is held as unsigned: 9223372036854775808 is refused
        // here, where a plain conversion would turn it negative. A number written as 5.0 is not an
        // integer either.
        return value.is_number_integer() &&
               !(value.is_number_unsigned() &&
                 value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX));
    };
    auto integer = [&](const char* name, std::int64_t& out)
    {
        if (auto it = document.find(name); it != document.end())
        {
            if (!isInt64(*it))
                fail(name, "an integer");
            out = it->get<std::int64_t>();
        }
    };
    auto boolean = [&](const char* name, bool& out)
    {
        if (auto it = document.find(name); it != document.end())
        {
            if (!it->is_boolean())
                fail(name, "true or false");
            out = it->get<bool>();
        }
    };
    auto date = [&](const char* name, DateTime& out)
    {
        if (auto it = document.find(name); it != document.end())
        {
            auto value = SnapshotDocument::ReadDate(*it);
            if (!value)
                fail(name, "a UTC date text");
            out = *value;
        }
    };
    auto list = [&](const char* name, std::optional<std::vector<std::int64_t>>& out)
    {
        auto it = document.find(name);
        if (it == document.end() || it->is_null())
            return;
        if (!it->is_array())
            fail(name, "an array of integers");
        out.emplace();
        for (const auto& element : *it)
        {
            if (!isInt64(element))
                fail(name, "an array of integers");
            out->push_back(element.get<std::int64_t>());
        }
    };
    integer("Index", mail.Index);
    date("RegistDate", mail.RegistDate);
    date("ValidDate", mail.ValidDate);
    integer("Type", mail.Type);
    integer("Title", mail.Title);
    integer("Message", mail.Message);
    boolean("RequireAdvertisement", mail.RequireAdvertisement);
    list("RewardIndex", mail.RewardIndex);
    list("RewardAmount", mail.RewardAmount);
    boolean("IsReceived", mail.IsReceived);
    if (std::string error; !mail.Validate(error))
        throw std::invalid_argument("mail refused: " + error);
    return mail;
}

engine::OrderedJson CloudMessage::ToDocument() const
{
    engine::OrderedJson document = engine::OrderedJson::object();
    document["Index"] = Index;
    document["RegistDate"] = SnapshotDocument::WriteDate(RegistDate);
    document["ValidDate"] = SnapshotDocument::WriteDate(ValidDate);
    document["Type"] = Type;
    document["Title"] = Title;
    document["Message"] = Message;
    document["RequireAdvertisement"] = RequireAdvertisement;
    // An absent list is written as null and an empty one as an empty array, so FromDocument can
    // tell them apart when it reads the mail back.
    document["RewardIndex"] = RewardIndex ? engine::OrderedJson(*RewardIndex) : engine::OrderedJson(nullptr);
    document["RewardAmount"] =
        RewardAmount ? engine::OrderedJson(*RewardAmount) : engine::OrderedJson(nullptr);
    document["IsReceived"] = IsReceived;
    return document;
}
