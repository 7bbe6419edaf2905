/*
 * Each menu action is true on the frame its key or its pad button is triggered. The step functions
 * turn a pair of opposite directions into -1, 0 or 1.
 */
#include "ui/MenuKeys.h"

#include "core/engine/AEInput.h"

namespace {

bool either(u8 key, u8 padButton)
{
    return AEInputCheckTriggered(key) || AEInputCheckTriggered(padButton);
}

int step(bool toward, bool away)
{
    // Pressing both directions in one frame cancels out to 0.
    return (toward ? 1 : 0) - (away ? 1 : 0);
}

} // namespace

namespace menuKeys {

bool back()
{
    return either(AEVK_ESCAPE, AEVK_PAD_EAST);
}

bool confirm()
{
    return either(AEVK_RETURN, AEVK_PAD_SOUTH);
}

int stepAcross()
{
    return step(either(AEVK_RIGHT, AEVK_PAD_RIGHT), either(AEVK_LEFT, AEVK_PAD_LEFT));
}

int stepUp()
{
    return step(either(AEVK_UP, AEVK_PAD_UP), either(AEVK_DOWN, AEVK_PAD_DOWN));
}

} // namespace menuKeys
