// The ad start-up's shared switches. So far: whether the second analytics service is
// usable (set by its start-up, read by its event sender).
#pragma once

class AdInit {
public:
    static inline bool firebaseIsReady = false;
};
