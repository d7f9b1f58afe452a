// Intrusive reference counting. Factories return autoreleased objects (+0);
// the director drains the pool after every frame.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    void release();
    Object* autorelease();
    unsigned referenceCount() const { return refCount_; }

    // Objects alive right now (every build type; tests compare before/after).
    static long liveCount();

private:
    unsigned refCount_ = 1;
};

// Objects waiting for one release at the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Object* object);
    // Releases everything added so far, including objects added while draining.
    void drain();
    size_t pending() const { return objects_.size(); }

private:
    std::vector<Object*> objects_;
};

// Owning handle for engine containers: retains on copy, releases on destruction.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit on purpose
    Ref(const Ref& o) : p_(o.p_) { if (p_) p_->retain(); }
    Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~Ref() { if (p_) p_->release(); }
    Ref& operator=(Ref o) { std::swap(p_, o.p_); return *this; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const T* o) const { return p_ == o; }
    void reset() { Ref().swap(*this); }
    void swap(Ref& o) { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

}  // namespace eng
