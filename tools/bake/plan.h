// What there is to bake. Each kind of source has a step (steps.h) that reads its files and adds jobs to the plan.
#pragma once

#include <functional>

#include "bake/art/image.h"
#include "bake/art/library.h"
#include "bake/source.h"

namespace bake {

/// A piece of work that is cached as a whole. Jobs run side by side.
struct Job {
    Place source;
    Words outputs;                                 ///< names in the assets folder
    std::function<std::string()> key;              ///< all that the outputs depend on; any length, quick to get
    std::function<void(const Path& folder)> make;  ///< writes the outputs there
};

/// A picture that contact sheets can show.
struct Exhibit {
    std::string name;
    std::string sheet;        ///< empty for a picture of its own
    Path source;              ///< the file that names it
    bool laterFrame = false;  ///< of an animation
    std::function<Image(double zoom)> render;
};

struct Plan {
    explicit Plan(const Path& content);

    /// The content's files with that extension, in the order of their paths.
    [[nodiscard]] std::vector<Path> sources(std::string_view extension) const;
    /// Throws if another job has one of its outputs.
    void add(Job job);
    /// Adds a job for a small file whose bytes are already known.
    void addFile(const Place& source, const std::string& name, const std::string& bytes);
    /// Runs `work`. A fault in it is noted under `place` and fails the bake, but the other sources are still baked.
    void attempt(const Place& place, const std::function<void()>& work);

    Library library;
    std::vector<Job> jobs;
    std::vector<Exhibit> exhibits;
    Words faults;

private:
    std::vector<Path> files;
    std::map<std::string, Place> makers;
};

}  // namespace bake
