/*
 * Puts a null check in front of a node's own timer calls. Each function asks hasNode first, so a
 * null node costs one logged warning and the call is skipped. No timer state is kept here.
 */
#include "ZorTimer.h"

#include "eng/Log.h"

namespace {

// what is the public function's name, typed by hand at each call, so change both together when
// renaming. The ZorSchedule overloads share one name, so the log does not tell them apart. Only
// null is caught: the node must still be alive.
bool hasNode(const eng::Node* node, const char* what) {
    if (node) return true;
    eng::logWarning("ZorTimer::%s: no node", what);
    return false;
}

}  // namespace

void ZorTimer::ZorSchedule(eng::Node* node, eng::SEL_SCHEDULE callback) {
    if (hasNode(node, "ZorSchedule")) node->schedule(callback);
}

void ZorTimer::ZorSchedule(eng::Node* node, eng::SEL_SCHEDULE callback, float interval) {
    if (hasNode(node, "ZorSchedule")) node->schedule(callback, interval);
}

void ZorTimer::ZorSchedule(eng::Node* node, eng::SEL_SCHEDULE callback, float interval, unsigned repeat,
                           float delay) {
    if (hasNode(node, "ZorSchedule")) node->schedule(callback, interval, repeat, delay);
}

void ZorTimer::ZorScheduleOnce(eng::Node* node, eng::SEL_SCHEDULE callback, float delay) {
    if (hasNode(node, "ZorScheduleOnce")) node->scheduleOnce(callback, delay);
}

void ZorTimer::ZorUnschedule(eng::Node* node, eng::SEL_SCHEDULE callback) {
    if (hasNode(node, "ZorUnschedule")) node->unschedule(callback);
}

void ZorTimer::ZorUnscheduleAllSelectors(eng::Node* node) {
    if (hasNode(node, "ZorUnscheduleAllSelectors")) node->unscheduleAllSelectors();
}

void ZorTimer::ZorPauseSchedulerAndActions(eng::Node* node) {
    if (hasNode(node, "ZorPauseSchedulerAndActions")) node->pauseSchedulerAndActions();
}

void ZorTimer::ZorResumeSchedulerAndActions(eng::Node* node) {
    if (hasNode(node, "ZorResumeSchedulerAndActions")) node->resumeSchedulerAndActions();
}

void ZorTimer::ZorScheduleUpdate(eng::Node* node) {
    if (hasNode(node, "ZorScheduleUpdate")) node->scheduleUpdate();
}

void ZorTimer::ZorUnscheduleUpdate(eng::Node* node) {
    if (hasNode(node, "ZorUnscheduleUpdate")) node->unscheduleUpdate();
}

// Runs update at once on the caller's stack with the caller's dt, so no ZorScheduleUpdate is
// needed first.
void ZorTimer::ZorUpdate(eng::Node* node, float dt) {
    if (hasNode(node, "ZorUpdate")) node->update(dt);
}
