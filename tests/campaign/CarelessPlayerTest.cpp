// A laser cuts every cell but bedrock along its whole beam, so a player who fires it carelessly
// can cut away the ledges and floors of the way to the exit. On Spires, whose loadout holds the
// laser, a scripted player that fires at the way ahead and under its own feet whenever no enemy is
// in reach must still kill every enemy and leave by the exit: whatever the way stands on is
// bedrock, and the lava the mage spills drains off the way.
#include <gtest/gtest.h>

#include "tests/campaign/CampaignPlay.h"

namespace {

constexpr int spires = 4;

TEST(CarelessPlayerTest, FiringTheLaserAtTheWayDoesNotSealSpires)
{
    const auto route = campaign::routeOf(spires);
    const campaign::Outcome outcome =
        campaign::play(spires, campaign::defaultSeed, route, campaign::Manner::Careless);
    EXPECT_TRUE(outcome.won) << outcome.summary;
}

// Nothing of one attempt carries into the next: a level plays the same course from one seed
// whatever was played before it in the same run of the program (the careless attempt leaves
// spells, timers and magazines in every state).
TEST(CarelessPlayerTest, AnAttemptPlaysTheSameWhateverWasPlayedBefore)
{
    const auto route = campaign::routeOf(spires);
    const campaign::Outcome first = campaign::play(spires, campaign::defaultSeed, route);
    campaign::play(spires, campaign::defaultSeed, route, campaign::Manner::Careless);
    const campaign::Outcome again = campaign::play(spires, campaign::defaultSeed, route);
    EXPECT_EQ(again.summary, first.summary);
}

} // namespace
