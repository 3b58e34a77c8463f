/*
 * Runs the steps of a table one after another on the same plan. Each job's key then gets a prefix
 * of fingerprints, so it changes with them as well as with the source.
 */
#include "bake/steps.h"

namespace bake {
namespace {

struct Step {
    void (*plan)(Plan&);
    Words code;  ///< the folders, besides this one, whose code shapes its outputs
};

const Step kSteps[] = {
    {planArt, {"./art", "./text"}},
    {planMaps, {"./art", "./maps"}},
    {planTypefaces, {"./text"}},
    {planTexts, {"./text"}},
    {planParticles, {}},
    {planMusic, {"./sound"}},
    {planEffects, {"./sound"}},
};

const std::map<std::string, std::string> kFingerprints = {
#include "fingerprints.inc"
};

}  // namespace

void planEverything(Plan& plan) {
    for (const Step& step : kSteps) {
        std::string fingerprint = kFingerprints.at(".");
        for (const std::string& folder : step.code) fingerprint += kFingerprints.at(folder);

        const size_t first = plan.jobs.size();
        step.plan(plan);
        // The jobs from `first` on are those that this step has just added. The new function holds
        // the old one by value, as it replaces it.
        for (size_t i = first; i < plan.jobs.size(); ++i) {
            plan.jobs[i].key = [fingerprint, key = plan.jobs[i].key] { return fingerprint + key(); };
        }
    }
}

}  // namespace bake
