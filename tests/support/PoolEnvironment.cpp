// After the last test of a program, frees what its last frame left in the
// autorelease pool, so leak checks report only real leaks.
#include <gtest/gtest.h>

#include "eng/Object.h"

namespace {

class PoolEnvironment : public ::testing::Environment {
public:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

const ::testing::Environment* const kPoolEnvironment =
    ::testing::AddGlobalTestEnvironment(new PoolEnvironment());

}  // namespace
