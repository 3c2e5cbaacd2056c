/*
 * Fills the outside services' settings from a JSON resource. The members are handed to the reader
 * on an object that already holds its defaults, and that object is returned however the reading
 * went.
 */
#include "services/native/SDKSettings.h"

#include "engine/core/Resources.h"

SDKSettings SDKSettings::Load() {
    SDKSettings settings;
    Resources::ReadJson("SDKSettings", [&](const Json& json) {
        ReadMember(json, "isEnableLog", settings.isEnableLog);
        ReadMember(json, "socialAppID", settings.socialAppID);
        ReadMember(json, "attributionKey", settings.attributionKey);
        ReadMember(json, "pushAppID", settings.pushAppID);
        ReadMember(json, "appleAppID", settings.appleAppID);
        ReadMember(json, "cloudFolder", settings.cloudFolder);
    });
    return settings;
}
