#pragma once
// The seeds folder the seed maker writes: one folder in it for each fuzz target.

#include <filesystem>
#include <fstream>
#include <string>

struct Seeds {
    std::filesystem::path root;
    void save(const std::string& target, const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(root / target);
        std::ofstream(root / target / name, std::ios::binary) << bytes;
    }
};

// The seeds of the two metafile decoders: small valid files using every record kind they
// play, the objects and bitmaps in the ways a hostile file would use them, and the shapes of
// the faults published against libwmf, libemf2svg and QtSvg.
void enhancedMetafileSeeds(const Seeds& seeds);
void windowsMetafileSeeds(const Seeds& seeds);
