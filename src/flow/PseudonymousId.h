#pragma once

#include <string>

// The id the ad and analytics services see: a salted hash of the player's user id, so they can
// tell sessions of one player apart without learning who the player is in the cloud save.
class PseudonymousId
{
public:
    // `salt` is this install's secret; empty refuses every id.
    explicit PseudonymousId(std::string salt) : _salt(std::move(salt)) {}

    // Empty for an empty user id or without a salt.
    std::string Of(const std::string& userId) const;

private:
    std::string _salt;
};
