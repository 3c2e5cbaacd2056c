#pragma once

#include <cstdint>
#include <string>

struct Campaign;
class Workers;

/// Makes those levels from the stock in one folder, and writes their maps into the resources in another. False when
/// one could not be made or written.
bool Generate(const Campaign& campaign, const std::string& stockFolder, const std::string& resourceFolder,
              uint64_t seed, const Workers& workers);
