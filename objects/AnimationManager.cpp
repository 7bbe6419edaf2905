/*
 * Loads named sprite animations from a list file and draws their frames by a tick counter. An
 * animation's block is its name on a line of its own, followed by one frame count per image and
 * ended by -1. Image i of NAME is loaded from Assets\Animation\NAME-i.png and shown for that many
 * ticks. loadAnimation pushes to the names and animations vectors together, once per name.
 * selectFrame maps a counter onto a chain and is shared by the draw calls and cycleDone; unloadAll
 * frees the textures but keeps the chains.
 */
#include "objects/AnimationManager.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "objects/GameObject.h"
#include "render/Camera.h"
#include "render/Renderer.h"

namespace {

// Sprites are centred half a cell down and to the left, where the grid draws the cell they
// stand in.
constexpr float spriteShift = 3.0f;

// Taken by value so the '\r' can be dropped without touching the caller's line; no other trimming
// is done.
bool lineEquals(std::string line, const std::string& name)
{
    // A list saved with Windows line ends still matches.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line == name;
}

std::string imagePath(const std::string& name, int index)
{
    // For "walk" and 2 this gives Assets\Animation\walk-2.png.
    return "Assets\\Animation\\" + name + "-" + std::to_string(index) + ".png";
}

void reportProblem(const std::string& name, const std::string& problem)
{
    std::cerr << "Animation \"" << name << "\": " << problem << std::endl;
}

} // namespace

AnimationManager::AnimationManager(std::string listFile) : listFile(std::move(listFile)) {}

AnimationManager::BlockRead AnimationManager::readFrameCounts(std::istream& list,
                                                              const std::string& name,
                                                              std::vector<int32_t>& counts)
{
    // Searches forward for the first line equal to the name, then reads the counts with >>, so
    // they may span lines.
    counts.clear();
    std::string line;
    bool found = false;
    while (!found && std::getline(list, line)) {
        found = lineEquals(line, name);
    }
    if (!found) {
        return BlockRead::Missing;
    }
    int32_t count = 0;
    // Stops at -1, at end of file, or at anything that is no number; the last two still give
    // Complete with the counts read so far.
    while (list >> count && count != -1) {
        // Once maxImages counts are held, one more count (not -1) returns Truncated, keeping the
        // first maxImages.
        if (counts.size() == static_cast<size_t>(maxImages)) {
            return BlockRead::Truncated;
        }
        counts.push_back(count);
    }
    return BlockRead::Complete;
}

void AnimationManager::loadAnimation(const std::string& name)
{
    // A repeated name returns at once, whether or not its first load found a block.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return;
    }
    names.push_back(name);

    std::vector<int32_t> counts;
    if (readBlock(name, counts)) {
        std::cout << "Loading animation: " << name << std::endl;
    }
    // A name without a block stays registered with length 0, so it is asked for only once and
    // draws nothing.
    animations.push_back(buildChain(name, counts));
}

bool AnimationManager::readBlock(const std::string& name, std::vector<int32_t>& counts) const
{
    // The list file is reopened and searched from its start for every animation.
    const std::string path = AENativePath(listFile);
    std::ifstream list(path);
    if (!list) {
        reportProblem(name, "cannot open " + path);
        return false;
    }
    BlockRead read = readFrameCounts(list, name, counts);
    if (read == BlockRead::Missing) {
        reportProblem(name, "no block in " + path);
        return false;
    }
    if (read == BlockRead::Truncated) {
        reportProblem(name, "more than " + std::to_string(maxImages) +
                                " images, the rest are ignored");
    }
    // Negative counts are kept here; buildChain treats them as 0.
    if (std::any_of(counts.begin(), counts.end(), [](int32_t count) { return count < 0; })) {
        reportProblem(name, "negative frame counts, those images are never shown");
    }
    return true;
}

AnimationChain AnimationManager::buildChain(const std::string& name,
                                            const std::vector<int32_t>& counts)
{
    AnimationChain chain;
    chain.name = name;
    int index = 0;
    for (int32_t count : counts) {
        // Every listed image is loaded, even one with 0 frames; counts 4, -1, 2 give 0 for the
        // middle image and a totalFrames of 6.
        AnimationFrame frame{std::max(count, 0), AEGfxTextureLoad(imagePath(name, index).c_str())};
        ++index;
        chain.frameList.push_back(frame);
        chain.totalFrames += static_cast<uint32_t>(frame.frames);
    }
    return chain;
}

void AnimationManager::unloadAll()
{
    for (AnimationChain& chain : animations) {
        for (AnimationFrame& frame : chain.frameList) {
            // Chains and names are kept, so loadAnimation will not load these names again.
            AEGfxTextureUnload(frame.texture);
            frame.texture = nullptr;
        }
    }
}

const AnimationChain* AnimationManager::findChain(const std::string& name) const
{
    // Linear search; the first chain with the name wins.
    auto chain = std::find_if(animations.begin(), animations.end(),
                              [&name](const AnimationChain& c) { return c.name == name; });
    return chain == animations.end() ? nullptr : &*chain;
}

bool AnimationManager::hasFrames(const std::string& name) const
{
    const AnimationChain* chain = findChain(name);
    return chain && chain->totalFrames > 0;
}

const AnimationFrame* AnimationManager::selectFrame(const std::string& name, uint32_t counter,
                                                    bool& cycleDone) const
{
    cycleDone = false;
    const AnimationChain* chain = findChain(name);
    if (!chain || chain->totalFrames == 0) {
        return nullptr;
    }
    // With counts 4, 0, 2 (total 6): counter 13 gives t = 1, the first image. Counter 12 gives t =
    // 0 and cycleDone, while counter 0 does not set it. t = 5 passes 4, then the 0-frame image,
    // and lands on the third.
    uint32_t t = counter % chain->totalFrames;
    cycleDone = counter != 0 && t == 0;
    for (const AnimationFrame& frame : chain->frameList) {
        uint32_t frames = static_cast<uint32_t>(frame.frames);
        if (t < frames) {
            return &frame;
        }
        t -= frames;
    }
    // t is below the sum of the frames, so the loop returns before reaching this.
    return nullptr;
}

bool AnimationManager::cycleDone(const std::string& name, uint32_t counter) const
{
    bool done = false;
    // Only the flag is wanted; the frame is discarded.
    selectFrame(name, counter, done);
    return done;
}

bool AnimationManager::draw(const std::string& name, float x, float y, float width, float height,
                            uint32_t counter, int facing, const Camera& camera)
{
    bool cycleDone = false;
    const AnimationFrame* frame = selectFrame(name, counter, cycleDone);
    if (frame) {
        // Facing 0 selects the mirrored mesh; any other value draws the sprite as it is.
        int mesh = facing == 0 ? Renderer::MirroredSquare : Renderer::CentredSquare;
        // Only this call applies spriteShift; drawRotated draws at x and y as given.
        Renderer::instance().drawTextureInWorld(mesh, frame->texture, x - spriteShift,
                                                y - spriteShift, width, height, camera);
    }
    return cycleDone;
}

bool AnimationManager::drawRotated(const std::string& name, float x, float y, float width,
                                   float height, uint32_t counter, const Camera& camera,
                                   float angle)
{
    bool cycleDone = false;
    const AnimationFrame* frame = selectFrame(name, counter, cycleDone);
    if (frame) {
        Renderer& renderer = Renderer::instance();
        renderer.drawTextureInWorldRotated(renderer.mesh(Renderer::CentredSquare), frame->texture,
                                           x, y, width, height, camera, angle);
    }
    return cycleDone;
}

bool AnimationManager::drawObject(const std::string& name, const GameObject& object,
                                  uint32_t counter, int facing, const Camera& camera)
{
    // Draws at the object's position and size.
    return draw(name, object.position.x, object.position.y, object.size.x, object.size.y, counter,
                facing, camera);
}
