// Pictures by name, and the caches that hold them. Whatever shows a picture keeps it alive, so unloading one that is
// still on screen is safe.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Texture;
class Worker;

/// A whole picture file or one frame of a sheet.
struct Picture {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect source;  ///< Its pixels in the texture, from the top left.
    Point trim;   ///< The empty margin cut from its left and its top.
    Size size;    ///< With that margin.

    /// A part of it, counted from its top left corner.
    Picture cut(Rect part) const;
};

/// Null when missing, which shows as nothing.
using PictureRef = std::shared_ptr<const Picture>;

/// The loaded frame of that name, or else the picture file of that name.
PictureRef picture(std::string_view name);

/// A downloaded PNG or JPEG; null when it is neither, damaged or absurdly large.
PictureRef decodePicture(std::string_view bytes, std::string_view name);

struct Animation {
    static constexpr int kForever = -1;

    std::vector<PictureRef> frames;
    float frameSeconds = 0;
    int loops = 1;
};

/// The frames of a printf pattern for first, first + step, ... up to and including last.
std::vector<PictureRef> frameRange(std::string_view pattern, int first, int last, int step = 1);

template <class Value>
using NameMap = std::map<std::string, Value, std::less<>>;

/// Picture files, such as "map_1_0.jpg".
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    PictureRef load(std::string_view file);
    /// Decodes off the main thread, and calls `done` on it in a later frame, also when the file is missing.
    void loadAsync(std::string_view file, std::function<void()> done);
    /// The loads under way will call nobody.
    void forgetCallbacks();
    bool contains(std::string_view file) const { return files_.contains(file); }
    void remove(std::string_view file);
    void clear() { files_.clear(); }

private:
    NameMap<PictureRef> files_;
    std::vector<std::function<void()>> waiting_;
    std::unique_ptr<Worker> loader_;
};

/// The frames of sheets. A sheet is named by its list, "souls.plist"; its texture is the ".png" of the same name.
class FrameCache {
public:
    /// Loads the texture too. Does nothing for a sheet that is loaded.
    void addSheet(std::string_view list);
    /// Removes the texture too.
    void removeSheet(std::string_view list);
    bool hasSheet(std::string_view list) const { return sheets_.contains(list); }
    /// Null, without complaint, when no loaded sheet has it.
    PictureRef find(std::string_view frame) const;
    void clear();

private:
    NameMap<std::vector<PictureRef>> sheets_;
    std::multimap<std::string, PictureRef, std::less<>> frames_;  // Several sheets may carry the same frame.
};

class AnimationCache {
public:
    void add(std::string_view name, Animation animation);
    /// Empty when missing.
    const Animation& get(std::string_view name) const;
    bool contains(std::string_view name) const { return animations_.contains(name); }
    void remove(std::string_view name);
    void clear() { animations_.clear(); }

private:
    NameMap<Animation> animations_;
};

TextureCache& textures();
FrameCache& frames();
AnimationCache& animations();

/// Empties all three caches.
void purgePictureCaches();

}  // namespace engine
