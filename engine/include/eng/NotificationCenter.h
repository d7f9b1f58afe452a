// Named notifications. An observer is a member of its target taking the posted
// object; it hears a name when its object filter is null or is the posted
// object. The centre retains each target until its observer is removed.
// Observers added while a notification is being posted hear the next one;
// those removed meanwhile hear nothing more.
#pragma once

#include <string>
#include <vector>

#include "eng/Object.h"

namespace eng {

using SEL_CallFuncO = void (Object::*)(Object*);
#define callfuncO_selector(f) static_cast<eng::SEL_CallFuncO>(&f)

class NotificationCenter {
public:
    static NotificationCenter& instance();

    // A second observer with the same target, selector and name is ignored.
    void addObserver(Object* target, SEL_CallFuncO selector, const std::string& name, Object* filter);
    void removeObserver(Object* target, const std::string& name);
    void removeAllObservers(Object* target);
    void postNotification(const std::string& name, Object* object = nullptr);
    size_t observerCount() const { return observers_.size(); }

    // Every name posted so far, in order (tests read it).
    const std::vector<std::string>& postedNames() const { return posted_; }
    void clearPostedNames() { posted_.clear(); }

private:
    struct Observer {
        unsigned long id = 0;
        Ref<Object> target;
        SEL_CallFuncO selector = nullptr;
        std::string name;
        const Object* filter = nullptr;  // compared only, never used
    };
    bool isRegistered(unsigned long id) const;

    std::vector<Observer> observers_;
    std::vector<std::string> posted_;
    unsigned long nextId_ = 1;
};

}  // namespace eng
