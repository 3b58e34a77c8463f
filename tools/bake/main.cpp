// bake: turns content/ into the assets that the game loads. content/README.md describes the sources.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "bake/contact_sheet.h"
#include "bake/oven.h"
#include "bake/steps.h"

namespace {

// Prints the faults to the error stream and turns them into the exit status, so a single fault
// makes the run fail.
int report(const bake::Words& faults) {
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    // The link leads to the running program, so the defaults don't depend on the working
    // directory. For /x/build/bake, assets go to /x/build/assets and the cache to /x/bake-cache,
    // outside the build folder.
    const bake::Path build = std::filesystem::canonical("/proc/self/exe").parent_path();
    bake::Path content = DEVORA_CONTENT;
    bake::OvenSettings oven{.assets = build / "assets", .cache = build.parent_path() / "bake-cache"};
    bake::ContactSettings contact;
    bake::Path contactFile;
    bake::Path contactFolder;

    CLI::App options("Bakes the game's content into assets, or draws contact sheets of it.");
    options.add_option("--content", content, "The sources");
    options.add_option("--assets", oven.assets, "Where the baked files go");
    options.add_option("--cache", oven.cache, "Where finished work is kept")->envname("DEVORA_BAKE_CACHE");
    options.add_option("--only", oven.only, "Bake only the files that match these patterns");
    options.add_option("--contacts", contactFolder, "Write the standard contact sheets into this folder");
    // The options tied to this one are refused without it, since they describe that single sheet.
    auto* one = options.add_option("--contact", contactFile, "Write one contact sheet to this PNG file");
    options.add_option("patterns", contact.patterns, "The pictures, frames, sheets or manifests on it")->needs(one);
    options.add_flag("--all-frames", contact.allFrames, "Show every frame of an animation")->needs(one);
    options.add_option("--zoom", contact.zoom, "Its magnification")->check(CLI::PositiveNumber)->needs(one);
    options.add_option("--ground", contact.ground, "Its background colour")->needs(one);
    // This macro returns from main by itself after a parse error or a request for help.
    CLI11_PARSE(options, argc, argv);

    bake::Plan plan(std::filesystem::canonical(content));
    bake::planEverything(plan);

    if (!contactFile.empty() || !contactFolder.empty()) {
        // Faults are printed before drawing, so they are seen even if drawing throws. They don't
        // stop the sheets, but the exit status still tells of them. Nothing is baked in this mode.
        const int status = report(plan.faults);
        if (!contactFile.empty()) bake::drawContactSheet(plan, contact).save(contactFile);
        if (!contactFolder.empty()) bake::writeContactSheets(plan, content / "contacts.txt", contactFolder);
        return status;
    }
    const bake::Outcome outcome = bake::bakeAssets(plan, oven);
    // A run that neither made nor copied anything prints no summary.
    if (outcome.made + outcome.copied > 0) {
        fmt::print("Baked {} and took {} from the cache.\n", outcome.made, outcome.copied);
    }
    return report(outcome.faults);
} catch (const std::exception& fault) {
    // Whatever is thrown in main, such as by canonical for a content folder that doesn't exist,
    // ends here as one printed fault and a failing status.
    return report({fault.what()});
}
