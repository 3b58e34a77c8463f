/*
 * Gathers the content's files and the jobs to be made from them. Each job's outputs are registered
 * under their source, so two sources can't claim one name.
 */
#include "bake/plan.h"

#include <algorithm>

namespace bake {

Plan::Plan(const Path& content) : library(content / "art") {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) files.push_back(entry.path());
    // Directories are read in no particular order; sorting makes every run see the same one.
    std::ranges::sort(files);
}

std::vector<Path> Plan::sources(std::string_view extension) const {
    std::vector<Path> found;
    std::ranges::copy_if(files, std::back_inserter(found),
                         [&](const Path& file) { return file.native().ends_with(extension); });
    return found;
}

void Plan::add(Job job) {
    for (const std::string& output : job.outputs) {
        // Outputs all land in one folder, so a name may not lead elsewhere.
        if (output.find('/') != std::string::npos) throw Fault("'{}' is not a plain file name", output);
        const auto [maker, isNew] = makers.emplace(output, job.source);
        if (!isNew) throw Fault("{} is also made by {}", output, maker->second.text());
    }
    jobs.push_back(std::move(job));
}

void Plan::addFile(const Place& source, const std::string& name, const std::string& bytes) {
    add({source,
         {name},
         [bytes] { return bytes; },
         [name, bytes](const Path& folder) { writeFile(folder / name, bytes); }});
}

void Plan::attempt(const Place& place, const std::function<void()>& work) {
    try {
        place.blame(work);
    } catch (const Fault& fault) {
        faults.emplace_back(fault.what());
    }
}

}  // namespace bake
