/*
 * Shares the frames of a headless run among a list of moves. A round walks the list once: a move
 * keeps the turn while its Step returns true and passes it on with false, and after the last one
 * the player rests until nextRound_. One tapper serves the whole list, so a press still down is
 * released before a move is asked to act.
 */
#include "app/headless/HeadlessPlayer.h"

#include "app/headless/CharacterChangeMove.h"
#include "app/headless/ChargeAttackMove.h"
#include "app/headless/DailyChoresMove.h"
#include "app/headless/EquipmentMove.h"
#include "app/headless/IdleRewardMove.h"
#include "app/headless/InterruptionsMove.h"
#include "app/headless/LibraryMove.h"
#include "app/headless/OffersMove.h"
#include "app/headless/OptionsCouponMove.h"
#include "app/headless/PlunderMove.h"
#include "app/headless/ProgressionMove.h"
#include "app/headless/ResearchMove.h"
#include "app/headless/SeasonEventsMove.h"
#include "app/headless/SkillPartnerRelicMove.h"
#include "app/headless/StatusUpgradeMove.h"
#include "app/headless/StoreSummonMove.h"
#include "app/headless/TreasureMove.h"
#include "engine/Time.h"

namespace app
{

HeadlessPlayer HeadlessPlayer::Standard()
{
    HeadlessPlayer player;
    // The order of these calls is the order of turns and of Tallies. The moves that clear popups
    // stand first, so that the ones after them find their screens free.
    player.Add(std::make_unique<InterruptionsMove>());
    player.Add(std::make_unique<OffersMove>());
    player.Add(std::make_unique<IdleRewardMove>());
    player.Add(std::make_unique<CharacterChangeMove>());
    player.Add(std::make_unique<EquipmentMove>());
    player.Add(std::make_unique<StoreSummonMove>());
    player.Add(std::make_unique<StatusUpgradeMove>());
    player.Add(std::make_unique<PlunderMove>());
    player.Add(std::make_unique<ResearchMove>());
    player.Add(std::make_unique<TreasureMove>());
    player.Add(std::make_unique<LibraryMove>());
    player.Add(std::make_unique<SkillPartnerRelicMove>());
    player.Add(std::make_unique<DailyChoresMove>());
    player.Add(std::make_unique<SeasonEventsMove>());
    player.Add(std::make_unique<ChargeAttackMove>());
    player.Add(std::make_unique<OptionsCouponMove>());
    player.Add(std::make_unique<ProgressionMove>());
    return player;
}

void HeadlessPlayer::Add(std::unique_ptr<HeadlessMove> move)
{
    moves_.push_back(std::move(move));
}

void HeadlessPlayer::Step()
{
    if (moves_.empty())
        return;
    if (!inRound_)
    {
        if (engine::Time::time() < nextRound_)
            return;
        inRound_ = true;
        turn_ = 0;
        turnFrames_ = 0;
    }
    // A move keeps its turn while it has something to do; a tap under way finishes first.
    tapper_.Step();
    // A move that returns false passes the turn on within the same frame, so several may be asked
    // before one acts. The frame limit is tested first, so a move that has used its 1200 frames is
    // not stepped again this round.
    while (turn_ < moves_.size() && (turnFrames_ >= kMostTurnFrames || !moves_[turn_]->Step(tapper_)))
    {
        ++turn_;
        turnFrames_ = 0;
    }
    ++turnFrames_;
    if (turn_ >= moves_.size())
    {
        inRound_ = false;
        // The pause counts from the end of the round: one that ends at 42 s lets the next begin at
        // 47 s.
        nextRound_ = engine::Time::time() + kRoundSeconds;
    }
}

std::string HeadlessPlayer::Summary() const
{
    std::string text;
    for (const auto& move : moves_)
        if (std::string part = move->Summary(); !part.empty())
            text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::vector<MoveTally> HeadlessPlayer::Tallies() const
{
    std::vector<MoveTally> tallies;
    tallies.reserve(moves_.size());
    for (const auto& move : moves_)
        tallies.push_back(move->Tally());
    return tallies;
}

} // namespace app
