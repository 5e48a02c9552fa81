#pragma once
#include <string>
#include <vector>

struct IEnumerableStringExtensions {
    // A new array holding the elements of `arrayInitial`, then those of `arrayToAppend`.
    static std::vector<std::string> Append(const std::vector<std::string>& arrayInitial,
                                           const std::vector<std::string>& arrayToAppend) {
        std::vector<std::string> out;
        out.reserve(arrayInitial.size() + arrayToAppend.size());
        out.insert(out.end(), arrayInitial.begin(), arrayInitial.end());
        out.insert(out.end(), arrayToAppend.begin(), arrayToAppend.end());
        return out;
    }
};
