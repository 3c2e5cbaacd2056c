/*
 * Turns a Dictionary into stream bytes and back, by encoding its entries as the graph's root
 * object and decoding them from it.
 */
#include "util/Serialization.h"

namespace Util::Serialization {

std::string GetSerialize(Dictionary dictionary) {
    Nrbf::Graph& graph = dictionary.m_graph;
    graph.root = Nrbf::Encoder(graph, dictionary.m_library).EncodeDictionary(dictionary.m_entries);
    return Nrbf::Write(graph, dictionary.m_library);
}

std::optional<Dictionary> GetDeserialize(std::string_view bytes) {
    Dictionary dictionary;
    dictionary.m_graph = Nrbf::Read(bytes);
    if (dictionary.m_graph.root.id == 0) return std::nullopt;
    // Entries are decoded out of the graph, so it must be filled first.
    dictionary.m_entries = Nrbf::Decoder(dictionary.m_graph).DecodeDictionary(dictionary.m_graph.root);
    return dictionary;
}

}  // namespace Util::Serialization
