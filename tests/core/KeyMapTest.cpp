/*
 * Checks how KeyMap translates keyboard scancodes and mouse button numbers into one-byte
 * virtual-key codes, and the round trip between those codes and their printable names. Scancodes
 * missing from the table, whether negative or beyond 255, give 0, and the left and right versions
 * of a modifier key share one code.
 */
#include <gtest/gtest.h>

#include "core/engine/KeyMap.h"

namespace {

// Scancodes are USB HID keyboard usage ids.
struct KeyCase {
    s32 scancode;
    u8 virtualKey;
    const char* name;
};

TEST(KeyMapTest, ScancodesBecomeVirtualKeys)
{
    // Digits on the main row and on the keypad both map to the codes 48 to 57, and both Enter keys
    // map to 13.
    const KeyCase cases[] = {
        {4, 65, "A"},          {29, 90, "Z"},         {30, 49, "1"},        {38, 57, "9"},
        {39, 48, "0"},         {89, 49, "keypad 1"},  {97, 57, "keypad 9"}, {98, 48, "keypad 0"},
        {44, 32, "Space"},     {41, 27, "Escape"},    {40, 13, "Enter"},    {88, 13, "keypad Enter"},
        {58, 112, "F1"},       {60, 114, "F3"},       {68, 122, "F11"},     {69, 123, "F12"},
        {80, 37, "Left"},      {82, 38, "Up"},        {79, 39, "Right"},    {81, 40, "Down"},
        {225, 16, "L Shift"},  {229, 16, "R Shift"},  {224, 17, "L Ctrl"},  {228, 17, "R Ctrl"},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(KeyMap::virtualKeyFromScancode(c.scancode), c.virtualKey) << c.name;
    }
}

TEST(KeyMapTest, UnknownScancodesMapToNothing)
{
    // Values just outside the mapped ranges, plus negative values and values above 255, must all
    // give 0.
    for (s32 scancode : {0, 1, 3, 50, 100, 223, 231, 512, -1}) {
        EXPECT_EQ(KeyMap::virtualKeyFromScancode(scancode), 0) << scancode;
    }
}

TEST(KeyMapTest, MouseButtonsFollowWindowsNumbering)
{
    EXPECT_EQ(KeyMap::virtualKeyFromMouseButton(1), 1); // left
    EXPECT_EQ(KeyMap::virtualKeyFromMouseButton(3), 2); // right
    // Button 2 is the middle button here, yet its code is 4, which comes after the right button's
    // 2.
    EXPECT_EQ(KeyMap::virtualKeyFromMouseButton(2), 4); // middle
    EXPECT_EQ(KeyMap::virtualKeyFromMouseButton(0), 0);
    EXPECT_EQ(KeyMap::virtualKeyFromMouseButton(9), 0);
}

TEST(KeyMapTest, KeysReadBackFromTheirNames)
{
    // Every code that has a name must parse back to itself, so naming and parsing agree.
    for (int key = 1; key < 256; ++key) {
        const std::string name = KeyMap::keyName(static_cast<u8>(key));
        if (!name.empty()) {
            EXPECT_EQ(KeyMap::keyFromName(name), key) << name;
        }
    }
    // Parsing ignores letter case but not spaces: 'space' and 'left' match while 'Space ' does
    // not, and 'Right Shift' gives the shared shift code 16.
    const struct {
        const char* name;
        u8 key;
    } names[] = {
        {"space", 32},     {"W", 87},    {"left", 37},  {"Right Shift", 16},
        {"Mouse Left", 1}, {"F12", 123}, {"\\", 220},   {"Keypad +", 107},
        {"Banana", 0},     {"", 0},      {"Space ", 0}, {"F13", 0},
    };
    for (const auto& entry : names) {
        EXPECT_EQ(KeyMap::keyFromName(entry.name), entry.key) << entry.name;
    }
}

} // namespace
