/*
 * Counts references by hand: an object deletes itself when its last reference is released, and
 * each entry in the autorelease pool stands for one release owed when the pool is drained.
 */
#include "eng/Object.h"

#include "eng/Log.h"

namespace eng {

namespace {
long g_live = 0;
}

Object::Object() { ++g_live; }
Object::~Object() { --g_live; }

void Object::retain() {
    ENG_ASSERT(refCount_ > 0, "retain of a freed object");
    ++refCount_;
}

void Object::release() {
    ENG_ASSERT(refCount_ > 0, "release of a freed object");
    if (refCount_ == 0) return;
    if (--refCount_ == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

long Object::liveCount() { return g_live; }

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        // The batch is taken out first because a release may run a destructor that autoreleases
        // more objects; those land in objects_ and the outer loop drains them too.
        std::vector<Object*> batch;
        batch.swap(objects_);
        for (Object* o : batch) o->release();
    }
}

}  // namespace eng
