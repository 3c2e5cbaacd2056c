#pragma once

#include <map>
#include <string>
#include <variant>

/// The SQLite file behind the preference store. It is open only while it is read or written.
class PrefsFile {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit PrefsFile(std::string path) : m_path(std::move(path)) {}

    /// Everything in the file; nothing when it is absent. A damaged file is logged and set aside.
    Values Read();
    /// Adds or replaces these values in one transaction. A failure is logged and leaves the file as it was.
    bool Write(const Values& values) const;

private:
    std::string m_path;
    /// The file may hold progress that could not be read, which a fresh start must not overwrite.
    bool m_isUnread = false;
};
