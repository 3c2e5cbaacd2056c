#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/nrbf/Decoder.h"
#include "util/nrbf/Encoder.h"

/// Described records to and from the bytes of an MS-NRBF stream.
namespace Util::Serialization {

/// Records and lists of records by key, in the order they were added.
class Dictionary {
public:
    /// `library` is the full name under which a stream files the records' types.
    explicit Dictionary(std::string library = "") : m_library(std::move(library)) {}

    template <class T>
    void Add(std::string_view key, const T& value) {
        // An entry holds an object, which a bare number, flag or moment is not.
        static_assert(!Nrbf::Primitive<T>, "a bare number, flag or moment cannot be an entry");
        m_entries.emplace_back(key, Nrbf::Encoder(m_graph, m_library).Encode(value));
    }

    /// Nothing when the key is absent. Throws a ContentError naming the key when it holds anything but a T.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto entry = std::ranges::find(m_entries, key, &Entry::first);
        if (entry == m_entries.end()) return std::nullopt;
        try {
            T value{};
            Nrbf::Decoder(m_graph).Decode(entry->second, value);
            return value;
        } catch (const ContentError& error) {
            throw ContentError(entry->first + ": " + error.what());
        }
    }

private:
    using Entry = std::pair<std::string, Nrbf::Value>;

    friend std::string GetSerialize(Dictionary dictionary);
    friend std::optional<Dictionary> GetDeserialize(std::string_view bytes);

    std::string m_library;
    Nrbf::Graph m_graph;
    std::vector<Entry> m_entries;
};

std::string GetSerialize(Dictionary dictionary);

/// Nothing for a null graph. Throws a ContentError when the bytes are no stream, or hold anything but a dictionary.
std::optional<Dictionary> GetDeserialize(std::string_view bytes);

}  // namespace Util::Serialization
