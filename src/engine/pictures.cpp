/*
 * Resolves names to shared pictures and keeps the loaded ones. Loading a file only measures it;
 * its texture gets a function that decodes the pixels when they are needed, unless an asynchronous
 * load hands them over first. Sheets add frames that share one texture, and a name is looked up
 * among these frames before it is tried as a file. The worker thread only decodes: the maps and
 * the waiting callbacks are touched by tasks posted to the main thread.
 */
#include "engine/pictures.h"

#include "engine/decoding.h"
#include "engine/font.h"
#include "engine/property_list.h"
#include "engine/text.h"
#include "engine/texture.h"
#include "engine/worker.h"

namespace engine {
namespace {

constexpr float kLargestDownloadSide = 2048;

// Atomic because the loader's thread reads it while another thread may set it.
std::atomic<bool> decodesAhead = true;

PictureRef wholePicture(std::string_view name, std::shared_ptr<Texture> texture) {
    const Size size = texture->size();
    return std::make_shared<Picture>(Picture{std::string(name), std::move(texture), {{}, size}, {}, size});
}

// Also runs on the loader's thread, so it must not touch the caches.
Image decodeFile(const std::string& path) {
    return Image::decode(readFile(path).value_or(""));
}

// "souls.plist" gives "souls.png". Without a dot, `rfind` returns npos and the whole name is kept.
std::string textureOfSheet(std::string_view list) {
    return std::string(list.substr(0, list.rfind('.'))) + ".png";
}

// A missing key yields a null node, which reads as the fallback. So a frame without margins needs
// only its source rectangle, and its full size is then the source's size.
PictureRef readFrame(const std::string& name, pugi::xml_node description, const std::shared_ptr<Texture>& texture) {
    auto fields = entriesOf(description);
    const auto number = [&](const char* key, float fallback = 0) { return fields[key].text().as_float(fallback); };
    const Rect source{number("x"), number("y"), number("width"), number("height")};
    return std::make_shared<Picture>(Picture{name,
                                             texture,
                                             source,
                                             {number("left"), number("top")},
                                             {number("fullWidth", source.width), number("fullHeight", source.height)}});
}

template <class Value>
void eraseName(NameMap<Value>& map, std::string_view name) {
    if (const auto found = map.find(name); found != map.end()) map.erase(found);
}

}  // namespace

// Works in the coordinates of the untrimmed picture. With source (100, 50) sized 40 x 30 and trim
// (10, 5), the part (0, 0) sized 20 x 20 meets the inked area in 10 x 15 at (10, 5). The result
// has source origin (100, 50), trim (10, 5) and size 20 x 20.
Picture Picture::cut(Rect part) const {
    const Rect inked = Rect{trim, source.size()}.intersection(part);
    return {name,
            texture,
            {source.origin() + inked.origin() - trim, inked.size()},
            inked.origin() - part.origin(),
            part.size()};
}

PictureRef picture(std::string_view name) {
    PictureRef frame = frames().find(name);
    return frame ? frame : textures().load(name);
}

PictureRef decodePicture(std::string_view bytes, std::string_view name) {
    const std::optional<Size> size = Image::measure(bytes);
    // Checked before decoding, so that a huge picture never gets its pixels unpacked. A side of
    // exactly 2048 passes.
    if (!size || size->width > kLargestDownloadSide || size->height > kLargestDownloadSide) return nullptr;
    Image image = Image::decode(bytes);
    return image.empty() ? nullptr : wholePicture(name, std::make_shared<Texture>(std::move(image)));
}

// A negative step counts down: 3, 1, -1 gives 3, 2, 1. Missing pictures are left out, so the
// result may be shorter than the range.
std::vector<PictureRef> frameRange(std::string_view pattern, int first, int last, int step) {
    std::vector<PictureRef> range;
    for (int number = first; step > 0 ? number <= last : number >= last; number += step) {
        if (PictureRef frame = picture(formatted(pattern, number))) range.push_back(std::move(frame));
    }
    return range;
}

void setDecodesAhead(bool on) {
    decodesAhead = on;
}

TextureCache::TextureCache() : loader_(std::make_unique<Worker>()) {}

// Defined here because the header only forward-declares `Worker`, which `unique_ptr` must see
// complete to delete.
TextureCache::~TextureCache() = default;

// A missing file is not remembered, so each further request reads and reports it again.
PictureRef TextureCache::load(std::string_view file) {
    if (const auto found = files_.find(file); found != files_.end()) return found->second;

    const std::string path = assetPath(file);
    const std::optional<Size> size = Image::measure(readFile(path).value_or(""));
    if (!size) {
        reportMissing("picture", file);
        return nullptr;
    }
    return files_[std::string(file)] =
               wholePicture(file, std::make_shared<Texture>(*size, [path] { return decodeFile(path); }));
}

void TextureCache::loadAsync(std::string_view file, std::function<void()> done) {
    // The loader works in order, so the callbacks can wait here, on the main thread.
    waiting_.push_back(std::move(done));
    loader_->add([this, name = std::string(file), path = assetPath(file)](const std::atomic<bool>&) {
        // The capture is evaluated on the loader's thread, so decoding happens there; only the
        // body runs on the main thread.
        postToMainThread([this, name, image = std::make_shared<Image>(decodesAhead ? decodeFile(path) : Image{})] {
            if (const PictureRef loaded = load(name)) loaded->texture->prefetch(std::move(*image));
            // Taken out of the queue before it is called, since it may itself call `loadAsync` and
            // so change `waiting_`.
            const std::function<void()> callback = std::move(waiting_.front());
            waiting_.erase(waiting_.begin());
            if (callback) callback();
        });
    });
}

// The entries are emptied but stay in place: each load under way still removes one from the front,
// and clearing the list would break that pairing.
void TextureCache::forgetCallbacks() {
    for (std::function<void()>& callback : waiting_) callback = nullptr;
}

void TextureCache::remove(std::string_view file) {
    eraseName(files_, file);
}

void FrameCache::addSheet(std::string_view list) {
    const PictureRef whole = textures().load(textureOfSheet(list));
    if (!whole || hasSheet(list)) return;

    // Must outlive the loop, because the nodes are only handles into it.
    pugi::xml_document document;
    std::vector<PictureRef>& sheet = sheets_[std::string(list)];
    for (const auto& [name, description] : entriesOf(loadPropertyList(list, document)["frames"])) {
        sheet.push_back(readFrame(name, description, whole->texture));
        frames_.emplace(name, sheet.back());
    }
}

void FrameCache::removeSheet(std::string_view list) {
    textures().remove(textureOfSheet(list));
    const auto sheet = sheets_.find(list);
    if (sheet == sheets_.end()) return;
    for (const PictureRef& frame : sheet->second) {
        // Other sheets may have frames of this name, so the entry is recognised by its pointer.
        // The search ends because `addSheet` puts each frame into both maps.
        auto entry = frames_.lower_bound(frame->name);
        while (entry->second != frame) ++entry;
        frames_.erase(entry);
    }
    sheets_.erase(sheet);
}

PictureRef FrameCache::find(std::string_view frame) const {
    // Equal keys keep their order of insertion, so the sheet added first wins until it is removed.
    const auto found = frames_.lower_bound(frame);
    return found != frames_.end() && found->first == frame ? found->second : nullptr;
}

void FrameCache::clear() {
    sheets_.clear();
    frames_.clear();
}

void AnimationCache::add(std::string_view name, Animation animation) {
    animations_.insert_or_assign(std::string(name), std::move(animation));
}

// The reference points into the cache, so it is valid only until that animation is removed or the
// cache is cleared.
const Animation& AnimationCache::get(std::string_view name) const {
    static const Animation kEmpty;
    if (const auto found = animations_.find(name); found != animations_.end()) return found->second;
    reportMissing("animation", name);
    return kEmpty;
}

void AnimationCache::remove(std::string_view name) {
    eraseName(animations_, name);
}

// Loads under way are not stopped; each puts its file back into the cache when it arrives.
void purgePictureCaches() {
    animations().clear();
    frames().clear();
    textures().clear();
    fonts().forgetGlyphs();
}

}  // namespace engine
