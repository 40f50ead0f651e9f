#pragma once

#include <string>

// An owned-effect text as the detail panels show it: with exactly one "+", the part from the "+"
// on is green ("Owned: Attack <color=#74C754>+5%</color>"); any other text stays as it is.
class OwnEffectText
{
public:
    static std::string Coloured(const std::string& text);
};
