/*
 * Runs the stage log client against a LoopbackServer and checks the posts that arrive. A test
 * points the client at the server, counts something with Stage, lets SendServer, a window event or
 * a restart start the upload, waits until Http is idle and then reads Posts. Counters leave the
 * client when they are sent, so a round that expects another post has to count again first.
 */
#include <cstdio>
#include <thread>

#include <SDL_events.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "services/LoopbackServer.h"
#include "services/ServicesTest.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "services/stagelog/qxStageLogMng.h"

using namespace BrisvaneDefineKey;
using Manner = LoopbackServer::Manner;

namespace {

class StageLogTest : public ServicesTest {
protected:
    static qxStageLogMng& Client() { return qxStageLogMng::inst(); }

    // The server runs on the wall clock, so these frames take some of it.
    void RunUntilReally(const std::function<bool()>& condition) {
        // The sleep sits inside the condition so that real time passes each time RunUntil asks;
        // otherwise the frames could run out before the server has answered.
        const auto pauseAndAsk = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        };
        ASSERT_TRUE(RunUntil(pauseAndAsk, 300));
    }
    void FinishUploads() {
        RunUntilReally([] { return !Http::IsBusy(); });
    }
};

TEST_F(StageLogTest, TheServerReceivesTheCountersExactlyOnce) {
    LoopbackServer server;
    // The blanks and the newline around the address must be trimmed, or the target below could not
    // be /logs/stagelog.
    Client().SetServer("  " + server.Url() + "/logs \n");
    for (const Code code : {STAGE_START, STAGE_START_FIRST, ITEM_ADD_BALL, STAGE_FAIL}) Client().Stage(12, code, 1);
    Client().Stage(4, AD_ROULETTE, 1);
    // The second ball on stage 12 makes the count two, sent as ig5:2; a count of one is sent
    // without a number.
    Client().Stage(12, ITEM_ADD_BALL, 1);
    Client().SendServer();
    Client().SendServer();
    FinishUploads();

    ASSERT_EQ(server.Posts().size(), 1u);
    const LoopbackServer::Post post = server.Posts()[0];
    EXPECT_EQ(post.target, "/logs/stagelog?t=1");
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
    // "default~12=start;start_uq;ig5:2;fail;\ndefault~4=lb18;\n"
    EXPECT_EQ(post.body,
              "appid=carom-caper&ver=210811"
              "&stagelog=ZGVmYXVsdH4xMj1zdGFydDtzdGFydF91cTtpZzU6MjtmYWlsOwpkZWZhdWx0fjQ9bGIxODsK"
              "&dailylog=&sdate=2026-03-01");
}

TEST_F(StageLogTest, TheRulesCountFailuresClearsAndFirstClears) {
    LoopbackServer server;
    Client().SetServer(server.Url());
    // Two wins of the same level give succ:2 but a single succ_uq. The text is 31 bytes, one more
    // than a multiple of three, so its Base64 ends in two equal signs, escaped as %3D%3D.
    WinLevel(1);
    WinLevel(1);
    Controller::Level::FailLevel();
    Client().SendServer();
    FinishUploads();

    ASSERT_EQ(server.Posts().size(), 1u);
    // "default~1=succ_uq;succ:2;fail;\n"
    EXPECT_THAT(server.Posts()[0].body, HasSubstr("&stagelog=ZGVmYXVsdH4xPXN1Y2NfdXE7c3VjYzoyO2ZhaWw7Cg%3D%3D&"));
}

TEST_F(StageLogTest, Base64PadsAndTakesAnyByte) {
    // One byte over a multiple of three gives two equal signs, two bytes over give one, none over
    // gives none. The last case reaches the digits + and / with bytes that are negative where char
    // is signed.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"한", "7ZWc"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [text, encoded] : cases) EXPECT_EQ(qxStageLogMng::base64Encode(text), encoded);
}

TEST_F(StageLogTest, UploadsOnLeavingOnLosingFocusAndAtTheEnd) {
    LoopbackServer server;
    Prefs::SetString("StageLogVer", "7 & up");
    Client().SetServer(server.Url());
    const Action triggers[] = {[] { Application::SetMinimised(true); }, [] { Application::SetFocused(false); },
                               [this] { RestartEngine(); }};
    size_t uploads = 0;
    for (const Action& trigger : triggers) {
        Client().Stage(1, STAGE_START, 1);
        trigger();
        FinishUploads();
        ASSERT_EQ(server.Posts().size(), ++uploads);
        // The version from Prefs is escaped, so its ampersand cannot start a new form field.
        EXPECT_THAT(server.Posts().back().body, HasSubstr("&ver=7%20%26%20up&"));
    }
}

TEST_F(StageLogTest, AMinimisedWindowFinishesTheUploadWithoutRunningAFrame) {
    LoopbackServer server;
    const std::unique_ptr<Window> window = Window::OpenOffscreen({90, 160});
    Client().SetServer(server.Url());
    Client().Stage(1, STAGE_START, 1);
    Application::SetMinimised(true);
    const auto framesBefore = Time::FrameCount();

    // Declared after the server, the thread is joined before the server goes away. It waits at
    // most 3000 times 10 ms, about 30 seconds, and then quits the window's loop, so a missing
    // upload fails the test and does not hang it.
    const std::jthread closer([&server] {
        for (int tries = 0; tries < 3000 && server.Posts().empty(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    window->Run(*m_engine);
    EXPECT_EQ(server.Posts().size(), 1u);
    EXPECT_EQ(Time::FrameCount(), framesBefore);
}

TEST_F(StageLogTest, AScriptedPlayUploadsToTheServerOnItsCommandLine) {
    LoopbackServer server;
    const std::string command =
        "'" CAROM_PLAYTEST "' --resources '" CAROM_PLAYS "/tiny' --stagelog " + server.Url() + " -";
    // The script goes to the program's standard input. pclose waits for the program to end, so its
    // upload is over by the time Posts is read.
    FILE* script = popen(command.c_str(), "w");
    ASSERT_TRUE(script);
    std::fputs(R"(pref localUserData {"isFirstPlay":false,"lastLoginDate":"2026-03-01T00:00:00"}
        until scene SceneLobby
        stage 1
        bot
        expect stagelog none)",
               script);
    ASSERT_EQ(pclose(script), 0);

    ASSERT_EQ(server.Posts().size(), 1u);
    EXPECT_EQ(server.Posts()[0].target, "/stagelog?t=1");
    // "default~1=start;start_uq;succ_uq;succ;\n"
    EXPECT_EQ(server.Posts()[0].body,
              "appid=carom-caper&ver=210811&stagelog=ZGVmYXVsdH4xPXN0YXJ0O3N0YXJ0X3VxO3N1Y2NfdXE7c3VjYzsK"
              "&dailylog=&sdate=2026-03-01");
}

TEST_F(StageLogTest, FramesGoOnWhileTheServerStallsAndTheUploadTimesOut) {
    LoopbackServer server(Manner::Stalls);
    Client().SetServer(server.Url());
    // The short limit lets the upload end by itself. SetQuit starts it and calls back once it is
    // over, even when it has failed.
    Client().ServerTimeOut = 3;
    Client().Stage(1, STAGE_START, 1);
    int endings = 0;
    Client().SetQuit([&] { ++endings; });

    RunUntilReally([&] { return !server.Posts().empty(); });
    RunFrames(10);
    EXPECT_EQ(endings, 0);

    FinishUploads();
    Client().SendServer();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(Http::IsBusy()) << "Lost counters are not sent again";
}

TEST_F(StageLogTest, QuittingGivesUpOnAServerThatStalls) {
    LoopbackServer server(Manner::Stalls);
    Client().SetServer(server.Url());
    // An hour is far longer than the test may take, so the restart has to drop the request and not
    // wait for the limit.
    Client().ServerTimeOut = 3600;
    Client().Stage(1, STAGE_START, 1);
    RestartEngine();
    EXPECT_EQ(server.Posts().size(), 1u);
    EXPECT_FALSE(Http::IsBusy());
}

TEST_F(StageLogTest, OnlyATrustedServerThatSucceedsGivesAnAnswer) {
    const LoopbackServer sound, failing(Manner::Fails), untrusted(Manner::Untrusted);
    // The fourth server is a temporary that is gone before the loop starts, so nothing listens at
    // its address. The last address names a local file, which must not be taken for an answer.
    const std::pair<std::string, std::string> cases[] = {{sound.Url(), "thanks"},
                                                         {failing.Url(), "nothing"},
                                                         {untrusted.Url(), "nothing"},
                                                         {LoopbackServer().Url(), "nothing"},
                                                         {"file://" + m_profile.Path() + "/carom.log", "nothing"}};
    for (const auto& [url, expected] : cases) {
        // It starts empty, so a callback that never comes matches neither expected text.
        std::string answer;
        Client().PostHTTP(url, {{"a", "b"}}, [&](const auto& body) { answer = body.value_or("nothing"); });
        FinishUploads();
        EXPECT_EQ(answer, expected) << url;
    }
    EXPECT_THAT(untrusted.Posts(), IsEmpty());
    EXPECT_THAT(ReadProfileFile("carom.log"), HasSubstr("certificate"));
}

TEST_F(StageLogTest, AsShippedItSendsNothing) {
    Client().Stage(1, STAGE_START, 1);
    bool hasEnded = false;
    Client().SetQuit([&] { hasEnded = true; });
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_TRUE(hasEnded);
    EXPECT_FALSE(Client().IsLog());
}

TEST_F(StageLogTest, TheRemoteSwitchMovesOrStopsTheLog) {
    const struct {
        const char* url;
        const char* version;
        bool staysOn;
    } cases[] = {{"http://a.b", "210811", true},
                 {"http://ab", "1", false},
                 {"http://a.b", "210812", false},
                 {"http://a.b", "2x", false}};
    for (const auto& [url, version, staysOn] : cases) {
        // The row before may have turned the log off, so address and switch are put back first.
        // Rows one and three differ only in the version: 210811 keeps the log on, 210812 stops it
        // and clears the address.
        Client().SetServer("");
        Client().SetEnable(true);
        Client().Set(url, version);
        Client().Stage(1, STAGE_START, 1);
        EXPECT_EQ(Client().IsLog(), staysOn) << url << ' ' << version;
        EXPECT_EQ(Client().ServerUrl, staysOn ? "http://a.b/" : "");
    }
}

TEST_F(StageLogTest, TheFirstClientStaysAndTestModeKeepsItsAddress) {
    WriteResource("Placed.json", R"({"qxStageLogMng": {"IsTestMode": true, "ServerUrl": "http://test"}})");
    const Ref<qxStageLogMng> first = Instantiate<qxStageLogMng>("Placed");
    EXPECT_TRUE(LoggedError("발급받은 아이디로"));
    Scenes::Load("qxStageLogMng");
    RunFrames();
    EXPECT_THAT(Node::Root().GetAll<qxStageLogMng>(), ElementsAre(first.Get()));

    // In test mode neither call replaces the address from the resource, which has only gained a
    // closing slash.
    Client().SetServer("http://elsewhere");
    Client().Set("", "");
    EXPECT_EQ(first->ServerUrl, "http://test/");
    EXPECT_TRUE(first->IsEnable);
}

}  // namespace
