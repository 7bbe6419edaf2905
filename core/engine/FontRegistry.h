// The fonts a backend has made. A font file at one pixel size is made once per run: every
// AEGfxCreateFont of it hands out the same id and AEGfxDestroyFont only gives a hold back, so a
// screen that comes back (the settings, the pause overlay) finds its fonts ready, and screens that
// print with the same font share one glyph atlas.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/engine/AETypes.h"

template <typename Font>
class FontRegistry final {
public:
    // The id of the font made from file (a native path) at pixelSize; make() builds it on the
    // first call and returns null when it cannot, which gives -1 (and a new try next time).
    template <typename Make>
    s8 acquire(const std::string& file, s32 pixelSize, Make make)
    {
        std::error_code unknownFolder;
        const std::string key = std::filesystem::absolute(file, unknownFolder).string();
        auto known = ids.find({key, pixelSize});
        if (known != ids.end()) {
            ++entries[known->second].holds;
            return known->second;
        }
        if (entries.size() >= maxFonts) {
            return -1;
        }
        const auto id = static_cast<s8>(entries.size());
        std::unique_ptr<Font> font = make();
        if (!font) {
            return -1;
        }
        entries[id] = {std::move(font), 1};
        ids[{key, pixelSize}] = id;
        return id;
    }

    void release(s8 id)
    {
        auto found = entries.find(id);
        if (found != entries.end() && found->second.holds > 0) {
            --found->second.holds;
        }
    }

    // The font while anyone holds it; null for an id given back by all its holders.
    const Font* find(s8 id) const
    {
        auto found = entries.find(id);
        return found != entries.end() && found->second.holds > 0 ? found->second.font.get()
                                                                  : nullptr;
    }

    int heldCount() const
    {
        int held = 0;
        for (const auto& [id, entry] : entries) {
            held += entry.holds > 0 ? 1 : 0;
        }
        return held;
    }

    int madeCount() const { return static_cast<int>(entries.size()); }

    // Every font ever made, held or not: for the backend to free them at exit.
    template <typename Visit>
    void forEachFont(Visit visit) const
    {
        for (const auto& [id, entry] : entries) {
            visit(*entry.font);
        }
    }

    void clear()
    {
        entries.clear();
        ids.clear();
    }

private:
    static constexpr size_t maxFonts = 127;

    struct Entry {
        std::unique_ptr<Font> font;
        int holds = 0;
    };

    std::map<s8, Entry> entries;
    std::map<std::pair<std::string, s32>, s8> ids;
};
