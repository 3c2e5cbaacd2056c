/*
 * Loads the build's details from a JSON resource into a plain struct.
 */
#include "shell/BuildInfo.h"

#include <boost/describe/class.hpp>

#include "util/JsonHelper.h"

// A member has to be listed here to be visible through Boost.Describe.
BOOST_DESCRIBE_STRUCT(BuildInfo, (), (versionCode, isRelease, buildTime))

BuildInfo BuildInfo::Load() {
    return Util::JsonHelper::LoadResource<BuildInfo>("BuildInfo").value_or(BuildInfo());
}
