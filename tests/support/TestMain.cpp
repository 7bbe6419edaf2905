#include <gtest/gtest.h>

#include "core/engine/headless/HeadlessControl.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    headless::reset();
    return RUN_ALL_TESTS();
}
