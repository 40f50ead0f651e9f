/*
 * Reads the content, ads, analytics and notifications settings out of the configuration document.
 * A Section looks up one top-level object, and its typed readers check a value before storing it.
 * An absent section or key leaves the setting as it was, and a bad value throws
 * ConfigDocument::Bad. The lookups also mark keys as known, so a new setting has to be read
 * through them or UnknownKeys will list it.
 */
#include "services/local/EngagementConfig.h"

#include "services/local/ConfigDocument.h"

#include <algorithm>
#include <type_traits>

namespace services
{

namespace
{

using Json = ConfigDocument::Json;

// Reads the keys of one section; a key of the wrong kind throws with its JSON pointer.
class Section
{
public:
    // Keeps a pointer into the document's tree, so the document must outlive the section. A
    // section that is present but not an object is refused here, before any of its keys is read.
    Section(ConfigDocument& doc, const char* name) : doc_(doc), pointer_(std::string("/") + name)
    {
        object_ = doc.Member(doc.Root(), "", name);
        if (object_ && !object_->is_object())
            ConfigDocument::Refuse(pointer_, "an object");
    }

    // Stores nothing until both the kind and `valid` pass, so `out` keeps its old value when the
    // key is absent or refused.
    template <typename T, typename Check>
    void Read(const char* key, T& out, Check valid, const char* expected)
    {
        const Json* value = Find(key);
        if (!value)
            return;
        // bool comes first because is_integral holds for it too, and a flag would then have to be
        // a number. An int setting refuses 5.0, while a double setting takes 5 as well as 5.5.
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
    // A folder of the data folder, or (`anywhere`) one that need not be.
    void Path(const char* key, std::filesystem::path& out, bool anywhere = false)
    {
        // Starts from the current path, so with the key absent the default itself goes through the
        // checks below.
        std::string text = out.string();
        Text(key, text);
        if (!ConfigDocument::NamesOneFile(text))
            Bad(key, ConfigDocument::kOneFile);
        if (!anywhere && !ConfigDocument::InsideDataFolder(text))
            Bad(key, ConfigDocument::kInsideDataFolder);
        out = text;
    }
    void Flag(const char* key, bool& out)
    {
        Read(
            key, out, [](bool) { return true; }, "true or false");
    }
    // Both ends are allowed: with `max` 3600, 0 and 3600 pass while -1 and 3601 are refused.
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
    // Without the section there is nothing to search, and every key counts as absent.
    const Json* Find(const char* key) const
    {
        return object_ ? doc_.Member(*object_, pointer_, key) : nullptr;
    }
    [[noreturn]] void Bad(const char* key, const std::string& expected) const
    {
        ConfigDocument::Refuse(pointer_ + "/" + key, expected);
    }

private:
    ConfigDocument& doc_;
    std::string pointer_;
    const Json* object_ = nullptr;
};

// An empty text fails on its length for any `size` above 0, which is why the callers test for an
// empty one first and let it through.
bool AllOf(const std::string& text, std::size_t size, const char* allowed)
{
    return text.size() == size && text.find_first_not_of(allowed) == std::string::npos;
}

void ReadAds(ConfigDocument& doc, EngagementConfig::Ads& ads)
{
    Section s(doc, "ads");
    s.Flag("enabled", ads.enabled);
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
        // The match is exact, so a name in other case is refused.
        static const std::pair<const char*, Outcome> kNames[] = {
            {"rewardThenHidden", Outcome::RewardThenHidden},
            {"hiddenOnly", Outcome::HiddenOnly},
            {"displayFailed", Outcome::DisplayFailed},
            {"noAnswer", Outcome::NoAnswer}};
        const char* expected =
            "a list of \"rewardThenHidden\", \"hiddenOnly\", \"displayFailed\", \"noAnswer\"";
        if (!outcomes->is_array())
            s.Bad("showOutcomes", expected);
        // The given list replaces the earlier one instead of adding to it, so an empty array
        // leaves no outcomes. Order and repeats are kept.
        ads.showOutcomes.clear();
        for (const Json& item : *outcomes)
        {
            // An item that is not a string gives a null name, which matches no choice and is
            // refused like an unknown word.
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

// Settings are stored as they are read: when a later key throws, the earlier ones have already
// changed, so a caller that catches Bad cannot take the object as untouched.
void EngagementConfig::Read(ConfigDocument& doc)
{
    // This local and the ones for analytics and notifications hide the members of the same name,
    // which is why those are reached through `this->`.
    Section content(doc, "content");
    // The simulated content server is a source outside the game's files, wherever it is.
    content.Path("remoteFolder", this->content.remoteFolder, true);
    // Unlike the remote folder, this path must stay inside the data folder: "../cache" is refused.
    content.Path("cacheFolder", this->content.cacheFolder);
    content.Count("checkAttempts", this->content.checkAttempts, 1, 100);
    content.Seconds("stepTimeoutSeconds", this->content.stepTimeoutSeconds, 3600);
    content.Count("failChecks", this->content.failChecks, 0, 1000);
    content.Flag("checkNoAnswer", this->content.checkNoAnswer);
    ReadAds(doc, ads);
    Section analytics(doc, "analytics");
    analytics.Text("dependencyStatus", this->analytics.dependencyStatus);
    analytics.Flag("reachable", this->analytics.reachable);
    analytics.Path("file", this->analytics.file);
    analytics.Flag("failLogging", this->analytics.failLogging);
    Section notifications(doc, "notifications");
    notifications.Path("scheduleFile", this->notifications.scheduleFile);
    notifications.Path("pushFile", this->notifications.pushFile);
    notifications.Flag("pushFails", this->notifications.pushFails);
}

} // namespace services
