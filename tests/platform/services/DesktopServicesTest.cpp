/*
 * Tests file loading over real loopback connections, and the device language through an SDL hint.
 * A fixture starts a load and steps the runtime's frames until the callback has put an answer in a
 * list, while a server answers from a thread or a child process of its own. An empty optional
 * stands for a load that failed, which differs from an empty file. Each server takes one
 * connection, so each load that should reach one needs a fresh server.
 */
#include <cstdio>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/services/CurlFiles.h"
#include "platform/services/DesktopServices.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Content = std::optional<std::string>;

/// Takes one request on loopback and sends `response`. Without one it says nothing until the client has gone.
class LoopbackServer {
public:
    explicit LoopbackServer(const Content& response) {
        // The port is left at zero, which has the system pick a free one; getsockname then writes
        // the chosen port back into the address for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(door, generic, size) != 0 || listen(door, 1) != 0 || getsockname(door, generic, &size) != 0)
            throw std::runtime_error("Cannot listen on loopback");

        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/AdIDs/AdIDs.xml";
        // The response is captured by copy, since the parameter is a reference to something that
        // may be gone while the thread still runs. The socket listens already, so a client may
        // connect before the thread reaches accept.
        worker = std::thread([this, response] { serve(response); });
    }

    ~LoopbackServer() {
        // Wakes a thread that still waits in accept, as when no client ever came; without it the
        // join would not return. The socket is closed only after the join, so its number cannot be
        // reused under the thread.
        shutdown(door, SHUT_RDWR);
        worker.join();
        close(door);
    }

    /// Waits for it.
    [[nodiscard]] std::string request() { return received.get_future().get(); }

    std::string url;

private:
    void serve(const Content& response) {
        const int client = accept(door, nullptr, nullptr);
        if (client < 0) return;

        char text[4096] = {};
        recv(client, text, sizeof text - 1, 0);
        // Handed over before anything is sent, so a test can wait for the request even from a
        // server that stays silent.
        received.set_value(text);
        // A client may hang up before it has read the response; MSG_NOSIGNAL turns that into an
        // error instead of a signal that ends the test program. With no response, the second recv
        // blocks until the client closes.
        if (response)
            send(client, response->data(), response->size(), MSG_NOSIGNAL);
        else
            recv(client, text, sizeof text, 0);
        close(client);
    }

    int door = socket(AF_INET, SOCK_STREAM, 0);
    // A promise gives out its future once, so request() may be called once for each server.
    std::promise<std::string> received;
    std::thread worker;
};

/// An HTTPS server on loopback, with a certificate that no authority has signed, for one connection. It uses the
/// openssl program.
class UntrustedServer {
public:
    UntrustedServer() {
        const std::filesystem::path& folder = scratch.path();
        const std::string keys =
            " -keyout " + (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string();
        // The certificate names the very address that is used, so a mismatch of names cannot be
        // why a client refuses it. The key has no passphrase, or the server would stop to ask for
        // one.
        if (std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj "
                         "/CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null" +
                         keys)
                            .c_str()) != 0)
            throw std::runtime_error("Cannot make a certificate");

        const std::string port = std::to_string(freePort());
        url = "https://127.0.0.1:" + port + "/AdIDs/AdIDs.xml";
        // The time limit ends a server that nobody connects to, so that pclose does not wait for
        // it for ever. Errors join the normal output, since the report has to hold both.
        output = popen(("exec timeout 30 openssl s_server -www -naccept 1 -accept 127.0.0.1:" + port + " -cert " +
                        (folder / "cert.pem").string() + " -key " + (folder / "key.pem").string() + " 2>&1")
                           .c_str(),
                       "r");
        while (report.find("ACCEPT") == std::string::npos)
            if (!readLine()) throw std::runtime_error("Cannot serve HTTPS on loopback: " + report);
    }

    ~UntrustedServer() {
        if (output) pclose(output);
    }

    /// All that it said, once it has served its one connection.
    [[nodiscard]] std::string finalReport() {
        // The pipe ends when the server exits, which it does after its one connection; with no
        // connection this waits for the time limit.
        while (readLine()) {
        }
        return report;
    }

    std::string url;

private:
    static int freePort() {
        const int door = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        const bool named = door >= 0 && bind(door, generic, size) == 0 && getsockname(door, generic, &size) == 0;
        if (door >= 0) close(door);
        if (!named) throw std::runtime_error("No free port on the loopback address");
        return ntohs(address.sin_port);
    }

    bool readLine() {
        char line[512];
        // A line longer than the buffer comes in pieces, which the report joins again.
        if (!output || !std::fgets(line, sizeof line, output)) return false;
        report += line;
        return true;
    }

    TemporaryFolder scratch{"vellora-tls"};
    FILE* output = nullptr;
    std::string report;
};

class CurlFilesTest : public RuntimeTest {
protected:
    // Keeps a proxy set in the environment from taking the requests meant for loopback.
    CurlFilesTest() { SDL_setenv("no_proxy", "127.0.0.1", 1); }

    engine::Connection start(const std::string& url, DownloadLimits limits) {
        answers.clear();
        // The loader is a temporary that is gone when this returns, so a load has to go on without
        // it.
        return CurlFiles(runtime.timers, limits).load(url, [this](const Content& file) { answers.push_back(file); });
    }

    Content fetch(const std::string& url, DownloadLimits limits = {.bytes = 6}) {
        const auto load = start(url, limits);
        // Frames alone would race ahead of the server, so each one waits a real millisecond. The
        // three extra frames afterwards give a wrong second answer the chance to show.
        for (; answers.empty(); step(1)) std::this_thread::sleep_for(1ms);
        step(3);
        EXPECT_EQ(answers.size(), 1);
        return answers.front();
    }

    std::vector<Content> answers;
};

TEST_F(CurlFilesTest, OnlyAWholeFileWithinTheLimitCounts) {
    // With the limit of 6 bytes, the 6 of <ids/> just fit and the 7 of <ids /> do not. An empty
    // body is still a whole file; 3 bytes where 6 were promised are not, nor is the body of an
    // error page.
    const struct {
        const char* response;
        Content expected;
    } cases[] = {{"HTTP/1.0 200 OK\r\n\r\n<ids/>", "<ids/>"},
                 {"HTTP/1.0 200 OK\r\n\r\n", ""},
                 {"HTTP/1.0 200 OK\r\n\r\n<ids />", std::nullopt},
                 {"HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\n<id", std::nullopt},
                 {"HTTP/1.0 404 Not Found\r\n\r\n<no/>", std::nullopt}};
    for (const auto& [response, expected] : cases) {
        LoopbackServer server(response);
        EXPECT_EQ(fetch(server.url), expected) << response;
        EXPECT_THAT(server.request(), testing::StartsWith("GET /AdIDs/AdIDs.xml "));
    }
}

TEST_F(CurlFilesTest, NeitherAnAddressNorARedirectLeadsToLocalFilesOrPlainHttp) {
    const LoopbackServer plain("HTTP/1.0 200 OK\r\n\r\n<ids/>");
    const LoopbackServer redirecting("HTTP/1.0 302 Found\r\nLocation: " + plain.url + "\r\n\r\n");
    EXPECT_EQ(fetch(redirecting.url), std::nullopt);
    // Reading this file would give an empty string, which is told apart from the refusal expected
    // here.
    EXPECT_EQ(fetch("file:///dev/null"), std::nullopt);
}

TEST_F(CurlFilesTest, AServerWhoseCertificateNoAuthoritySignedGetsNoFurtherThanTheHandshake) {
    UntrustedServer server;
    // The wide limit rules out the size of the server's page as the reason for the failure.
    EXPECT_EQ(fetch(server.url, {.bytes = 65'536}), std::nullopt);
    EXPECT_THAT(server.finalReport(), testing::HasSubstr("alert unknown ca"));
}

TEST_F(CurlFilesTest, ASilentServerRunsIntoTheTimeLimit) {
    const LoopbackServer server(std::nullopt);
    EXPECT_EQ(fetch(server.url, {.time = 50}), std::nullopt);
}

TEST_F(CurlFilesTest, FramesGoOnDuringALoadAndACancelledOneNeverAnswers) {
    LoopbackServer server(std::nullopt);
    auto load = start(server.url, {.time = 3'600'000});
    // Waits until the request has arrived, so the frames that follow run during a load that is
    // truly under way.
    EXPECT_FALSE(server.request().empty());
    step(30);
    load.cancel();
    step(30);
    EXPECT_THAT(answers, testing::IsEmpty());
}

using DesktopServices = RuntimeTest;

TEST_F(DesktopServices, TheLanguageKeepsItsRegionOnlyForChinese) {
    const engine::Services services = desktopServices(runtime.timers);
    const struct {
        const char *locales, *language;
    } cases[] = {{"zh_TW,en_US", "zh-TW"}, {"zh", "zh"}, {"de_AT", "de"}};
    for (const auto& [locales, language] : cases) {
        // The services were made once, before the loop, so the language has to follow the hint as
        // it stands at each call.
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, locales);
        EXPECT_EQ(services.device->language(), language);
    }
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

}  // namespace
}  // namespace platform
