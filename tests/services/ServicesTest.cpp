/*
 * Reads back what the services wrote to the profile folder. TakeEvents also deletes the journal it
 * has read, so a second call gives only what was logged in between.
 */
#include "services/ServicesTest.h"

#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

std::string ServicesTest::ReadProfileFile(const std::string& file) const {
    return Files::Read(m_profile.Path() + '/' + file).value_or("");
}

Lines ServicesTest::TakeEvents(const std::string& service) const {
    const std::string file = "analytics/" + service + ".jsonl";
    std::istringstream journal(ReadProfileFile(file));
    std::remove((m_profile.Path() + '/' + file).c_str());

    Lines events;
    for (std::string line; std::getline(journal, line);) {
        const Json entry = Json::parse(line);
        // An entry becomes its name followed directly by its compact parameters, as in
        // start{"level":1}.
        events.push_back(entry.at("event"));
        if (entry.contains("parameters")) events.back() += entry["parameters"].dump();
    }
    return events;
}
