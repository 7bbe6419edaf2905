/*
 * Points descriptor 2 at /dev/null for the object's lifetime, then puts back the saved copy.
 * stderr is flushed at both ends so buffered text reaches the descriptor it was written for.
 */
#include "core/engine/sdl/StderrSilencer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

StderrSilencer::StderrSilencer()
{
    std::fflush(stderr);
    int null = open("/dev/null", O_WRONLY);
    if (null < 0) {
        return;
    }
    saved_ = dup(STDERR_FILENO);
    if (saved_ >= 0) {
        dup2(null, STDERR_FILENO);
    }
    close(null);
}

StderrSilencer::~StderrSilencer()
{
    if (saved_ >= 0) {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
}
