#pragma once

#include "engine/platform/Http.h"
#include "engine/scene/Component.h"
#include "services/stagelog/qxStageList.h"

/// Counts what players do in each level and posts the counts to the stage-log server, if there is one.
/// Nothing is stored or retried: counts that do not arrive are lost.
class qxStageLogMng : public Component {
    COMPONENT(qxStageLogMng, Component)

public:
    /// Gets the server's answer, or nothing when the request failed.
    using Receiver = std::function<void(const std::optional<std::string>&)>;

    /// The live client; built from its template unless a scene has placed one.
    static qxStageLogMng& inst();

    void Stage(int nStage, std::string_view sCode, int nCnt);
    void Stage(std::string_view sCategory, int nStage, std::string_view sCode, int nCnt);
    bool IsLog() const;
    /// The counters that the next upload will carry.
    const qxStageList& GetStageLog() const { return m_stageLog; }

    /// Uploads the counters and empties them.
    void SendServer();
    /// Uploads, and runs `actQuit` once that has ended either way.
    void SetQuit(Action actQuit);

    void SetServer(std::string_view sServer);
    void SetCategory(std::string_view sCategory);
    const std::string& GetCategory() const { return m_sCategory; }
    void SetEnable(bool bEnable) { IsEnable = bEnable; }
    /// The remote switch: moves to the server `sUrl`, or stops logging if that is no address or `Ver` is below `sVer`.
    void Set(std::string_view sUrl, std::string_view sVer);

    void PostHTTP(const std::string& url, const Http::Form& dicPost, Receiver onRecv);
    static std::string base64Encode(std::string_view str);

    std::string AppID{kPlaceholderAppID};
    std::string Ver = "210811";
    bool IsEnable = true;
    /// Holds on to the configured address.
    bool IsTestMode = false;
    /// Empty, or ending in "/".
    std::string ServerUrl;
    int ServerTimeOut = 15;

private:
    static constexpr std::string_view kPlaceholderAppID = "StageLogID";

    void OnCreate() override;
    void OnDestroy() override;

    Routine postHTTP(const std::string& url, const Http::Form& dicPost, Receiver onRecv) const;
    void OnRecvResult(const std::optional<std::string>& result);
    void OnQuit();

    std::string m_sCategory;
    std::string m_sKey;
    qxStageList m_stageLog;
    qxStageList m_dailyLog;
    Action m_actQuit;
};
