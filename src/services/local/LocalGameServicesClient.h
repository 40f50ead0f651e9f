#pragma once

#include "services/GameServicesClient.h"
#include "services/local/IdTokenSigner.h"
#include "services/local/ServiceConfig.h"

namespace services
{

// The game-services sign-in of this machine: one configured account and a configured outcome
// (success, failure, or no answer at all); its id tokens are signed with the install key.
class LocalGameServicesClient final : public GameServicesClient
{
public:
    LocalGameServicesClient(const IdTokenSigner& signer, ServiceConfig::GameServices settings)
        : signer_(signer), settings_(std::move(settings))
    {
    }

    void SignIn(std::function<void(bool signedIn)> done) override;
    bool IsSignedIn() const override { return signedIn_; }
    std::string DisplayName() const override { return signedIn_ ? settings_.displayName : std::string{}; }
    std::string IdToken() const override;
    void SignOut() override { signedIn_ = false; }

private:
    const IdTokenSigner& signer_;
    ServiceConfig::GameServices settings_;
    bool signedIn_ = false;
};

} // namespace services
