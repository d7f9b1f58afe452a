// A save that cannot be written: the earlier picture stays whole, no temporary
// file is left, and one line is logged. The full and read-only folders are
// small file systems mounted in a child process where the machine allows it.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <csignal>
#include <filesystem>
#include <iostream>

#include "eng/Image.h"
#include "render_fixture.h"

using namespace eng;
using namespace rendertest;

namespace {

constexpr int kNoMount = 77;  // the child could not make its small file system

// Noise compresses badly: the PNG is far larger than the small folders.
Image* noisePicture(int w, int h) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    uint32_t state = 12345;
    for (size_t i = 0; i < px.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        px[i] = (i % 4 == 3) ? 255 : uint8_t(state >> 24);
    }
    return Image::create(w, h, std::move(px));
}

enum class Fault { FileSizeLimit, FinalNameIsAFolder, TempNameIsAFolder, FullFolder, ReadOnlyFolder };

class SaveFaultsTest : public RenderFixture {
protected:
    // The checks every fault shares: false, one line, the old file as it was, no temporary file.
    // Returns which check failed (0: none) so a child process can report it.
    int saveFails(Image* image, const std::string& path, const std::vector<uint8_t>& oldBytes) {
        logLines_.clear();
        if (image->saveToFile(path, false)) return 1;
        if (logLines_.size() != 1 || logLinesMentioning(path) != 1) return 2;
        if (std::filesystem::is_regular_file(path) && readBytes(path) != oldBytes) return 3;
        if (std::filesystem::is_regular_file(path + ".tmp")) return 4;
        return 0;
    }

    // Runs the save in a child with its own mount of a 16 KiB tmpfs over a folder.
    int saveInSmallFileSystem(Image* image, bool readOnly) {
        const std::string folder = file("small");
        std::filesystem::create_directories(folder);
        pid_t child = fork();
        if (child == 0) {
            if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0)
                _exit(kNoMount);
            const std::string path = folder + "/Image_Save.png";
            const std::vector<uint8_t> oldBytes = encodePngOf(2, 2);
            writeBytes(path, oldBytes);
            if (readOnly && mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                _exit(kNoMount);
            _exit(saveFails(image, path, oldBytes));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }

    static std::vector<uint8_t> encodePngOf(int w, int h) {
        PngPicture p;
        p.width = w;
        p.height = h;
        p.samples = solid(w, h, 10, 20, 30, 255);
        return encodePng(p);
    }
};

TEST_F(SaveFaultsTest, AFailedSaveKeepsTheEarlierPictureWholeAndLogsOneLine) {
    Image* image = noisePicture(768, 1024);
    ASSERT_NE(image, nullptr);
    const struct { const char* name; Fault fault; } cases[] = {
        {"file size limit", Fault::FileSizeLimit},
        {"a folder where the picture should be", Fault::FinalNameIsAFolder},
        {"a folder where the temporary file should be", Fault::TempNameIsAFolder},
        {"full folder", Fault::FullFolder},
        {"read-only folder", Fault::ReadOnlyFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file("Image_Save.png");
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        std::filesystem::remove_all(path + ".tmp", ignored);
        const std::vector<uint8_t> oldBytes = encodePngOf(2, 2);
        switch (c.fault) {
            case Fault::FileSizeLimit: {
                writeBytes(path, oldBytes);
                rlimit old{};
                getrlimit(RLIMIT_FSIZE, &old);
                rlimit small = old;
                small.rlim_cur = 16 * 1024;
                auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
                setrlimit(RLIMIT_FSIZE, &small);
                const int failed = saveFails(image, path, oldBytes);
                setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, oldHandler);
                EXPECT_EQ(failed, 0);
                break;
            }
            case Fault::FinalNameIsAFolder:
                std::filesystem::create_directory(path);
                EXPECT_EQ(saveFails(image, path, oldBytes), 0);
                EXPECT_TRUE(std::filesystem::is_directory(path));
                break;
            case Fault::TempNameIsAFolder:
                writeBytes(path, oldBytes);
                std::filesystem::create_directory(path + ".tmp");
                logLines_.clear();
                EXPECT_FALSE(image->saveToFile(path, false));
                EXPECT_EQ(logLines_.size(), 1u);
                EXPECT_EQ(readBytes(path), oldBytes);
                break;
            case Fault::FullFolder:
            case Fault::ReadOnlyFolder: {
                const int failed = saveInSmallFileSystem(image, c.fault == Fault::ReadOnlyFolder);
                if (failed == kNoMount) {
                    std::cout << "no small file system can be mounted here; " << c.name << " not tried\n";
                    break;
                }
                EXPECT_EQ(failed, 0);
                break;
            }
        }
    }
    // And with room again, the save goes through whole.
    const std::string path = file("Image_Save.png");
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::remove_all(path + ".tmp", ignored);
    ASSERT_TRUE(image->saveToFile(path, false));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 768);
    SDL_FreeSurface(loaded);
}

}  // namespace
