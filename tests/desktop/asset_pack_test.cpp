/*
 * Checks where the asset pack is looked for, and in which order, against real folders in a scratch
 * tree. Each test fills some of the candidate folders, runs findAssetPack with an option, an
 * environment value and the program's folder, and compares the folder chosen, the one under it and
 * the list tried. The failure message is built from that same search result.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AssetPack.h"

namespace {

namespace fs = std::filesystem;

// A scratch install tree: prefix/bin, prefix/share/handclinic/assets, and a build-tree pack beside bin.
class PackSearchTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs running at the same time out of each
        // other's tree.
        root_ = fs::temp_directory_path() / ("hc_pack_test_" + std::to_string(getpid()));
        // Clears what an earlier run with the same id may have left, since a stray pack would
        // change the search.
        fs::remove_all(root_);
        fs::create_directories(bin());
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string bin() const { return (root_ / "bin").string(); }
    std::string installed() const { return (root_ / "share/handclinic/assets").string(); }
    std::string beside() const { return (root_ / "bin/assets").string(); }
    // One picture is enough for a folder to count as a pack; an existing but empty folder does
    // not.
    static void fill(const std::string& dir) {
        fs::create_directories(dir);
        std::ofstream(dir + "/Main_bg.png") << "png";
    }

    fs::path root_;
};

TEST_F(PackSearchTest, TheInstalledPackComesFirstThenTheBuildTreeOne) {
    fill(beside());
    EXPECT_EQ(findAssetPack("", nullptr, bin()).dir, beside());
    fill(installed());
    // The environment value is empty here and null above: both count as not set.
    const PackSearch search = findAssetPack("", "", bin());
    EXPECT_EQ(search.dir, installed());
    EXPECT_EQ(search.tried.size(), 2u);
}

TEST_F(PackSearchTest, TheOptionThenTheEnvironmentOverrideWhatIsBesideTheProgram) {
    fill(installed());
    const std::string art = (root_ / "art").string(), env = (root_ / "env").string();
    fill(art);
    fill(env);
    EXPECT_EQ(findAssetPack(art, env.c_str(), bin()).dir, art);
    EXPECT_EQ(findAssetPack("", env.c_str(), bin()).dir, env);
    // Under a named folder lies the generated pack, for what the art lacks or breaks.
    EXPECT_EQ(findAssetPack(art, nullptr, bin()).under, installed());
    // Naming the installed pack itself leaves nothing to lie under it.
    EXPECT_EQ(findAssetPack(installed(), nullptr, bin()).under, "");
    EXPECT_EQ(findAssetPack("", nullptr, bin()).under, "");
    // A named folder that is not there is not silently swapped for the installed pack.
    const PackSearch missing = findAssetPack((root_ / "nowhere").string(), nullptr, bin());
    EXPECT_EQ(missing.dir, "");
    EXPECT_EQ(missing.tried, std::vector<std::string>{(root_ / "nowhere").string()});
}

TEST_F(PackSearchTest, AMissingOrEmptyPackIsOneLineNamingTheFoldersAndTheWayOut) {
    fs::create_directories(installed());  // there, but empty
    const PackSearch search = findAssetPack("", nullptr, bin());
    EXPECT_EQ(search.dir, "");
    EXPECT_FALSE(isUsablePack(installed()));
    const std::string line = noPackMessage(search);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("'" + installed() + "'"), std::string::npos);
    EXPECT_NE(line.find("'" + beside() + "'"), std::string::npos);
    EXPECT_NE(line.find("--assets DIR"), std::string::npos);
    EXPECT_NE(line.find("HANDCLINIC_ASSETS"), std::string::npos);
}

}  // namespace
