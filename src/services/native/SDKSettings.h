#pragma once

#include <string>

/// The keys and identifiers of the outside services, from the resource "SDKSettings".
class SDKSettings {
public:
    /// What is missing or faulty keeps its default.
    static SDKSettings Load();

    bool GetIsEnableLog() const { return isEnableLog; }
    const std::string& GetSocialAppID() const { return socialAppID; }
    const std::string& GetAttributionKey() const { return attributionKey; }
    const std::string& GetPushAppID() const { return pushAppID; }
    const std::string& GetAppleAppID() const { return appleAppID; }
    /// Where cloud saves go: a whole path, or one within the profile folder.
    const std::string& GetCloudFolder() const { return cloudFolder; }

private:
    bool isEnableLog = false;
    std::string socialAppID;
    std::string attributionKey;
    std::string pushAppID;
    std::string appleAppID;
    std::string cloudFolder = "cloud";
};
