#pragma once

#include <functional>
#include <string>

namespace services
{

// The platform's game-services sign-in, which yields an id token for the authentication service.
class GameServicesClient
{
public:
    virtual ~GameServicesClient() = default;

    // Starts the interactive sign-in. `done(true)` on success, `done(false)` on failure, on the
    // main thread; a platform that never answers never calls it, so callers keep a time-out.
    virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in player's display name; empty when signed out.
    virtual std::string DisplayName() const = 0;
    // A fresh id token of the signed-in player; empty when signed out. Never log it.
    virtual std::string IdToken() const = 0;
    virtual void SignOut() = 0;
};

} // namespace services
