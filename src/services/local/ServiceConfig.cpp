/*
 * Reads the service settings from a ConfigDocument over the values already in the struct. Small
 * typed readers look a key up, leave the target alone when it is missing, and check type and range
 * before they assign. A bad value goes to Bad, which throws with the key's JSON pointer, so the
 * first one ends the whole read. ServiceConfig::Read walks the sections in turn and adds the
 * checks that fit only one setting.
 */
#include "services/local/ServiceConfig.h"

#include "services/local/ConfigDocument.h"

namespace services
{

namespace
{

using Json = ConfigDocument::Json;

// Marked noreturn because Refuse throws; the readers rely on it and go straight on to the
// assignment after a failed check.
[[noreturn]] void Bad(const std::string& pointer, const std::string& expected)
{
    ConfigDocument::Refuse(pointer, expected);
}

// Both bounds are allowed values. The message prints them with six decimals, as in "a number from
// 0.100000 to 600.000000".
void ReadNumber(ConfigDocument& doc, const Json& object, const std::string& pointer, const char* key,
                double& out, double min, double max)
{
    if (const Json* v = doc.Member(object, pointer, key))
    {
        if (!v->is_number() || v->get<double>() < min || v->get<double>() > max)
            Bad(pointer + "/" + key, "a number from " + std::to_string(min) + " to " + std::to_string(max));
        out = v->get<double>();
    }
}

void ReadBool(ConfigDocument& doc, const Json& object, const std::string& pointer, const char* key, bool& out)
{
    if (const Json* v = doc.Member(object, pointer, key))
    {
        if (!v->is_boolean())
            Bad(pointer + "/" + key, "true or false");
        out = v->get<bool>();
    }
}

void ReadString(ConfigDocument& doc, const Json& object, const std::string& pointer, const char* key,
                std::string& out)
{
    if (const Json* v = doc.Member(object, pointer, key))
    {
        if (!v->is_string())
            Bad(pointer + "/" + key, "a text");
        out = v->get<std::string>();
    }
}

// A file of the data folder; `optional` lets an empty text mean none.
void ReadPath(ConfigDocument& doc, const Json& object, const std::string& pointer, const char* key,
              std::filesystem::path& out, bool optional = false)
{
    // A missing key must return here: further down, the untouched empty text would be checked and
    // assigned as if the file had set it.
    if (doc.Member(object, pointer, key) == nullptr)
        return;
    std::string text;
    ReadString(doc, object, pointer, key, text);
    if (!ConfigDocument::NamesOneFile(text))
        Bad(pointer + "/" + key, ConfigDocument::kOneFile);
    // An empty text for an optional path skips only this folder check; it still had to pass
    // NamesOneFile above.
    if (!(optional && text.empty()) && !ConfigDocument::InsideDataFolder(text))
        Bad(pointer + "/" + key, ConfigDocument::kInsideDataFolder);
    out = text;
}

// Matches the text against a table of names and stores the paired value. The table's length N is
// deduced from the array, so a new choice needs only a new row. Matching is exact, including case.
template <typename E, std::size_t N>
void ReadChoice(ConfigDocument& doc, const Json& object, const std::string& pointer, const char* key, E& out,
                const std::pair<const char*, E> (&choices)[N])
{
    std::string text;
    // Without this return a missing key would be compared as an empty text and refused.
    if (doc.Member(object, pointer, key) == nullptr)
        return;
    ReadString(doc, object, pointer, key, text);
    std::string names;
    for (const auto& [name, value] : choices)
    {
        if (text == name)
        {
            out = value;
            return;
        }
        // Collects the names passed over so far. Only when no row matches is the list complete,
        // and then it forms the message: one of "none", "canceled", "faulted".
        names += names.empty() ? "" : ", ";
        names += std::string("\"") + name + "\"";
    }
    Bad(pointer + "/" + key, "one of " + names);
}

// Reads one injection object, such as /store/get. Its three keys are each optional, and errors
// name the full path, such as /store/get/fail_calls.
void ReadInjection(ConfigDocument& doc, const Json& object, const std::string& pointer, const char* key,
                   ServiceConfig::Injection& out)
{
    const Json* v = doc.Member(object, pointer, key);
    if (v == nullptr)
        return;
    const std::string here = pointer + "/" + key;
    using Fail = ServiceConfig::Injection::Fail;
    static constexpr std::pair<const char*, Fail> fails[] = {
        {"none", Fail::None}, {"canceled", Fail::Canceled}, {"faulted", Fail::Faulted}};
    ReadChoice(doc, *v, here, "fail", out.fail, fails);
    ReadNumber(doc, *v, here, "delay_seconds", out.delaySeconds, 0.0, 3600.0);
    // Read as a double so that a fraction is noticed and not silently cut: 2.5 casts to 2, which
    // differs, and is refused, while 3.0 is accepted as 3. The range check before it keeps the
    // cast within int.
    double calls = out.failCalls;
    ReadNumber(doc, *v, here, "fail_calls", calls, 0, 1000000);
    if (calls != static_cast<double>(static_cast<int>(calls)))
        Bad(here + "/fail_calls", "a whole number from 0 to 1000000");
    out.failCalls = static_cast<int>(calls);
}

} // namespace

// Settings are assigned as they are read, so after a throw those before the bad key have already
// changed. The caller has to discard the struct then, as RunConfig::Parse does.
void ServiceConfig::Read(ConfigDocument& doc)
{
    ServiceConfig& c = *this;
    const Json& root = doc.Root();

    ReadPath(doc, root, "", "database", c.database);
    ReadPath(doc, root, "", "session_file", c.sessionFile);
    ReadPath(doc, root, "", "install_key_file", c.installKeyFile);
    // The only optional path: an empty text here means that there is no remote configuration file.
    ReadPath(doc, root, "", "remote_config", c.remoteConfigFile, true);
    ReadBool(doc, root, "", "report_saves", c.reportSaves);

    // Each section may be left out, and its defaults then stand.
    if (const Json* s = doc.Member(root, "", "store"))
    {
        ReadInjection(doc, *s, "/store", "get", c.store.get);
        ReadInjection(doc, *s, "/store", "set", c.store.set);
        ReadInjection(doc, *s, "/store", "update", c.store.update);
        // The key is "delete", but that is a C++ keyword, so the member is called remove.
        ReadInjection(doc, *s, "/store", "delete", c.store.remove);
        ReadInjection(doc, *s, "/store", "query", c.store.query);
    }
    if (const Json* a = doc.Member(root, "", "auth"))
    {
        ReadInjection(doc, *a, "/auth", "anonymous", c.auth.anonymous);
        ReadInjection(doc, *a, "/auth", "token", c.auth.token);
        ReadInjection(doc, *a, "/auth", "delete", c.auth.remove);
    }
    if (const Json* g = doc.Member(root, "", "game_services"))
    {
        using O = ServiceConfig::GameServices::Outcome;
        static constexpr std::pair<const char*, O> outcomes[] = {
            {"success", O::Success}, {"failure", O::Failure}, {"no_answer", O::NoAnswer}};
        ReadChoice(doc, *g, "/game_services", "outcome", c.gameServices.outcome, outcomes);
        ReadString(doc, *g, "/game_services", "account_id", c.gameServices.accountId);
        ReadString(doc, *g, "/game_services", "display_name", c.gameServices.displayName);
        ReadString(doc, *g, "/game_services", "email", c.gameServices.email);
        ReadNumber(doc, *g, "/game_services", "timeout_seconds", c.gameServices.timeoutSeconds, 0.1, 600.0);
        // Tests the value that results, whether it came from the file or the default, because an
        // empty text passes ReadString.
        if (c.gameServices.accountId.empty())
            Bad("/game_services/account_id", "a text that is not empty");
    }
    if (const Json* p = doc.Member(root, "", "payments"))
    {
        using O = ServiceConfig::Payments::Outcome;
        static constexpr std::pair<const char*, O> outcomes[] = {
            {"paid", O::Paid}, {"canceled", O::Canceled}, {"failed", O::Failed}, {"pending", O::Pending}};
        ReadChoice(doc, *p, "/payments", "outcome", c.payments.outcome, outcomes);
    }
    if (const Json* t = doc.Member(root, "", "time"))
    {
        if (const Json* hosts = doc.Member(*t, "/time", "hosts"))
        {
            if (!hosts->is_array())
                Bad("/time/hosts", "a list of host names");
            // A given list replaces the default hosts and is not added to them, so [] leaves no
            // host at all.
            c.time.hosts.clear();
            for (std::size_t i = 0; i < hosts->size(); ++i)
            {
                const Json& h = (*hosts)[i];
                // The type test comes first, since get<std::string> throws the JSON library's own
                // exception on other types, which is not a ConfigDocument::Bad. The index counts
                // from 0, so a bad second host is reported as /time/hosts/1.
                if (!h.is_string() || h.get<std::string>().empty() || h.get<std::string>().size() > 253)
                    Bad("/time/hosts/" + std::to_string(i), "a host name");
                c.time.hosts.push_back(h.get<std::string>());
            }
        }
        // Takes the same way through a double as fail_calls: 13.5 casts to 13, differs and is
        // refused. The range 1 to 65535 fits the unsigned short.
        double port = c.time.port;
        ReadNumber(doc, *t, "/time", "port", port, 1, 65535);
        if (port != static_cast<double>(static_cast<unsigned short>(port)))
            Bad("/time/port", "a whole number from 1 to 65535");
        c.time.port = static_cast<unsigned short>(port);
        ReadNumber(doc, *t, "/time", "connect_timeout_seconds", c.time.connectTimeoutSeconds, 0.01, 60.0);
        ReadNumber(doc, *t, "/time", "read_timeout_seconds", c.time.readTimeoutSeconds, 0.01, 60.0);
        double bytes = static_cast<double>(c.time.maxReplyBytes);
        ReadNumber(doc, *t, "/time", "max_reply_bytes", bytes, 16, 65536);
        c.time.maxReplyBytes = static_cast<std::size_t>(bytes);
        // The flag is turned into its policy name first, so that a missing key gives the same flag
        // back below.
        std::string policy = c.time.trustLocalClockWhenUnreachable ? "trust_local" : "refuse";
        ReadString(doc, *t, "/time", "unreachable_policy", policy);
        if (policy != "trust_local" && policy != "refuse")
            Bad("/time/unreachable_policy", "\"trust_local\" or \"refuse\"");
        c.time.trustLocalClockWhenUnreachable = policy == "trust_local";
        ReadNumber(doc, *t, "/time", "budget_seconds", c.time.budgetSeconds, 0.1, 3600.0);
        ReadBool(doc, *t, "/time", "backend", c.time.backendTime);
    }
    if (const Json* m = doc.Member(root, "", "commit"))
    {
        ReadNumber(doc, *m, "/commit", "retry_first_seconds", c.commit.retryFirstSeconds, 0.01, 600.0);
        ReadNumber(doc, *m, "/commit", "retry_max_seconds", c.commit.retryMaxSeconds, 0.01, 3600.0);
        // Unlike the other times of this section, this one may be 0.
        ReadNumber(doc, *m, "/commit", "quit_flush_seconds", c.commit.quitFlushSeconds, 0.0, 60.0);
        ReadNumber(doc, *m, "/commit", "load_timeout_seconds", c.commit.loadTimeoutSeconds, 0.1, 600.0);
    }
    if (const Json* l = doc.Member(root, "", "links"))
    {
        const auto https = [](const Json& a)
        {
            return a.is_string() && a.get<std::string>().rfind("https://", 0) == 0 &&
                   a.get<std::string>().size() > 8;
        };
        if (const Json* page = doc.Member(*l, "/links", "store_page"))
        {
            if (!https(*page))
                Bad("/links/store_page", "an https:// address");
            c.links.storePage = page->get<std::string>();
        }
        if (const Json* allowed = doc.Member(*l, "/links", "allowed"))
        {
            if (!allowed->is_array())
                Bad("/links/allowed", "a list of https:// addresses");
            for (std::size_t i = 0; i < allowed->size(); ++i)
            {
                const Json& a = (*allowed)[i];
                // A mail address needs the prefix and an '@' somewhere in the text; nothing more
                // of its form is checked.
                const bool mail = a.is_string() && a.get<std::string>().rfind("mailto:", 0) == 0 &&
                                  a.get<std::string>().find('@') != std::string::npos;
                if (!https(a) && !mail)
                    Bad("/links/allowed/" + std::to_string(i), "an https:// or mailto: address");
                // Entries are added to the list, which is empty by default, and keep the order of
                // the file.
                c.links.allowed.push_back(a.get<std::string>());
            }
        }
    }
}

std::filesystem::path ServiceConfig::Resolve(const std::filesystem::path& dataFolder,
                                             const std::filesystem::path& path)
{
    // The operator returns an absolute right-hand path unchanged, so the path has to be relative.
    // An empty one gives the data folder itself, so a caller must test for an unset remote
    // configuration before it resolves the path.
    return dataFolder / path;
}

} // namespace services
