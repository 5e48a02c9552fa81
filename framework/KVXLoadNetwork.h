#pragma once
// Downloads text and sounds over HTTP for any code that asks. One downloader per app run, made on
// first use on an object of its own kept across scene loads. Each download is a routine of the
// downloader; several may run at once, and the answer always comes on a later frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Engine.h"

class KVXLoadNetwork : public engine::Component {
  public:
    // The body or the error, never both.
    using TextCompletion =
        std::function<void(std::optional<std::string> text, std::optional<std::string> error)>;
    using AudioCompletion =
        std::function<void(std::shared_ptr<engine::AudioClip> clip, std::optional<std::string> error)>;

    static KVXLoadNetwork* Instance();
    static void Init();

    // Logs "Downloading: " + url (never the body) and answers with the body text, or with the error
    // (a refused or failed connection, an address that is not http or https, a status of 400 or more,
    // a body over the size limit).
    engine::RoutineHandle StartDownloadText(const std::string& url, TextCompletion complete);
    // The same, with the body decoded as a sound of `type`; a body that does not decode is an error.
    engine::RoutineHandle StartDownloadAudioClip(const std::string& url, engine::AudioType type,
                                                 AudioCompletion complete);

    std::string TypeName() const override { return "KVXLoadNetwork"; }

  private:
    static inline engine::Ref<KVXLoadNetwork> instance;
};
