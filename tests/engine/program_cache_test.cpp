// The linked shader programs kept in the writable folder from run to run: a
// start takes them back, and a kept file that is cut short, foreign, damaged
// or built from other sources is one log line at most and is built again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "eng/Layer.h"
#include "eng/Platform.h"
#include "render_fixture.h"

using namespace eng;

namespace {

// The driver keeps binaries only with its shader cache on, so this program
// turns it on, in a folder of its own, before its window is made.
class ProgramCacheTest : public rendertest::RenderFixture {
protected:
    // Both the kept programs and the driver's own cache lie below this folder, so one removal
    // clears them.
    static std::filesystem::path root() {
        return std::filesystem::temp_directory_path() / ("hc-programs-" + std::to_string(getpid()));
    }

    // The order matters: the folder and the driver's variables must be in place before the base
    // class makes the window. If another suite has already made it, the variables are left alone
    // and the test skips itself.
    static void SetUpTestSuite() {
        const std::filesystem::path root = ProgramCacheTest::root();
        std::filesystem::create_directories(root / "kept");
        keptFolder() = (root / "kept").string() + "/";
        setWritableFolder(keptFolder());
        if (!GLView::instance()) {
            setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
            setenv("MESA_SHADER_CACHE_DIR", (root / "driver").c_str(), 1);
        }
        RenderFixture::SetUpTestSuite();
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing after the tests are done.
        std::filesystem::remove_all(root(), ignored);
    }

    // Returned by reference so that SetUpTestSuite can assign it; the static inside lives until
    // the process ends.
    static std::string& keptFolder() {
        static std::string folder;
        return folder;
    }

    static std::vector<std::filesystem::path> keptFiles() {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(keptFolder())) files.push_back(entry.path());
        // A directory is listed in no fixed order, so the paths are sorted.
        std::sort(files.begin(), files.end());
        return files;
    }

    // The inode number serves as the identity of a file: it stays when the file is left alone and
    // differs when another file takes its place. 0 means that stat failed.
    static ino_t inodeOf(const std::filesystem::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }

    static std::vector<char> bytesOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void write(const std::filesystem::path& path, const std::vector<char>& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    }

    // A green square drawn with the programs as they are now.
    static Color4B drawnColour() {
        Renderer& renderer = Renderer::instance();
        renderer.beginFrame();
        LayerColor* square = LayerColor::create(Color4B(0, 200, 0, 255), 64, 64);
        square->visit(renderer, AffineTransform::identity());
        // Pixel 32, 32 lies in the middle of the 64 x 64 square and is read before the frame ends.
        std::vector<uint8_t> px = renderer.readPixels(32, 32, 1, 1);
        renderer.endFrame();
        return Color4B(px[0], px[1], px[2], px[3]);
    }
};

}  // namespace

// Each case damages both kept files, reloads the programs as a start would, then checks the log,
// which files were replaced and that drawing still works. A second reload must then be silent and
// replace nothing.
TEST_F(ProgramCacheTest, AStartTakesTheKeptProgramsBackAndRebuildsOnlyWhatItCannotUse) {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    if (std::string(std::getenv("MESA_SHADER_CACHE_DISABLE") ? std::getenv("MESA_SHADER_CACHE_DISABLE") : "") !=
        "false")
        GTEST_SKIP() << "the window was made before this program could turn the driver's shader cache on";
    Renderer& renderer = Renderer::instance();
    // Starts from an empty folder, so the two files found below come from this reload.
    for (const auto& file : keptFiles()) std::filesystem::remove(file);
    renderer.reloadDefaultShaders();
    const std::vector<std::filesystem::path> files = keptFiles();
    ASSERT_EQ(files.size(), 2u) << "the sprite and the mesh programs are kept";
    EXPECT_EQ(logLines_.size(), 0u);

    constexpr size_t kHeaderBytes = 24;
    struct Case {
        const char* name;
        std::function<void(std::vector<char>&)> damage;  // null: left as kept
        const char* logged;                              // null: nothing
    };
    // The 10 bytes are fewer than the header's 24, while the 300 are more, so that row fails on
    // its content and not its length. The last row changes byte 8, inside the header: the programs
    // are built again without a log line.
    const Case cases[] = {
        {"kept as it was", nullptr, nullptr},
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() / 2); }, "cut short"},
        {"shorter than its header", [](std::vector<char>& b) { b.resize(10); }, "cut short"},
        {"another file", [](std::vector<char>& b) { b.assign(300, 'x'); }, "not a kept program"},
        {"a damaged binary",
         [](std::vector<char>& b) {
             // Inverts bytes 24, 31, 38 and so on. The header stays whole, so the file gets as far
             // as the driver, which then refuses it.
             for (size_t i = kHeaderBytes; i < b.size(); i += 7) b[i] = char(~b[i]);
         },
         "the driver does not take it"},
        {"built from other sources", [](std::vector<char>& b) { b[8] = char(~b[8]); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logLines_.clear();
        std::vector<ino_t> before;
        for (const auto& file : files) {
            if (c.damage) {
                std::vector<char> bytes = bytesOf(file);
                c.damage(bytes);
                std::filesystem::remove(file);
                write(file, bytes);
            }
            // Taken after the damage, so the later comparison is with the damaged file and not
            // with the one it replaced.
            before.push_back(inodeOf(file));
        }
        renderer.reloadDefaultShaders();
        // Two files, one line for each. The check below finds the reason in two lines as well, so
        // both files fail for the expected cause.
        EXPECT_EQ(logLinesMentioning("kept shader program"), c.logged ? 2 : 0);
        if (c.logged) {
            EXPECT_EQ(logLinesMentioning(c.logged), 2);
        }
        for (size_t i = 0; i < files.size(); ++i) {
            if (c.damage) {
                EXPECT_NE(inodeOf(files[i]), before[i]) << files[i] << " is built again and kept";
            } else {
                EXPECT_EQ(inodeOf(files[i]), before[i]) << files[i] << " is taken back as it is";
            }
        }
        // The colour must be right whether the programs were taken back or built again.
        EXPECT_EQ(rendertest::str(drawnColour()), rendertest::str(Color4B(0, 200, 0, 255)));

        // What was built again is taken back at the next start.
        logLines_.clear();
        before.clear();
        // The paths in files are used for every case, so a program built again must be kept under
        // its old name. This also leaves a good pair for the next case to damage.
        for (const auto& file : files) before.push_back(inodeOf(file));
        renderer.reloadDefaultShaders();
        EXPECT_EQ(logLines_.size(), 0u);
        for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(inodeOf(files[i]), before[i]);
    }
}
