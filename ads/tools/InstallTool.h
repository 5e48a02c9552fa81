#pragma once
// The desktop form of the package installer: `orvik-install ARCHIVE [--target DIR] [NAME...]` runs
// the install task headless (one frame between copies) and prints "true" or "false", or the error.
#include <iosfwd>
#include <string>
#include <vector>

namespace Orvik {

class InstallTool {
  public:
    static constexpr int kInstalled = 0;
    static constexpr int kNotInstalled = 1;
    static constexpr int kFailed = 2;

    // `args` without the program name. The answer goes to `out`; log lines, usage and errors to `err`.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static std::string Usage();
};

}  // namespace Orvik
