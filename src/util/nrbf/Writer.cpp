/*
 * Turns an object graph into the bytes of a .NET binary stream: header, library, objects, end
 * mark. Objects are taken from a queue that starts with the root, and writing one object's values
 * queues the objects they refer to, except for structs and strings, which are nested where they
 * are first met. One set of ids keeps an object from being written twice, and a map of type names
 * lets a class be described once. Writing moves the bytes out, so a writer serves for one graph.
 */
#include <queue>
#include <set>

#include "util/nrbf/Format.h"
#include "util/nrbf/Graph.h"

namespace Util::Nrbf {
namespace {

/// Writes the root, then whatever has been referred to, in that order.
class Writer {
public:
    // The library shares the number space of the objects, so it takes the id after the highest:
    // objects up to 7 make it 8.
    explicit Writer(const Graph& graph)
        : m_graph(graph), m_libraryId(graph.objects.empty() ? 1 : graph.objects.rbegin()->first + 1) {}

    std::string Write(std::string_view library) && {
        constexpr int kNoHeaders = -1;
        Put(RecordType::SerializedStreamHeader, m_graph.root.id, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(RecordType::BinaryLibrary, m_libraryId);
        PutString(library);
        if (m_graph.root.id != 0) Schedule(m_graph.root.id);
        // PutObject may push more ids during the loop. Graphs with cycles still end, since
        // Schedule lets an id in only once.
        for (; !m_waiting.empty(); m_waiting.pop()) PutObject(m_waiting.front());
        Put(RecordType::MessageEnd);
        return std::move(m_bytes);
    }

private:
    /// Numbers and enumerators, each at its own width and lowest byte first.
    template <class... Number>
    void Put(Number... numbers) {
        // The argument's type sets the number of bytes, so it is part of the format: an int of 1
        // gives 01 00 00 00, a uint8_t of 1 just 01.
        const auto put = [&](uint64_t bits, size_t size) {
            for (; size > 0; --size, bits >>= 8) m_bytes += static_cast<char>(bits);
        };
        (put(static_cast<uint64_t>(numbers), sizeof numbers), ...);
    }

    void PutString(std::string_view text) {
        size_t length = text.size();
        // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC
        // 02.
        for (; length >= kMoreLength; length >>= kLengthBits) Put(static_cast<uint8_t>(length | kMoreLength));
        Put(static_cast<uint8_t>(length));
        m_bytes += text;
    }

    void PutDateTime(DateTime moment) {
        if (moment.IsNever()) return Put(uint64_t{0});
        const int64_t localTicks = moment.AddSeconds(moment.UtcOffsetSeconds()).Ticks();
        // The shift binds before the or, so the flag lands above the ticks, which must fit below
        // kTickBits.
        Put(static_cast<uint64_t>(localTicks) | kLocalClock << kTickBits);
    }

    void PutTypeDetails(const Type& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) Put(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) PutString(type.name);
        if (type.kind == BinaryType::Class) Put(m_libraryId);
    }

    void Schedule(int id) {
        if (m_scheduled.insert(id).second) m_waiting.push(id);
    }

    void PutValue(const Value& value) {
        if (const auto* flag = std::get_if<bool>(&value)) return Put(static_cast<uint8_t>(*flag));
        if (const auto* number = std::get_if<int>(&value)) return Put(*number);
        if (const auto* moment = std::get_if<DateTime>(&value)) return PutDateTime(*moment);
        const auto* reference = std::get_if<Reference>(&value);
        if (!reference) return Put(RecordType::ObjectNull);

        const Object::Kind kind = m_graph.objects.at(reference->id).kind;
        const bool isInPlace = kind == Object::Kind::Struct || kind == Object::Kind::String;
        // Inserting the id here marks the object as written, so a later reference to it becomes a
        // MemberReference and Schedule leaves it alone.
        if (isInPlace && m_scheduled.insert(reference->id).second) return PutObject(reference->id);
        Put(RecordType::MemberReference, reference->id);
        Schedule(reference->id);
    }

    void PutObject(int id) {
        const Object& object = m_graph.objects.at(id);
        switch (object.kind) {
            case Object::Kind::Instance: PutClass(id, *object.layout); break;
            // What nothing can refer to has a negative id.
            case Object::Kind::Struct: PutClass(-id, *object.layout); break;
            // An array's layout holds the type of its items, not of the array.
            case Object::Kind::Array: PutArray(id, object.layout->type, static_cast<int>(object.values.size())); break;
            case Object::Kind::String:
                Put(RecordType::BinaryObjectString, id);
                PutString(object.text);
                break;
        }
        // Values carry no names, so they must stand in the order of the layout's members.
        for (const Value& value : object.values) PutValue(value);
    }

    /// A class is described with its first instance; the others point to that one.
    void PutClass(int id, const Layout& layout) {
        // Later instances repeat the id of the first, which for a struct is the negated one.
        const auto [first, isNew] = m_firstInstances.try_emplace(layout.type.name, id);
        if (!isNew) return Put(RecordType::ClassWithId, id, first->second);

        const bool isSystem = layout.type.kind == BinaryType::SystemClass;
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutString(layout.type.name);
        Put(static_cast<int>(layout.members.size()));
        for (const Member& member : layout.members) PutString(member.name);
        // The format wants all names, then all kinds, then all details, so these loops can't be
        // merged.
        for (const Member& member : layout.members) Put(member.type.kind);
        for (const Member& member : layout.members) PutTypeDetails(member.type);
        if (!isSystem) Put(m_libraryId);
    }

    void PutArray(int id, const Type& items, int length) {
        if (items.kind == BinaryType::Primitive)
            return Put(RecordType::ArraySinglePrimitive, id, length, items.primitive);
        constexpr int kRank = 1;
        Put(RecordType::BinaryArray, id, kSingleArray, kRank, length, items.kind);
        PutTypeDetails(items);
    }

    const Graph& m_graph;
    const int m_libraryId;
    std::string m_bytes;
    std::queue<int> m_waiting;
    // Ids that are waiting or already written.
    std::set<int> m_scheduled;
    std::map<std::string, int> m_firstInstances;
};

}  // namespace

std::string Write(const Graph& graph, std::string_view library) {
    return Writer(graph).Write(library);
}

}  // namespace Util::Nrbf
