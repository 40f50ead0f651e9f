/*
 * Plays the configured sign-in outcome and, once signed in, signs tokens for the configured
 * account.
 */
#include "services/local/LocalGameServicesClient.h"

#include "engine/MainThreadDispatcher.h"

namespace services
{

void LocalGameServicesClient::SignIn(std::function<void(bool signedIn)> done)
{
    using Outcome = ServiceConfig::GameServices::Outcome;
    // The callback is dropped and signedIn_ keeps its value.
    if (settings_.outcome == Outcome::NoAnswer)
        return;
    const bool ok = settings_.outcome == Outcome::Success;
    engine::MainThreadDispatcher::Shared().Post(
        [this, ok, done = std::move(done)]
        {
            // Set just before the callback, which can therefore ask for IdToken() at once.
            signedIn_ = ok;
            done(ok);
        });
}

std::string LocalGameServicesClient::IdToken() const
{
    if (!signedIn_)
        return {};
    return signer_.Sign(
        {{"sub", settings_.accountId}, {"name", settings_.displayName}, {"email", settings_.email}});
}

} // namespace services
