/*
 * Gathers counters for each level in memory and posts them as a form when the game pauses, loses
 * focus or asks to quit, and when the live client is destroyed. SendServer empties the counters as
 * it sends them. The answer comes back through OnRecvResult to OnQuit, which runs the action left
 * by SetQuit. One instance at a time is live, and g_live points to it.
 */
#include "services/stagelog/qxStageLogMng.h"

#include <charconv>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(qxStageLogMng, AppID, Ver, IsEnable, IsTestMode, ServerUrl, ServerTimeOut);

namespace {

constexpr size_t kShortestUrl = 10;

qxStageLogMng* g_live = nullptr;

// Text of nothing but blanks gives an empty view: the first search finds nothing and is cut to the
// size, and the second returns npos, which wraps to 0 when 1 is added.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The whole trimmed text must be one decimal number that fits an int. " 210811 " gives 210811,
// while "1.0", "+5" and empty text give nothing.
std::optional<int> ParseNumber(std::string_view text) {
    text = Trim(text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Both parameters are taken by value so that the coroutine keeps its own copies while it is
// suspended.
Routine AwaitAnswer(std::shared_ptr<const Http::Answer> answer, qxStageLogMng::Receiver onRecv) {
    while (!answer->isDone) co_await NextFrame();
    Call(onRecv, answer->body);
}

}  // namespace

qxStageLogMng& qxStageLogMng::inst() {
    // Without a template a bare node takes its place. Either way, OnCreate must have set g_live
    // before the next line uses it.
    if (!g_live && !Instantiate<qxStageLogMng>()) Node::Create(std::string(kClassName)).Add<qxStageLogMng>();
    return *g_live;
}

void qxStageLogMng::OnCreate() {
    // A second instance removes itself and leaves the first one live.
    if (g_live) return GetNode().Destroy();

    // A stored version takes precedence over the configured one, and is the version that Set
    // compares.
    Ver = Prefs::GetString("StageLogVer", Ver);
    GetNode().KeepAcrossScenes();
    g_live = this;
    // Passes the configured address through SetServer to trim it and add the closing "/" that
    // SendServer relies on.
    SetServer(ServerUrl);
    SetCategory("default");
    if (AppID == kPlaceholderAppID) Log::Error("발급받은 아이디로 변경해 주세요.");

    ListenAlways(Application::m_eventPause, &qxStageLogMng::SendServer);
    ListenAlways(Application::m_eventChangeFocus, [this](bool hasFocus) {
        if (!hasFocus) SendServer();
    });
}

void qxStageLogMng::OnDestroy() {
    // A duplicate removed by OnCreate ends here too, and must neither send nor clear the pointer
    // to the live client.
    if (g_live != this) return;
    SendServer();
    g_live = nullptr;
}

void qxStageLogMng::Stage(int nStage, std::string_view sCode, int nCnt) {
    // m_sKey already ends in "~", so level 12 in the category "default" is counted under
    // "default~12", the same form as in the overload below.
    if (IsEnable) m_stageLog.Add(m_sKey + std::to_string(nStage), sCode, nCnt);
}

void qxStageLogMng::Stage(std::string_view sCategory, int nStage, std::string_view sCode, int nCnt) {
    if (IsEnable) m_stageLog.Add(fmt::format("{}~{}", sCategory, nStage), sCode, nCnt);
}

bool qxStageLogMng::IsLog() const {
    return IsEnable && (m_stageLog.IsLog() || m_dailyLog.IsLog());
}

void qxStageLogMng::SendServer() {
    // With nothing to send, or with logging off, the upload counts as ended and a waiting quit
    // action runs at once.
    if (!IsLog()) return OnQuit();

    const Http::Form form = {{"appid", AppID},
                             {"ver", Ver},
                             {"stagelog", base64Encode(m_stageLog.ToData())},
                             {"dailylog", base64Encode(m_dailyLog.ToData())},
                             {"sdate", Calendar::Now().Format("%Y-%m-%d")}};
    // The form already holds the encoded counters. Emptying them now leaves what is counted during
    // the request to the next upload, and keeps them from growing when there is no server.
    m_stageLog.Clear();
    m_dailyLog.Clear();
    if (ServerUrl.empty()) return OnQuit();
    PostHTTP(ServerUrl + "stagelog?t=1", form, Callback(&qxStageLogMng::OnRecvResult));
}

void qxStageLogMng::SetQuit(Action actQuit) {
    // Stored before sending, because SendServer may reach OnQuit before it returns.
    m_actQuit = std::move(actQuit);
    SendServer();
}

void qxStageLogMng::SetServer(std::string_view sServer) {
    // A new string is made before the assignment, because sServer may be a view of ServerUrl
    // itself, as it is in OnCreate. Test mode ignores the argument and tidies the present address.
    ServerUrl = std::string(Trim(IsTestMode ? ServerUrl : sServer));
    if (!ServerUrl.empty() && !ServerUrl.ends_with('/')) ServerUrl += '/';
}

void qxStageLogMng::SetCategory(std::string_view sCategory) {
    m_sCategory = sCategory;
    m_sKey = m_sCategory + '~';
}

void qxStageLogMng::Set(std::string_view sUrl, std::string_view sVer) {
    // Once logging is off this returns at once, so a later call cannot turn it on again; SetEnable
    // can.
    if (!IsEnable || IsTestMode) return;
    const std::optional<int> own = ParseNumber(Ver);
    const std::optional<int> least = ParseNumber(sVer);
    // Both versions must be readable numbers. With Ver "210811", an sVer of "210811" keeps logging
    // on and "210900" stops it, as does an address shorter than kShortestUrl.
    IsEnable = sUrl.size() >= kShortestUrl && own && least && *own >= *least;
    if (IsEnable) SetServer(sUrl);
}

void qxStageLogMng::PostHTTP(const std::string& url, const Http::Form& dicPost, Receiver onRecv) {
    Start(postHTTP(url, dicPost, std::move(onRecv)));
}

// The request leaves before the routine starts, because a client that is being destroyed starts none.
Routine qxStageLogMng::postHTTP(const std::string& url, const Http::Form& dicPost, Receiver onRecv) const {
    return AwaitAnswer(Http::PostForm(url, dicPost, ServerTimeOut), std::move(onRecv));
}

void qxStageLogMng::OnRecvResult(const std::optional<std::string>&) {
    OnQuit();
}

void qxStageLogMng::OnQuit() {
    // The action is taken out before it runs, so it runs once at most and may itself set another.
    Call(std::exchange(m_actQuit, nullptr));
}

// Turns every three bytes into four characters of six bits. "Hi" fills 24 bits as 48 69 00 in
// hexadecimal, whose groups 18, 6 and 36 give "SGk", and "=" fills the fourth place.
std::string qxStageLogMng::base64Encode(std::string_view str) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t start = 0; start < str.size(); start += 3) {
        const std::string_view bytes = str.substr(start, 3);
        uint32_t bits = 0;
        // The cast keeps a byte above 127 from being widened as a negative number, which would
        // overwrite the bits before it. Missing bytes count as 0.
        for (size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
        // n bytes yield n + 1 characters, and the rest is padding: one byte gives two characters
        // and "==".
        for (size_t i = 0; i < 4; ++i) text += i <= bytes.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}
