#pragma once

class StageFlowLink;
class StagePartyLink;
class StageResultLink;
class StageScreenLink;

// What the stages reach outside the battle. The links are not owned; a missing one is simply not
// called.
struct StageLinks
{
    StageScreenLink* Screen = nullptr;
    StageResultLink* Result = nullptr;
    StageFlowLink* Flow = nullptr;
    StagePartyLink* Party = nullptr;
};
