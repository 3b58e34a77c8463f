/*
 * Bakes a plan's jobs side by side and takes their outputs from a cache where it can. Each job is
 * hashed and compared with the ledger; if it differs, its cache entry is filled when absent, its
 * outputs are installed and the ledger is updated. The ledger file doubles as the lock on the
 * assets folder, held for the Oven's whole life, while each cache entry has a lock of its own.
 * Within the process a mutex guards the ledger and the outcome.
 */
#include "bake/oven.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <mutex>
#include <set>

#include "bake/parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Lists, inside the assets folder, each baked file with the hash it came from.
constexpr const char* kLedgerName = ".baked";
using Ledger = std::map<std::string, std::string>;

/// Keeps other threads and processes out while it lives.
class FileLock {
public:
    // Creates the file if need be, then waits until the lock is free. Close-on-exec matters, as a
    // program started by a job would otherwise inherit the descriptor and could hold the lock
    // after it is closed here.
    explicit FileLock(const Path& file) : descriptor(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
        if (descriptor < 0) throw Fault("cannot write {}", file.string());
        flock(descriptor, LOCK_EX);
    }
    // A copy would close the same descriptor twice.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(descriptor); }

private:
    int descriptor;
};

std::string hashOf(const Job& job) {
    std::string key = job.key();
    // Output names are part of the hash because an entry is looked up by them; a renamed output
    // needs a new entry.
    for (const std::string& output : job.outputs) key += '\n' + output;
    const std::unique_ptr<char, decltype(&g_free)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, key.data(), std::ssize(key)), g_free);
    return hash.get();
}

class Oven {
public:
    explicit Oven(const OvenSettings& settings) : settings(settings), lock(settings.assets / kLedgerName) {
        // The lock is a member, so it is held before the ledger is read.
        for (const Line& line : readLines(settings.assets / kLedgerName)) ledger.insert(cut(line.text, "\t"));
    }

    Outcome bake(const Plan& plan) {
        outcome.faults = plan.faults;
        inParallel(plan.jobs.size(), [&](size_t i) { attempt(plan.jobs[i]); });
        // A source with a fault may not have added its jobs, and its files would look stale. Jobs
        // that fail while baking are still planned, so their old outputs stay.
        if (settings.only.empty() && plan.faults.empty()) removeStaleOutputs(plan);
        saveLedger();
        return outcome;
    }

private:
    // Catches what a job throws, since an exception would end the worker and leave its share to
    // the others.
    void attempt(const Job& job) {
        const auto asked = [&](const std::string& output) { return matches(settings.only, output); };
        if (!settings.only.empty() && std::ranges::none_of(job.outputs, asked)) return;
        try {
            update(job);
        } catch (const std::exception& fault) {
            // A job of many sources has named the one at fault itself.
            const std::string reason = fault.what();
            const std::scoped_lock guard(mutex);
            outcome.faults.push_back(reason.starts_with('/') ? reason : job.source.text() + ": " + reason);
        }
    }

    void update(const Job& job) {
        const std::string hash = hashOf(job);
        if (isInstalled(job, hash)) return;
        const bool made = fillCache(job, hash);
        for (const std::string& output : job.outputs) install(settings.cache / hash / output);

        const std::scoped_lock guard(mutex);
        // Noted only after all outputs are in place. If one fails, the old hash stays and the job
        // is tried again next time.
        for (const std::string& output : job.outputs) ledger[output] = hash;
        ++(made ? outcome.made : outcome.copied);
    }

    bool isInstalled(const Job& job, const std::string& hash) {
        const std::scoped_lock guard(mutex);
        return std::ranges::all_of(job.outputs, [&](const std::string& output) {
            // Looks for the file as well, so an output that was deleted by hand comes back.
            return ledger.contains(output) && ledger[output] == hash && fs::exists(settings.assets / output);
        });
    }

    /// An entry appears by renaming, so it is whole or absent. Returns whether the job had to run.
    [[nodiscard]] bool fillCache(const Job& job, const std::string& hash) const {
        const Path entry = settings.cache / hash;
        const FileLock entryLock(settings.cache / (hash + ".lock"));
        // Checked under the lock: a baker that waited for another finds the finished entry and has
        // nothing to make.
        if (fs::exists(entry)) return false;

        const Path draft = settings.cache / (hash + ".draft");
        // A run that was broken off may have left a draft.
        fs::remove_all(draft);
        fs::create_directory(draft);
        job.make(draft);
        for (const std::string& output : job.outputs) {
            // Checked before the renaming, so an incomplete entry never gets into the cache.
            if (!fs::exists(draft / output)) throw Fault("{} was not written", output);
        }
        fs::rename(draft, entry);
        return true;
    }

    /// By renaming too, since a running game may be reading the old file.
    void install(const Path& cached) const {
        // The draft lies in the assets folder itself, so that the renaming stays within one file
        // system.
        const Path draft = settings.assets / (cached.filename().string() + ".draft");
        fs::copy_file(cached, draft, fs::copy_options::overwrite_existing);
        fs::rename(draft, settings.assets / cached.filename());
    }

    void removeStaleOutputs(const Plan& plan) {
        std::set<std::string> planned;
        for (const Job& job : plan.jobs) planned.insert(job.outputs.begin(), job.outputs.end());
        // Goes over a copy, as entries are erased on the way. Only files in the ledger are
        // removed; others in the folder are left alone.
        for (const auto& [output, hash] : Ledger(ledger)) {
            if (planned.contains(output)) continue;
            fs::remove(settings.assets / output);
            ledger.erase(output);
        }
    }

    void saveLedger() const {
        std::string text;
        for (const auto& [output, hash] : ledger) text += fmt::format("{}\t{}\n", output, hash);
        writeFile(settings.assets / kLedgerName, text);
    }

    const OvenSettings& settings;
    FileLock lock;
    std::mutex mutex;
    Ledger ledger;
    Outcome outcome;
};

}  // namespace

Outcome bakeAssets(const Plan& plan, const OvenSettings& settings) {
    // The folders must be there before the Oven opens its ledger.
    fs::create_directories(settings.assets);
    fs::create_directories(settings.cache);
    return Oven(settings).bake(plan);
}

}  // namespace bake
