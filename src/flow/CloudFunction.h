#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace services
{
class CloudFunctions;
}

// A developer's component: a button that calls the server function "addMessage". Only debug-tool
// builds carry it; nothing in the game creates it.
class CloudFunction : public engine::Behaviour
{
public:
    void SetFunctions(services::CloudFunctions* functions) { _function = functions; }
    // What the debug button does.
    void OnClickClearUserData() { AddMessage("MESSAGE"); }
    void AddMessage(const std::string& text);

private:
    services::CloudFunctions* _function = nullptr;
};
