// Named slots of the cell colour palette. A material draws each cell's colour from its range, so a
// heap of it has grain instead of one flat colour.
#pragma once

namespace palette {

struct Range {
    int first;
    int last;
};

constexpr Range stone{0, 4};
constexpr int panel = 6; // the dark blue-grey behind the weapon display
constexpr Range frameStone{0, 3}; // the stone frame of a new grid
constexpr Range sand{14, 18};
constexpr Range paintedWater{19, 20};
constexpr Range water{22, 24};
constexpr Range chargedWater{25, 26};
constexpr Range lava{27, 29};
constexpr Range wood{30, 34};
constexpr int flameOrange = 28;
constexpr int blood = 35;
constexpr int steam = 43;
constexpr int yellow = 44;
constexpr int white = 45;
constexpr int red = 46;
constexpr int grey = 47;
constexpr int lightGrey = 49;
constexpr int bedrock = 50;
constexpr int ink = 5; // the darkest blue-grey: pupils, outlines
constexpr int chargedBlue = 25;
constexpr int wormDark = 54;
constexpr int wormFlesh = 55;
constexpr int wormLight = 56;
constexpr int laserReach = 57;
constexpr int tazerReach = 58;
constexpr int sliderYellow = 52;
constexpr int panelLit = 59;  // a widget's face under the pointer or chosen
constexpr int highlight = 60; // the frame around a hovered or chosen widget

} // namespace palette
