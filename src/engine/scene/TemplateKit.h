#pragma once

#include "engine/core/Json.h"

/// The shorthands by which templates build on each other; docs/CONTENT.md describes them.
namespace TemplateKit {

/// The node with every "use", "component", "repeat" and override of a named part worked in. Throws a ContentError.
Json Expand(const Json& node);

/// Keys that begin with a capital letter name component classes, as do those of the few classes that do not.
bool IsComponentKey(std::string_view key);

}  // namespace TemplateKit
