#include "flow/PseudonymousId.h"

#include "core/Sha256.h"

std::string PseudonymousId::Of(const std::string& userId) const
{
    if (userId.empty() || _salt.empty())
        return {};
    // 32 hex digits are plenty to tell players apart.
    return Sha256::HexOf(_salt + '\n' + userId).substr(0, 32);
}
