// fuzz_samples [FOLDER]: checks that every target accepts its samples, and writes them to FOLDER/TARGET/.

#include <filesystem>
#include <fstream>

#include "fuzz/targets.h"

int main(int argc, char** argv) {
    for (const fuzz::Target& target : fuzz::allTargets()) {
        int number = 0;
        for (const std::string& sample : target.samples) {
            const std::string name = "sample" + std::to_string(++number);
            fuzz::mustHold(target.run(sample), (target.name + " accepts " + name).c_str());
            if (argc < 2) continue;
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / target.name;
            std::filesystem::create_directories(folder);
            std::ofstream(folder / name, std::ios::binary) << sample;
        }
    }
}
