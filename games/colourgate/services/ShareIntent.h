#pragma once
// A share as the phone's send action takes it: the action, the type of what is sent, a subject, a
// text and, for a picture, the stream address of its file.
#include <optional>
#include <string>

namespace Lumora::Modules::Orbshift {

struct ShareIntent {
    std::string action = "ACTION_SEND";
    std::string type;
    std::string subject;
    std::string text;
    std::optional<std::string> stream;
};

// Where shares go. The desktop build logs them; tests record them.
class IShareService {
  public:
    virtual ~IShareService() = default;
    virtual void share(const ShareIntent& intent) = 0;
};

}  // namespace Lumora::Modules::Orbshift
