// orvik-install ARCHIVE [--target DIR] [NAME...]: see Orvik::InstallTool.
#include <iostream>
#include <string>
#include <vector>

#include "ads/tools/InstallTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Orvik::InstallTool::Run(args, std::cout, std::cerr);
}
