#include "services/local/EngagementConfig.h"

#include "engine/BoundedFile.h"
#include "engine/JsonText.h"
#include "services/local/ServiceConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

namespace services
{

namespace
{

using Json = nlohmann::json;

// Reads the keys of one section; a key of the wrong kind throws with its JSON pointer.
class Section
{
public:
    Section(const Json& root, const char* name) : pointer_(std::string("/") + name)
    {
        const auto found = root.find(name);
        if (found == root.end())
            return;
        if (!found->is_object())
            throw std::runtime_error(pointer_ + ": expected an object");
        object_ = &*found;
    }

    template <typename T, typename Check>
    void Read(const char* key, T& out, Check valid, const char* expected)
    {
        const Json* value = Find(key);
        if (!value)
            return;
        bool kind = false;
        if constexpr (std::is_same_v<T, bool>)
            kind = value->is_boolean();
        else if constexpr (std::is_integral_v<T>)
            kind = value->is_number_integer();
        else if constexpr (std::is_arithmetic_v<T>)
            kind = value->is_number();
        else
            kind = value->is_string();
        if (!kind)
            Bad(key, expected);
        const T read = value->get<T>();
        if (!valid(read))
            Bad(key, expected);
        out = read;
    }
    void Text(const char* key, std::string& out)
    {
        Read(
            key, out, [](const std::string&) { return true; }, "a text");
    }
    void Path(const char* key, std::filesystem::path& out)
    {
        std::string text = out.string();
        Text(key, text);
        out = text;
    }
    void Flag(const char* key, bool& out)
    {
        Read(
            key, out, [](bool) { return true; }, "true or false");
    }
    void Seconds(const char* key, double& out, double max)
    {
        Read(
            key, out, [max](double v) { return v >= 0 && v <= max; }, "a number of seconds, 0 or more");
    }
    void Count(const char* key, int& out, int min, int max)
    {
        Read(
            key, out, [min, max](int v) { return v >= min && v <= max; }, "a whole number in range");
    }
    const Json* Find(const char* key) const
    {
        if (!object_)
            return nullptr;
        const auto found = object_->find(key);
        return found == object_->end() ? nullptr : &*found;
    }
    [[noreturn]] void Bad(const char* key, const std::string& expected) const
    {
        throw std::runtime_error(pointer_ + "/" + key + ": expected " + expected);
    }

private:
    std::string pointer_;
    const Json* object_ = nullptr;
};

bool AllOf(const std::string& text, std::size_t size, const char* allowed)
{
    return text.size() == size && text.find_first_not_of(allowed) == std::string::npos;
}

void ReadAds(const Json& root, EngagementConfig::Ads& ads)
{
    Section s(root, "ads");
    s.Text("sdkKey", ads.sdkKey);
    s.Text("unitId", ads.unitId);
    if (!ads.sdkKey.empty() &&
        !AllOf(ads.sdkKey, 86, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"))
        s.Bad("sdkKey", "86 letters, digits or '_'");
    if (!ads.unitId.empty() && !AllOf(ads.unitId, 16, "0123456789abcdef"))
        s.Bad("unitId", "16 lowercase hexadecimal digits");
    s.Flag("fill", ads.fill);
    s.Count("loadFailures", ads.loadFailures, 0, 1000000);
    s.Seconds("adSeconds", ads.adSeconds, 3600);
    s.Seconds("loadSeconds", ads.loadSeconds, 3600);
    s.Seconds("showTimeoutSeconds", ads.showTimeoutSeconds, 86400);
    if (const Json* outcomes = s.Find("showOutcomes"))
    {
        using Outcome = EngagementConfig::Ads::Outcome;
        static const std::pair<const char*, Outcome> kNames[] = {
            {"rewardThenHidden", Outcome::RewardThenHidden},
            {"hiddenOnly", Outcome::HiddenOnly},
            {"displayFailed", Outcome::DisplayFailed},
            {"noAnswer", Outcome::NoAnswer}};
        const char* expected =
            "a list of \"rewardThenHidden\", \"hiddenOnly\", \"displayFailed\", \"noAnswer\"";
        if (!outcomes->is_array())
            s.Bad("showOutcomes", expected);
        ads.showOutcomes.clear();
        for (const Json& item : *outcomes)
        {
            const auto* name = item.is_string() ? item.get_ptr<const std::string*>() : nullptr;
            const auto known =
                std::find_if(std::begin(kNames), std::end(kNames),
                             [&](const auto& choice) { return name && *name == choice.first; });
            if (known == std::end(kNames))
                s.Bad("showOutcomes", expected);
            ads.showOutcomes.push_back(known->second);
        }
    }
}

} // namespace

std::optional<EngagementConfig> EngagementConfig::Parse(const std::string& text, const std::string& where,
                                                        std::string& error)
{
    auto parsed = engine::JsonText::Parse(text, where);
    if (!parsed.Ok() || !parsed.value.is_object())
    {
        error = parsed.Ok() ? where + ": not a JSON object" : parsed.error;
        return std::nullopt;
    }
    const Json& root = parsed.value;
    EngagementConfig config;
    try
    {
        Section content(root, "content");
        content.Path("remoteFolder", config.content.remoteFolder);
        content.Path("cacheFolder", config.content.cacheFolder);
        content.Count("checkAttempts", config.content.checkAttempts, 1, 100);
        content.Seconds("stepTimeoutSeconds", config.content.stepTimeoutSeconds, 3600);
        content.Count("failChecks", config.content.failChecks, 0, 1000);
        content.Flag("checkNoAnswer", config.content.checkNoAnswer);
        ReadAds(root, config.ads);
        Section analytics(root, "analytics");
        analytics.Text("dependencyStatus", config.analytics.dependencyStatus);
        analytics.Flag("reachable", config.analytics.reachable);
        analytics.Path("file", config.analytics.file);
        analytics.Flag("failLogging", config.analytics.failLogging);
        Section notifications(root, "notifications");
        notifications.Path("scheduleFile", config.notifications.scheduleFile);
        notifications.Path("pushFile", config.notifications.pushFile);
        notifications.Flag("pushFails", config.notifications.pushFails);
    }
    catch (const std::runtime_error& e)
    {
        error = where + ": " + e.what();
        return std::nullopt;
    }
    return config;
}

std::optional<EngagementConfig> EngagementConfig::Load(const std::filesystem::path& file, std::string& error)
{
    std::string reason;
    const auto text = engine::BoundedFile::Read(file, ServiceConfig::kMaxFileBytes, reason);
    if (!text)
    {
        error = file.string() + ": cannot be read: " + reason;
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

} // namespace services
