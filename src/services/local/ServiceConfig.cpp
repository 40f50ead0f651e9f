#include "services/local/ServiceConfig.h"

#include "engine/BoundedFile.h"
#include "engine/JsonText.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace services
{

namespace
{

using Json = nlohmann::json;

// A setting of the wrong kind: the message names the key by its JSON pointer.
struct BadSetting : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Bad(const std::string& pointer, const std::string& expected)
{
    throw BadSetting((pointer.empty() ? std::string("/") : pointer) + ": expected " + expected);
}

const Json* Member(const Json& object, const std::string& pointer, const char* key)
{
    if (!object.is_object())
        Bad(pointer, "an object");
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void ReadNumber(const Json& object, const std::string& pointer, const char* key, double& out, double min,
                double max)
{
    if (const Json* v = Member(object, pointer, key))
    {
        if (!v->is_number() || v->get<double>() < min || v->get<double>() > max)
            Bad(pointer + "/" + key, "a number from " + std::to_string(min) + " to " + std::to_string(max));
        out = v->get<double>();
    }
}

void ReadBool(const Json& object, const std::string& pointer, const char* key, bool& out)
{
    if (const Json* v = Member(object, pointer, key))
    {
        if (!v->is_boolean())
            Bad(pointer + "/" + key, "true or false");
        out = v->get<bool>();
    }
}

void ReadString(const Json& object, const std::string& pointer, const char* key, std::string& out)
{
    if (const Json* v = Member(object, pointer, key))
    {
        if (!v->is_string())
            Bad(pointer + "/" + key, "a text");
        out = v->get<std::string>();
    }
}

void ReadPath(const Json& object, const std::string& pointer, const char* key, std::filesystem::path& out)
{
    std::string text = out.string();
    ReadString(object, pointer, key, text);
    out = text;
}

template <typename E, std::size_t N>
void ReadChoice(const Json& object, const std::string& pointer, const char* key, E& out,
                const std::pair<const char*, E> (&choices)[N])
{
    std::string text;
    if (Member(object, pointer, key) == nullptr)
        return;
    ReadString(object, pointer, key, text);
    std::string names;
    for (const auto& [name, value] : choices)
    {
        if (text == name)
        {
            out = value;
            return;
        }
        names += names.empty() ? "" : ", ";
        names += std::string("\"") + name + "\"";
    }
    Bad(pointer + "/" + key, "one of " + names);
}

void ReadInjection(const Json& object, const std::string& pointer, const char* key,
                   ServiceConfig::Injection& out)
{
    const Json* v = Member(object, pointer, key);
    if (v == nullptr)
        return;
    const std::string here = pointer + "/" + key;
    using Fail = ServiceConfig::Injection::Fail;
    static constexpr std::pair<const char*, Fail> fails[] = {
        {"none", Fail::None}, {"canceled", Fail::Canceled}, {"faulted", Fail::Faulted}};
    ReadChoice(*v, here, "fail", out.fail, fails);
    ReadNumber(*v, here, "delay_seconds", out.delaySeconds, 0.0, 3600.0);
}

void ReadAll(const Json& root, ServiceConfig& c)
{
    ReadPath(root, "", "database", c.database);
    ReadPath(root, "", "session_file", c.sessionFile);
    ReadPath(root, "", "install_key_file", c.installKeyFile);
    ReadPath(root, "", "remote_config", c.remoteConfigFile);
    ReadBool(root, "", "report_saves", c.reportSaves);

    if (const Json* s = Member(root, "", "store"))
    {
        ReadInjection(*s, "/store", "get", c.store.get);
        ReadInjection(*s, "/store", "set", c.store.set);
        ReadInjection(*s, "/store", "update", c.store.update);
        ReadInjection(*s, "/store", "delete", c.store.remove);
        ReadInjection(*s, "/store", "query", c.store.query);
    }
    if (const Json* a = Member(root, "", "auth"))
    {
        ReadInjection(*a, "/auth", "anonymous", c.auth.anonymous);
        ReadInjection(*a, "/auth", "token", c.auth.token);
        ReadInjection(*a, "/auth", "delete", c.auth.remove);
    }
    if (const Json* g = Member(root, "", "game_services"))
    {
        using O = ServiceConfig::GameServices::Outcome;
        static constexpr std::pair<const char*, O> outcomes[] = {
            {"success", O::Success}, {"failure", O::Failure}, {"no_answer", O::NoAnswer}};
        ReadChoice(*g, "/game_services", "outcome", c.gameServices.outcome, outcomes);
        ReadString(*g, "/game_services", "account_id", c.gameServices.accountId);
        ReadString(*g, "/game_services", "display_name", c.gameServices.displayName);
        ReadString(*g, "/game_services", "email", c.gameServices.email);
        ReadNumber(*g, "/game_services", "timeout_seconds", c.gameServices.timeoutSeconds, 0.1, 600.0);
        if (c.gameServices.accountId.empty())
            Bad("/game_services/account_id", "a text that is not empty");
    }
    if (const Json* p = Member(root, "", "payments"))
    {
        using O = ServiceConfig::Payments::Outcome;
        static constexpr std::pair<const char*, O> outcomes[] = {
            {"paid", O::Paid}, {"canceled", O::Canceled}, {"failed", O::Failed}};
        ReadChoice(*p, "/payments", "outcome", c.payments.outcome, outcomes);
    }
    if (const Json* t = Member(root, "", "time"))
    {
        if (const Json* hosts = Member(*t, "/time", "hosts"))
        {
            if (!hosts->is_array())
                Bad("/time/hosts", "a list of host names");
            c.time.hosts.clear();
            for (std::size_t i = 0; i < hosts->size(); ++i)
            {
                const Json& h = (*hosts)[i];
                if (!h.is_string() || h.get<std::string>().empty() || h.get<std::string>().size() > 253)
                    Bad("/time/hosts/" + std::to_string(i), "a host name");
                c.time.hosts.push_back(h.get<std::string>());
            }
        }
        double port = c.time.port;
        ReadNumber(*t, "/time", "port", port, 1, 65535);
        if (port != static_cast<double>(static_cast<unsigned short>(port)))
            Bad("/time/port", "a whole number from 1 to 65535");
        c.time.port = static_cast<unsigned short>(port);
        ReadNumber(*t, "/time", "connect_timeout_seconds", c.time.connectTimeoutSeconds, 0.01, 60.0);
        ReadNumber(*t, "/time", "read_timeout_seconds", c.time.readTimeoutSeconds, 0.01, 60.0);
        double bytes = static_cast<double>(c.time.maxReplyBytes);
        ReadNumber(*t, "/time", "max_reply_bytes", bytes, 16, 65536);
        c.time.maxReplyBytes = static_cast<std::size_t>(bytes);
        std::string policy = c.time.trustLocalClockWhenUnreachable ? "trust_local" : "refuse";
        ReadString(*t, "/time", "unreachable_policy", policy);
        if (policy != "trust_local" && policy != "refuse")
            Bad("/time/unreachable_policy", "\"trust_local\" or \"refuse\"");
        c.time.trustLocalClockWhenUnreachable = policy == "trust_local";
        ReadNumber(*t, "/time", "budget_seconds", c.time.budgetSeconds, 0.1, 3600.0);
        ReadBool(*t, "/time", "backend", c.time.backendTime);
    }
    if (const Json* m = Member(root, "", "commit"))
    {
        ReadNumber(*m, "/commit", "retry_first_seconds", c.commit.retryFirstSeconds, 0.01, 600.0);
        ReadNumber(*m, "/commit", "retry_max_seconds", c.commit.retryMaxSeconds, 0.01, 3600.0);
        ReadNumber(*m, "/commit", "quit_flush_seconds", c.commit.quitFlushSeconds, 0.0, 60.0);
        ReadNumber(*m, "/commit", "load_timeout_seconds", c.commit.loadTimeoutSeconds, 0.1, 600.0);
    }
    if (const Json* l = Member(root, "", "links"))
    {
        const auto https = [](const Json& a)
        {
            return a.is_string() && a.get<std::string>().rfind("https://", 0) == 0 &&
                   a.get<std::string>().size() > 8;
        };
        if (const Json* page = Member(*l, "/links", "store_page"))
        {
            if (!https(*page))
                Bad("/links/store_page", "an https:// address");
            c.links.storePage = page->get<std::string>();
        }
        if (const Json* allowed = Member(*l, "/links", "allowed"))
        {
            if (!allowed->is_array())
                Bad("/links/allowed", "a list of https:// addresses");
            for (std::size_t i = 0; i < allowed->size(); ++i)
            {
                const Json& a = (*allowed)[i];
                if (!https(a))
                    Bad("/links/allowed/" + std::to_string(i), "an https:// address");
                c.links.allowed.push_back(a.get<std::string>());
            }
        }
    }
}

} // namespace

std::optional<ServiceConfig> ServiceConfig::Load(const std::filesystem::path& file, std::string& error)
{
    std::string reason;
    const auto text = engine::BoundedFile::Read(file, kMaxFileBytes, reason);
    if (!text)
    {
        error = "cannot read the configuration file " + file.string() + ": " + reason;
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<ServiceConfig> ServiceConfig::Parse(const std::string& text, const std::string& where,
                                                  std::string& error)
{
    auto parsed = engine::JsonText::Parse(text, where);
    if (!parsed.Ok())
    {
        error = parsed.error;
        return std::nullopt;
    }
    const Json& root = parsed.value;
    ServiceConfig config;
    try
    {
        ReadAll(root, config);
    }
    catch (const BadSetting& e)
    {
        error = "configuration " + where + ": " + e.what();
        return std::nullopt;
    }
    return config;
}

std::filesystem::path ServiceConfig::Resolve(const std::filesystem::path& dataFolder,
                                             const std::filesystem::path& path)
{
    return path.is_absolute() ? path : dataFolder / path;
}

} // namespace services
