// After the last test of a program: frees what its last frame left in the
// autorelease pool, so leak checks report only real leaks, and stops the audio
// thread, which must not be running while the leak check stops the process.
#include <gtest/gtest.h>

#include "eng/AudioEngine.h"
#include "eng/Object.h"

namespace {

class PoolEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        eng::AutoreleasePool::instance().drain();
        eng::AudioEngine::instance().close();
    }
};

const ::testing::Environment* const kPoolEnvironment =
    ::testing::AddGlobalTestEnvironment(new PoolEnvironment());

}  // namespace
