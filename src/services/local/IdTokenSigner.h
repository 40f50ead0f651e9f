#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace services
{

// Signs and checks the game-services id tokens with this installation's own key (HMAC-SHA256), so a
// token from elsewhere or an altered one is refused. A token is "<claims hex>.<signature hex>".
class IdTokenSigner
{
public:
    using Key = std::array<unsigned char, 32>;

    explicit IdTokenSigner(const Key& key) : key_(key) {}
    // The key of the installation: read from `file`, or made from the secure random source and
    // stored there (mode 0600) on first use. None with `error` when neither works.
    static std::unique_ptr<IdTokenSigner> ForInstall(const std::filesystem::path& file, std::string& error);

    std::string Sign(const nlohmann::json& claims) const;
    // The claims of a token signed with this key; none for any other text.
    std::optional<nlohmann::json> Check(const std::string& token) const;

private:
    std::string Mac(const std::string& text) const;

    Key key_;
};

} // namespace services
