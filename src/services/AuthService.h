#pragma once

#include <functional>
#include <string>
#include <vector>

namespace services
{

// The authentication service: who the player is. Completions run later on the main thread.
class AuthService
{
public:
    struct User
    {
        std::string Uid;
        // Linked provider ids ("google.com"); empty for a guest.
        std::vector<std::string> Providers;
    };

    enum class Status
    {
        Ok,
        Canceled,
        Faulted,
        // A link found the game-services account tied to another user already.
        InUse,
    };
    using Done = std::function<void(Status, const std::string& error)>;

    virtual ~AuthService() = default;

    // The remembered or signed-in user; nullptr when there is none.
    virtual const User* CurrentUser() const = 0;
    // A new guest account, remembered for the next start.
    virtual void SignInAnonymously(Done done) = 0;
    // Signs in with a game-services id token; the token's account gets its own user on first use.
    virtual void SignInWithGameServicesToken(const std::string& idToken, Done done) = 0;
    // Ties the game-services account of the token to the current user, whose uid stays. InUse, with
    // nothing changed, when that account belongs to another user already.
    virtual void LinkGameServicesToken(const std::string& idToken, Done done) = 0;
    // Signs in as the user that owns the token's game-services account for this run only: the
    // remembered user stays, so a run that ends before a choice starts again as before.
    virtual void VisitWithGameServicesToken(const std::string& idToken, Done done) = 0;
    // Returns to (and remembers) a user signed in earlier in this run (a cancelled link goes back
    // to the guest; a confirmed one keeps the visited user).
    virtual void SwitchTo(const User& user) = 0;
    // The player of `from` goes on as `to`, a user signed in earlier in this run (a link that ended
    // with a choice of save), in one step: the payments and coupon claims of `from` become `to`'s,
    // `to` is remembered, and a later start that finds `from` remembered goes on as `to`. The save
    // kept is `from`'s when `keepFromSave`, else `to`'s; the open payments of the other save lose
    // their grant marks, so the save kept is granted them.
    virtual void GoOnAs(const std::string& from, const User& to, bool keepFromSave, Done done) = 0;
    // Forgets the current user for the next start.
    virtual void SignOut() = 0;
    // Deletes the current user in one step with every save document, account and coupon claim of
    // the player (the users that went on as it among them) and takes the player's id off its
    // payments; then signs out.
    virtual void DeleteUser(Done done) = 0;
};

} // namespace services
