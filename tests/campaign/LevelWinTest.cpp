// Every level of the campaign can be won: a scripted player walks each level's route with the
// level's own pistols, through the game scene's real rules, kills every enemy and leaves by the
// exit door. A level changed so that it can no longer be won fails here. With
// GRAINFIRE_CAMPAIGN_SEEDS=1-20 (the campaign-seeds tests) every level is played on each seed and
// must be won on at least 18 of 20: a route that wins only by the luck of one seed fails there.
// With GRAINFIRE_RECORD_REPLAYS=FOLDER each level's winning run on the default seed is kept there
// as levelN.replay: the replays ./check verifies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

#include "replay/ReplayStore.h"
#include "tests/campaign/CampaignPlay.h"

namespace {

using campaign::Outcome;

// GRAINFIRE_CAMPAIGN_SEEDS=FIRST-LAST plays every level on each of those seeds instead of the
// one default seed; empty when unset or malformed.
std::vector<uint64_t> seedsFromEnvironment()
{
    const char* text = std::getenv("GRAINFIRE_CAMPAIGN_SEEDS");
    if (text == nullptr) {
        return {};
    }
    unsigned long long first = 0;
    unsigned long long last = 0;
    char dash = 0;
    std::istringstream range(text);
    if (!(range >> first >> dash >> last) || dash != '-' || last < first || last - first > 1000) {
        ADD_FAILURE() << "GRAINFIRE_CAMPAIGN_SEEDS=" << text << " is not a range such as 1-20";
        return {};
    }
    std::vector<uint64_t> seeds;
    for (unsigned long long seed = first; seed <= last; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

// The run just won is the level's only won attempt in this process's own data folder: its best run.
void keepWinningReplay(int level)
{
    const char* folder = std::getenv("GRAINFIRE_RECORD_REPLAYS");
    if (folder == nullptr) {
        return;
    }
    namespace fs = std::filesystem;
    const fs::path kept = fs::path(folder) / ("level" + std::to_string(level) + ".replay");
    std::error_code error;
    fs::copy_file(bestRunFile("level" + std::to_string(level)), kept,
                  fs::copy_options::overwrite_existing, error);
    EXPECT_FALSE(error) << kept << ": " << error.message();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class LevelWinTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelWinTest, TheScriptedPlayerWinsTheLevel)
{
    const int level = GetParam();
    const auto route = campaign::routeOf(level);
    const std::vector<uint64_t> seeds = seedsFromEnvironment();
    if (seeds.empty()) {
        const Outcome outcome = campaign::play(level, campaign::defaultSeed, route);
        std::cout << outcome.summary << "\n";
        EXPECT_FALSE(outcome.died) << "the hero died";
        EXPECT_TRUE(outcome.won) << outcome.summary;
        if (outcome.won) {
            keepWinningReplay(level);
        }
        return;
    }
    int won = 0;
    std::vector<double> hearts;
    std::vector<double> times;
    for (uint64_t seed : seeds) {
        const Outcome outcome = campaign::play(level, seed, route);
        std::cout << "seed " << seed << ": " << outcome.summary << "\n";
        won += outcome.won ? 1 : 0;
        hearts.push_back(outcome.heartsLost);
        times.push_back(outcome.seconds);
    }
    std::cout << "campaign seeds: level " << level << " won " << won << " of " << seeds.size()
              << ", hearts lost median " << median(hearts) << " worst "
              << *std::max_element(hearts.begin(), hearts.end()) << ", time median "
              << median(times) << " s worst " << *std::max_element(times.begin(), times.end())
              << " s\n";
    EXPECT_GE(won * 10, static_cast<int>(seeds.size()) * 9) << "won on fewer than 9 seeds in 10";
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelWinTest, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace
