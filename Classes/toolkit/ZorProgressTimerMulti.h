// A progress bar whose picture changes with the percentage shown. Each state
// holds a picture for a range of percentages; while the percentage stays in
// the current state's range nothing is searched, and once it leaves it the
// last added state whose range holds it becomes current.
#pragma once

#include <map>
#include <string>

#include "eng/ProgressTimer.h"
#include "eng/Sprite.h"

// One state: the picture shown while the percentage lies in min..max (both
// inclusive). The state keeps a reference to its picture.
struct ProgressStates {
    eng::Ref<eng::Sprite> sprite;
    float min = 0;
    float max = 0;
};

class ZorProgressTimerMulti : public eng::ProgressTimer {
public:
    ZorProgressTimerMulti();
    ~ZorProgressTimerMulti() override;

    // A state for min..max (both inclusive) showing a picture of file at the
    // low byte of opacity (a negative opacity gives 0). The first state
    // becomes current at once.
    void addState(float min, float max, const std::string& file, float opacity);
    void addState(float min, float max, const std::string& file) { addState(min, max, file, 255); }

    // Shows p percent (held to 0..100), with the picture of its state.
    void setPercentage(float p) override;

    // -1 and -1.0 while there is no state.
    int fetchCurrentKey() const { return currentKey_; }
    float fetchCurrentMin() const { return currentMin_; }
    float fetchCurrentMax() const { return currentMax_; }
    // Keyed 0, 1, 2 ... in the order the states were added.
    const std::map<int, ProgressStates>& fetchStates() const { return states_; }

private:
    std::map<int, ProgressStates> states_;
    int currentKey_ = -1;
    float currentMin_ = -1;
    float currentMax_ = -1;
};
