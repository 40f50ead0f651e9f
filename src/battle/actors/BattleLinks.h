#pragma once

class ChargeInputLink;
class FieldUILink;
class OfferPopupLink;
class StageLink;

// What the actors reach outside their folder. The links are not owned; a missing one is simply
// not called (no HUD, no charge input, no actors to come).
struct BattleLinks
{
    FieldUILink* FieldUI = nullptr;
    ChargeInputLink* ChargeInput = nullptr;
    StageLink* Stage = nullptr;
    OfferPopupLink* OfferPopup = nullptr;
};
