// Named frame-by-frame sprite animations read from the animation list. Playback is driven by the
// caller's own counter: one unit per world step.
#pragma once

#include <cstdint>
#include <istream>
#include <list>
#include <string>
#include <vector>

#include "core/engine/AEEngine.h"

class Camera;
class GameObject;

struct AnimationFrame {
    int32_t frames;
    AEGfxTexture* texture;
};

struct AnimationChain {
    uint32_t totalFrames = 0;
    std::string name;
    std::vector<AnimationFrame> frameList;
};

class AnimationManager final {
public:
    static constexpr const char* listPath = "Assets\\AnimationData.txt";
    // More images than any sprite needs; a runaway block stops here instead of loading thousands.
    static constexpr int maxImages = 256;

    explicit AnimationManager(std::string listFile = listPath);

    // Loads the named animation once; later calls with the same name do nothing.
    void loadAnimation(const std::string& name);
    void unloadAll();

    // Draws the image belonging to counter, centred at (x - 3, y - 3), mirrored when facing is 0.
    // True when counter completes a cycle (counter != 0 and a multiple of the cycle length).
    bool draw(const std::string& name, float x, float y, float width, float height, uint32_t counter,
              int facing, const Camera& camera);
    bool drawRotated(const std::string& name, float x, float y, float width, float height,
                     uint32_t counter, const Camera& camera, float angle);
    bool drawObject(const std::string& name, const GameObject& object, uint32_t counter, int facing,
                    const Camera& camera);

    // Whether counter completes a cycle of the named animation, as draw would return.
    bool cycleDone(const std::string& name, uint32_t counter) const;

    const std::list<AnimationChain>& getAnimations() const { return animations; }
    // The named animation is loaded and shows some image (its frame lengths are not all 0).
    bool hasFrames(const std::string& name) const;

    enum class BlockRead { Missing, Complete, Truncated };

    // The display lengths of name's images: the integers after the line equal to name, up to -1,
    // the first token that is not an integer or the end of the list. Truncated when the block
    // holds more than maxImages numbers (only maxImages are kept).
    static BlockRead readFrameCounts(std::istream& list, const std::string& name,
                                     std::vector<int32_t>& counts);

private:
    // name's block from the list file; whatever keeps it from being whole is reported on stderr.
    // False when the list cannot be opened or holds no block for name.
    bool readBlock(const std::string& name, std::vector<int32_t>& counts) const;
    static AnimationChain buildChain(const std::string& name, const std::vector<int32_t>& counts);
    // The chain registered under name; null when there is none.
    const AnimationChain* findChain(const std::string& name) const;
    const AnimationFrame* selectFrame(const std::string& name, uint32_t counter,
                                      bool& cycleDone) const;

    std::string listFile;
    std::list<AnimationChain> animations;
    std::vector<std::string> names;
};
