// The step that bakes manifests into sheets, single pictures and bitmap fonts.
#include <span>

#include "bake/art/bitmap_font.h"
#include "bake/art/manifest.h"
#include "bake/art/packer.h"
#include "bake/steps.h"

namespace bake {
namespace {

/// Renders the frames of manifests that it keeps alive for the jobs.
struct Studio {
    const Library& library;
    // Jobs and exhibits copy the Studio and with it a share in the manifests. That keeps their
    // references to frames valid after planArt has returned.
    std::shared_ptr<const Manifests> manifests;

    [[nodiscard]] Drawing drawingOf(const Frame& frame) const {
        return {library, library.find(frame.drawing, frame.place.file), frame.look};
    }

    [[nodiscard]] Image render(const Frame& frame, double zoom = 1) const {
        return frame.place.blame([&] { return drawingOf(frame).render(frame.poses, zoom); });
    }

    // Gathers what the baked result depends on as text: names, trimming, pins, drawings and poses.
    // A new frame property that changes the output has to be added here as well.
    [[nodiscard]] std::string keyOf(std::span<const Frame> frames) const {
        std::string key;
        for (const Frame& frame : frames) {
            // A frame without a pin is written as -1 -1.
            const auto [x, y] = frame.pin.value_or(std::pair(-1, -1));
            key += fmt::format("\n{} {} {} {}\n", frame.name, frame.trim, x, y);
            // A frame marked samePicture leaves out its drawing's key, but its poses are still
            // written, so frames that differ only in pose keep distinct text.
            if (!frame.samePicture) key += frame.place.blame([&] { return drawingOf(frame).key(); });
            for (const Pose& pose : frame.poses) {
                key += fmt::format("{} {} {} {}", pose.motion->text, pose.strength, pose.moment, pose.frameLength);
            }
        }
        return key;
    }

    // The frames, pieces, trimmings and places of the packed sheet go by the same index, so every
    // frame must add exactly one entry to each list.
    void writeSheet(const std::vector<Frame>& frames, const Path& folder, const std::string& name) const {
        std::vector<Piece> pieces;
        Words trimmings;
        for (const Frame& frame : frames) {
            const Image image = render(frame);
            // If a picture of 100 by 80 has ink only in a 60 by 70 area at (10, 5), just that area
            // is packed. The list then records left 10, top 5 and the full size of 100 by 80, from
            // which the picture can be put back in place.
            const Rectangle kept = frame.trim ? image.inkedArea() : Rectangle{0, 0, image.width, image.height};
            pieces.push_back({frame.name, image.cropped(kept), frame.pin});
            trimmings.push_back(!frame.trim ? ""
                                            : entry("left", kept.x) + entry("top", kept.y) +
                                                  entry("fullWidth", image.width) + entry("fullHeight", image.height));
        }
        const PackedSheet sheet = pack(pieces);
        std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist><dict><key>frames</key><dict>\n";
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto [x, y, width, height] = sheet.places[i];
            list += fmt::format("<key>{}</key><dict>{}{}{}{}{}</dict>\n", frames[i].name, entry("x", x), entry("y", y),
                                entry("width", width), entry("height", height), trimmings[i]);
        }
        sheet.image.save(folder / (name + ".png"));
        writeFile(folder / (name + ".plist"), list + "</dict></dict></plist>\n");
    }

    static std::string entry(std::string_view key, int value) {
        return fmt::format("<key>{}</key><integer>{}</integer>", key, value);
    }
};

// The frame is captured by reference, so it must belong to the manifests that the captured studio
// shares, never to a local copy.
void exhibit(Plan& plan, const Studio& studio, const Frame& frame, const std::string& sheet) {
    plan.exhibits.push_back({frame.name, sheet, frame.place.file, frame.laterFrame,
                             [studio, &frame](double zoom) { return studio.render(frame, zoom); }});
}

// Needs at least one frame, because the job takes its source from the first. The frames are
// captured by reference and must belong to the studio's manifests.
void planSheet(Plan& plan, const Studio& studio, const std::string& name, const std::vector<Frame>& frames) {
    std::map<std::string_view, const Frame*> byName;
    for (const Frame& frame : frames) {
        // The first frame of a name stays in the map, so each later duplicate is reported against
        // it. The loop goes on after a fault and finds them all.
        const auto [first, isNew] = byName.emplace(frame.name, &frame);
        if (!isNew) {
            plan.faults.push_back(fmt::format("{}: {} is already in the sheet {}, from {}", frame.place.text(),
                                              frame.name, name, first->second->place.text()));
        }
        exhibit(plan, studio, frame, name);
    }
    plan.add({.source = frames[0].place,
              .outputs = {name + ".plist", name + ".png"},
              .key = [studio, &frames] { return studio.keyOf(frames); },
              .make = [studio, &frames, name](const Path& folder) { studio.writeSheet(frames, folder, name); }});
}

// Takes the frame by value because it changes samePicture, and the job's functions keep copies of
// that changed frame.
void planPicture(Plan& plan, const Studio& studio, Frame frame) {
    if (!frame.name.ends_with(".png") && !frame.name.ends_with(".jpg")) throw Fault("expected a .png or .jpg name");
    frame.samePicture = false;  // Each is a job of its own, and needs the drawing in its key.
    plan.add({.source = frame.place,
              .outputs = {frame.name},
              .key =
                  [studio, frame] {
                      // Treats the single frame as a span of one, so pictures and sheets share the
                      // same key format.
                      return studio.keyOf({&frame, 1});
                  },
              .make = [studio, frame](const Path& folder) { studio.render(frame).save(folder / frame.name); }});
}

}  // namespace

void planArt(Plan& plan) {
    const Studio studio{plan.library, std::make_shared<Manifests>(plan)};
    for (const auto& sheet : studio.manifests->sheets) {
        // An empty sheet has no first frame to give a place, and there is nothing to bake.
        if (sheet.second.empty()) continue;
        plan.attempt(sheet.second[0].place, [&] { planSheet(plan, studio, sheet.first, sheet.second); });
    }
    for (const Frame& picture : studio.manifests->pictures) {
        plan.attempt(picture.place, [&] { planPicture(plan, studio, picture); });
        // Passes the manifests' own frame, not the copy that planPicture changed, since the
        // exhibit refers to it later.
        exhibit(plan, studio, picture, "");
    }
    for (const Frame& font : studio.manifests->fonts) {
        plan.attempt(font.place, [&] { plan.add(bitmapFontJob(plan.library, font)); });
    }
}

}  // namespace bake
