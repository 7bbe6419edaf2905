/*
 * Checks KeyBindings::bind starting from default bindings. A key already bound elsewhere is moved,
 * and the slot that lost it receives whatever key the newly bound slot held before, noKey
 * included. Escape, and slots outside 0 to keysPerAction - 1, change nothing.
 */
#include <gtest/gtest.h>

#include "core/KeyBindings.h"
#include "core/engine/AEInput.h"

namespace {

TEST(KeyBindingsTest, AKeyTakenFromAnotherActionLeavesItTheKeyItReplaced)
{
    const struct {
        PlayerAction action;
        int slot;
        u8 key;
        PlayerAction loser;
        int loserSlot;
        u8 loserGets;
    } cases[] = {
        {PlayerAction::RunLeft, 0, AEVK_D, PlayerAction::RunRight, 0, AEVK_A},
        {PlayerAction::Reload, 1, AEVK_SPACE, PlayerAction::Jump, 1, KeyBindings::noKey},
        {PlayerAction::FireLeft, 0, AEVK_RBUTTON, PlayerAction::FireRight, 0, AEVK_LBUTTON},
        {PlayerAction::Jump, 0, AEVK_UP, PlayerAction::Jump, 2, AEVK_W},
    };
    // Each case builds new bindings, so the expected swapped keys are the defaults.
    for (const auto& c : cases) {
        KeyBindings keys;
        keys.bind(c.action, c.slot, c.key);
        EXPECT_EQ(keys.key(c.action, c.slot), c.key) << KeyBindings::label(c.action);
        EXPECT_EQ(keys.key(c.loser, c.loserSlot), c.loserGets) << KeyBindings::label(c.action);
    }
}

TEST(KeyBindingsTest, EscapeAndSlotsBeyondTheLastBindNothing)
{
    KeyBindings keys;
    keys.bind(PlayerAction::Jump, 0, AEVK_ESCAPE);
    keys.bind(PlayerAction::Jump, KeyBindings::keysPerAction, AEVK_Q);
    keys.bind(PlayerAction::Jump, -1, AEVK_Q);
    EXPECT_EQ(keys, KeyBindings{});
    // key() on a slot past the end answers noKey rather than failing.
    EXPECT_EQ(keys.key(PlayerAction::Jump, 7), KeyBindings::noKey);
}

} // namespace
