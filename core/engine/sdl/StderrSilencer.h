// Sends stderr to /dev/null for its lifetime. The system libraries under SDL describe every device
// they probe and fail to find; the one line the game prints afterwards says what matters.
#pragma once

class StderrSilencer {
public:
    StderrSilencer();
    ~StderrSilencer();
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

private:
    int saved_ = -1;
};
