// Short-lived motes and flashes drawn over the world for the eye alone: the burst of an explosion,
// sparks where a bullet strikes, a puff of steam where lava meets water, embers rising from fire.
// They draw on a generator of their own, never the world's, so they never change its course.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/engine/AEMath.h"
#include "render/Glow.h"

class Camera;

class WorldEffects final {
public:
    struct Colour {
        float red, green, blue;
    };
    // How one kind of mote flies and looks; a range is drawn anew for every mote.
    struct MoteStyle {
        int count;              // at a time
        float slowest, fastest; // pixels a second, in any direction
        float shortestLife, longestLife;
        float smallest, largest;
        float lift;   // pixels a second squared: negative falls, positive rises
        float growth; // pixels a second added to its size
        float opacity;
        Colour hot, cool; // at birth and at the end of its life
    };
    void explosion(AEVec2 at);
    void bulletSparks(AEVec2 at);
    void steamPuff(AEVec2 at);
    // Now and then an ember rises from one of the burning cells (world pixels).
    void embers(const std::vector<AEVec2>& fires, double dt);

    void update(double dt);
    void draw(const Camera& camera) const;
    // The light the flashes give to the world around them.
    void addGlows(std::vector<Glow>& glows) const;
    void clear();
    size_t moteCount() const { return motes.size(); }
    size_t flashCount() const { return flashes.size(); }

private:
    struct Mote {
        AEVec2 position;
        AEVec2 velocity;
        float age;
        float life;
        float size;
        const MoteStyle* style;
    };
    struct Flash {
        AEVec2 position;
        float age;
    };

    void scatter(AEVec2 at, const MoteStyle& style);
    float uniform(float low, float high);

    std::vector<Mote> motes;
    std::vector<Flash> flashes;
    std::minstd_rand generator{0x5EEDu};
    double emberDue = 0;
};
