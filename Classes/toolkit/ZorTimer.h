// Timers of a node. The callback is a member of that node taking the seconds
// since its previous call (use schedule_selector). Interval, repeat and delay
// mean what they mean to the engine's scheduler.
#pragma once

#include "eng/Node.h"

class ZorTimer {
public:
    static void ZorSchedule(eng::Node* node, eng::SEL_SCHEDULE callback);  // every frame
    static void ZorSchedule(eng::Node* node, eng::SEL_SCHEDULE callback, float interval);
    static void ZorSchedule(eng::Node* node, eng::SEL_SCHEDULE callback, float interval, unsigned repeat,
                            float delay);
    static void ZorScheduleOnce(eng::Node* node, eng::SEL_SCHEDULE callback, float delay);
    static void ZorUnschedule(eng::Node* node, eng::SEL_SCHEDULE callback);
    static void ZorUnscheduleAllSelectors(eng::Node* node);

    static void ZorPauseSchedulerAndActions(eng::Node* node);
    static void ZorResumeSchedulerAndActions(eng::Node* node);

    static void ZorScheduleUpdate(eng::Node* node);
    static void ZorUnscheduleUpdate(eng::Node* node);
    static void ZorUpdate(eng::Node* node, float dt);  // calls the node's update now
};
