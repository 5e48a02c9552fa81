#pragma once
// Time spent in the platformer's contact rules (overlap queries, carry checks, laser rays), summed
// while measuring is on; off, a rule pays one test of a flag. Nested rules count once.
#include <chrono>

namespace Tandemtrek {

class ContactClock {
  public:
    static void Start();
    static void Stop();
    static double Seconds();

    class Scope {
      public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        bool timing_ = false;
        std::chrono::steady_clock::time_point begin_;
    };
};

}  // namespace Tandemtrek
