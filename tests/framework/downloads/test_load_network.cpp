// The downloader against a local HTTP server: bodies, failures that must not pass as answers, size
// and address limits, sounds decoded from the bytes, and several requests at once.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "framework/KVXLoadNetwork.h"
#include "tests/support/TestApp.h"

using engine::AudioType;

namespace {

// A mono 16-bit WAV of `samples`.
std::string Wav(const std::vector<std::int16_t>& samples, int rate) {
    // WAV numbers are little-endian, so the low byte goes first whatever the byte order of the
    // host: 44 becomes 2C 00 00 00.
    auto u32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& out, std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    std::string out = "RIFF";
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own 8-byte header. The remaining 36 bytes are "WAVE" (4), the
    // fmt chunk (8 + 16) and the data chunk's header (8), so four samples give 36 + 8 = 44.
    u32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    // The fmt chunk is 16 bytes long: PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame and bits per sample. With 16-bit mono a frame takes 2 bytes, so the byte
    // rate is rate * 2.
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, static_cast<std::uint32_t>(rate));
    u32(out, static_cast<std::uint32_t>(rate * 2));
    u16(out, 2);
    u16(out, 16);
    out += "data";
    u32(out, dataBytes);
    // The cast to unsigned keeps the two's complement bits, so shifting a negative sample gives
    // its plain high byte.
    for (const std::int16_t s : samples) u16(out, static_cast<std::uint16_t>(s));
    return out;
}

// An HTTP server on the loopback address that runs on its own thread for the life of one test. The
// handlers are registered before that thread starts, and the constructor returns once the server
// is running, so a test can send a request straight away.
class LocalServer {
  public:
    LocalServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<html>not here</html>", "text/html");
        });
        // One byte over the limit. Together with /exact it pins the limit to the byte.
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(engine::Http::kMaxBodyBytes + 1, 'x'), "application/octet-stream");
        });
        server_.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(engine::Http::kMaxBodyBytes, 'y'), "application/octet-stream");
        });
        server_.Get("/tone.wav", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Wav({0, 16384, -16384, 32767}, 22050), "audio/wav");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Starts as an allowed http address and leads to a file address, so a check of the first
        // address alone would let it through.
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // Echoes the number from the path, which makes each response traceable to its own request.
        server_.Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("body " + req.matches[1].str(), "text/plain");
        });
        // Binding happens here and not on the thread, so that port_ is known before Url() can be
        // called. The system picks a free port, which keeps parallel test runs apart.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // stop() makes listen_after_bind() return, which lets the join finish. The join is
        // required: destroying a std::thread that is still joinable ends the program.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A port nothing listens on: one the system handed out and that was closed again.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port. getsockname then writes the chosen one into this
    // same structure, which is why the port can still be read after the socket is closed.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is held in network byte order and has to be converted before it goes into a URL.
    return ntohs(address.sin_port);
}

// What one text callback delivered and in which frame. The optionals keep a missing body apart
// from a body without characters.
struct TextAnswer {
    bool called = false;
    int frame = 0;
    std::optional<std::string> text;
    std::optional<std::string> error;
};

class DownloadTest : public ::testing::Test {
  protected:
    // Steps frames in real time until `done` holds (or ten seconds pass).
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the clock and before any frame, so one that already holds
        // returns true without stepping the engine.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Frames(1);
            // The pause gives the server thread time to work; the deadline is in real time, since
            // the network does not follow the engine's clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Starts one download and steps frames until its callback has run. The frame number taken
    // beforehand shows that the answer came in a later frame, not just later in the same one. The
    // checks are EXPECT and not ASSERT because a fatal assertion cannot be used in a function that
    // returns a value.
    TextAnswer Text(const std::string& url) {
        TextAnswer answer;
        const int started = engine::Time::frameCount();
        KVXLoadNetwork::Instance()->StartDownloadText(
            url, [&answer](std::optional<std::string> text, std::optional<std::string> error) {
                answer.called = true;
                answer.frame = engine::Time::frameCount();
                answer.text = std::move(text);
                answer.error = std::move(error);
            });
        EXPECT_FALSE(answer.called) << "never answered inside the call";
        EXPECT_TRUE(Until([&answer] { return answer.called; })) << url;
        EXPECT_GT(answer.frame, started);
        return answer;
    }

    // The server goes last, after the engine's reset has closed the client's open connections.
    LocalServer server;
    testing_support::BareEngine engine;
    engine::LogCapture log;
};

TEST_F(DownloadTest, ABodyComesBackAndOnlyTheAddressIsLogged) {
    const TextAnswer answer = Text(server.Url("/hello"));
    EXPECT_EQ(answer.text, std::optional<std::string>("hello world"));
    EXPECT_FALSE(answer.error.has_value());
    EXPECT_TRUE(log.Contains("Downloading: " + server.Url("/hello")));
    // The body must not reach the log in any line, so every captured line is searched, not only
    // the download message.
    for (const auto& line : log.texts()) EXPECT_EQ(line.find("hello world"), std::string::npos) << line;
    EXPECT_EQ(Text(server.Url("/moved")).text, std::optional<std::string>("hello world"))
        << "redirects followed";
    EXPECT_EQ(engine::Http::pending(), 0) << "every request released";
}

TEST_F(DownloadTest, FailuresAnswerWithAnErrorAndNoBody) {
    struct Case {
        std::string url;
        std::string error;  // a part of the error text; empty when any text will do
    };
    const Case cases[] = {
        {server.Url("/missing"), "HTTP 404"},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", ""},
        {"file:///etc/hostname", "http and https"},
        {"ftp://127.0.0.1/x", "http and https"},
        {server.Url("/to-file"), ""},
        {server.Url("/big"), "16 MiB"},
    };
    // The cases cover an HTTP error status, a refused connection, schemes other than http and
    // https, a redirect to such a scheme and a body over the limit. The 404 comes with an HTML
    // page, which must not be passed on as text.
    for (const Case& c : cases) {
        const TextAnswer answer = Text(c.url);
        EXPECT_FALSE(answer.text.has_value()) << c.url;
        ASSERT_TRUE(answer.error.has_value()) << c.url;
        EXPECT_FALSE(answer.error->empty()) << c.url;
        EXPECT_NE(answer.error->find(c.error), std::string::npos) << c.url << ": " << *answer.error;
    }
    // The limit is inclusive: kMaxBodyBytes bytes are accepted, while /big with one more fails
    // above.
    const TextAnswer exact = Text(server.Url("/exact"));
    ASSERT_TRUE(exact.text.has_value()) << "a body of exactly the limit is taken";
    EXPECT_EQ(exact.text->size(), engine::Http::kMaxBodyBytes);
    EXPECT_EQ(engine::Http::pending(), 0);
}

// The index is captured by value, so each callback fills its own slot and the responses may arrive
// in any order. A mixed-up request would put the wrong number into a slot.
TEST_F(DownloadTest, ThreeDownloadsAtOnceEachGetTheirOwnBody) {
    std::vector<std::optional<std::string>> bodies(3);
    int answers = 0;
    for (int i = 0; i < 3; ++i)
        KVXLoadNetwork::Instance()->StartDownloadText(
            server.Url("/n/" + std::to_string(i)),
            [&bodies, &answers, i](std::optional<std::string> text, std::optional<std::string>) {
                bodies[static_cast<std::size_t>(i)] = std::move(text);
                ++answers;
            });
    ASSERT_TRUE(Until([&answers] { return answers == 3; }));
    EXPECT_EQ(bodies, (std::vector<std::optional<std::string>>{"body 0", "body 1", "body 2"}));
    EXPECT_EQ(engine::SceneObject::Find("KVXLoadNetwork")->GetComponent<KVXLoadNetwork>(),
              KVXLoadNetwork::Instance())
        << "one downloader, on its own object";
}

TEST_F(DownloadTest, ASoundIsDecodedFromTheBytesAndABodyThatIsNoSoundFails) {
    std::shared_ptr<engine::AudioClip> clip;
    std::optional<std::string> error;
    bool called = false;
    // Shared by all the downloads of this test. It overwrites both results on each call, so a
    // failed download has to pass a null clip to replace the one decoded first.
    auto keep = [&](std::shared_ptr<engine::AudioClip> c, std::optional<std::string> e) {
        called = true;
        clip = std::move(c);
        error = std::move(e);
    };
    KVXLoadNetwork::Instance()->StartDownloadAudioClip(server.Url("/tone.wav"), AudioType::WAV, keep);
    ASSERT_TRUE(Until([&called] { return called; }));
    ASSERT_NE(clip, nullptr) << error.value_or("");
    EXPECT_EQ(clip->frequency(), 22050);
    ASSERT_EQ(clip->samples(), 4);
    // 16-bit samples are scaled by 32768: 16384 / 32768 = 0.5, and -16384 gives -0.5.
    EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->data()[2], -0.5f);

    for (const auto& [path, type] :
         {std::pair{"/hello", AudioType::WAV}, std::pair{"/hello", AudioType::OGGVORBIS},
          std::pair{"/missing", AudioType::WAV}}) {
        // Without this reset Until would return at once on the previous answer, and the checks
        // would read old results.
        called = false;
        KVXLoadNetwork::Instance()->StartDownloadAudioClip(server.Url(path), type, keep);
        ASSERT_TRUE(Until([&called] { return called; }));
        EXPECT_EQ(clip, nullptr) << path;
        EXPECT_TRUE(error.has_value()) << path;
    }
}

TEST_F(DownloadTest, ADestroyedDownloaderDropsItsRequestsAndAnswersNothing) {
    bool called = false;
    KVXLoadNetwork::Instance()->StartDownloadText(
        server.Url("/hello"),
        [&called](std::optional<std::string>, std::optional<std::string>) { called = true; });
    // The request counts as pending as soon as it is started, before any frame has run.
    EXPECT_EQ(engine::Http::pending(), 1);
    engine::Destroy(KVXLoadNetwork::Instance()->sceneObject());
    engine.Frames(2);
    EXPECT_EQ(engine::Http::pending(), 0);
    // The request is already released; these extra frames give a late answer the chance to arrive,
    // so that called staying false means something.
    for (int i = 0; i < 20; ++i) engine.Frames(1);
    EXPECT_FALSE(called);
}

}  // namespace
