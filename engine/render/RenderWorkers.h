#pragma once
// RenderWorkers: the renderer's own threads. A job split into numbered parts runs its parts on the
// workers and the calling thread, and returns when all are done; what each part writes must not
// overlap another's, so the result does not depend on how many threads there are. Game code never
// runs on these threads.
#include <functional>

namespace engine {

class RenderWorkers {
  public:
    // Threads that share a job, the caller included (1: everything on the caller). At least 1.
    static void SetThreadCount(int threads);
    static int threadCount();
    // The default: the machine's cores, at most 8.
    static int DefaultThreadCount();
    // Runs part(0) ... part(parts - 1) and waits for them.
    static void Run(int parts, const std::function<void(int)>& part);
};

}  // namespace engine
