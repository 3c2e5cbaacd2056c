/*
 * Turns a byte stream into a Graph in one pass. After the header, Reader::Read takes records until
 * MessageEnd; ReadRecord gives each new object its slot in the graph, ReadObject fills it, and
 * ReadValues calls ReadRecord again for whatever lies inside it. Ids that are referred to are
 * gathered on the way and checked at the end. Class descriptions are shared: a later instance
 * names an earlier one and takes over its layout.
 */
#include <algorithm>
#include <set>

#include "util/nrbf/ByteReader.h"
#include "util/nrbf/Format.h"
#include "util/nrbf/Graph.h"

namespace Util::Nrbf {
namespace {

/// How deep records may lie in place inside one another.
constexpr int kMaxDepth = 16;
/// A member's name takes at least the byte of its length, and its type one more.
constexpr size_t kLeastMemberBytes = 2;

/// Reads a stream that nobody vouches for.
class Reader {
public:
    // One slot for each byte of input: a stream of 100 bytes can ask for at most 100 members and
    // values together.
    explicit Reader(std::string_view bytes) : m_in(bytes), m_slotsLeft(bytes.size()) {}

    // Works only on an expiring Reader, because the graph is moved out at the end.
    Graph Read() && {
        m_in.Require(m_in.Take<RecordType>() == RecordType::SerializedStreamHeader, "no stream header");
        m_graph.root.id = m_in.Take<int>();
        m_in.Take<int>();  // The headers, which only remote calls have.
        m_in.Require(m_in.Take<int>() == kMajorVersion && m_in.Take<int>() == kMinorVersion, "an unknown version");
        // A root of 0 is a null graph, so no object has to answer to it.
        if (m_graph.root.id != 0) m_references.insert(m_graph.root.id);

        for (RecordType record; (record = NextRecord()) != RecordType::MessageEnd;) ReadRecord(record, 0);
        m_in.Require(m_in.Remaining() == 0, "bytes after the end");
        // A reference may come before its object, so this check has to wait until all records are
        // read.
        for (const int id : m_references) m_in.Require(m_graph.objects.contains(id), "a reference to nothing");
        return std::move(m_graph);
    }

private:
    /// Libraries may be announced before any record.
    RecordType NextRecord() {
        for (;;) {
            const auto record = m_in.Take<RecordType>();
            if (record != RecordType::BinaryLibrary) return record;
            // Only the id matters later, when a class names its library; the name is read just to
            // get past it.
            m_libraries.insert(m_in.Take<int>());
            m_in.TakeString();
        }
    }

    void ReadLibraryId() { m_in.Require(m_libraries.contains(m_in.Take<int>()), "an unknown library"); }

    /// A run of nulls or a repeated class asks for room without spending bytes, so the whole stream has one allowance.
    /// Beyond that, a count must fit the bytes that are left, at `leastBytes` for each: room is made only for what the
    /// stream can still hold.
    size_t Allow(int64_t count, size_t leastBytes = 0) {
        m_in.Require(count >= 0 && static_cast<uint64_t>(count) <= m_slotsLeft, "an impossible count");
        // With 10 bytes left and 2 for each, a count of 5 passes and 6 fails.
        m_in.Require(leastBytes == 0 || static_cast<uint64_t>(count) <= m_in.Remaining() / leastBytes,
                     "an impossible count");
        m_slotsLeft -= count;
        return count;
    }

    Value ReadRecord(RecordType record, int depth) {
        m_in.Require(depth < kMaxDepth, "nested too deeply");
        if (record == RecordType::ObjectNull) return {};
        if (record == RecordType::MemberPrimitiveTyped) return m_in.TakePrimitive(m_in.Take<PrimitiveType>());

        const int id = m_in.Take<int>();
        if (record == RecordType::MemberReference) {
            m_references.insert(id);
        } else {
            // The slot exists before its contents are read, so a nested record cannot take the
            // same id. The reference to it stays valid while nested objects are added, as std::map
            // does not move its elements.
            const auto [slot, isNew] = m_graph.objects.try_emplace(id);
            m_in.Require(isNew, "an id used twice");
            ReadObject(record, slot->second, depth + 1);
        }
        // Even an object written in place lives in the graph; its holder gets only the id.
        return Reference{id};
    }

    void ReadObject(RecordType record, Object& object, int depth) {
        switch (record) {
            case RecordType::BinaryObjectString:
                object.kind = Object::Kind::String;
                object.text = m_in.TakeString();
                return;
            case RecordType::ClassWithId: return ReadInstance(object, ReadKnownLayout(), depth);
            case RecordType::ClassWithMembersAndTypes:
                return ReadInstance(object, ReadLayout(BinaryType::Class), depth);
            case RecordType::SystemClassWithMembersAndTypes:
                return ReadInstance(object, ReadLayout(BinaryType::SystemClass), depth);
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return ReadArray(record, object, depth);
            // A MessageEnd among an object's values, or a run of nulls outside them, is refused
            // here too.
            default: m_in.Require(false, "an unexpected record");
        }
    }

    Type ReadType(BinaryType kind) {
        m_in.Require(kind <= BinaryType::PrimitiveArray, "an unknown type");
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.primitive = m_in.Take<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.name = m_in.TakeString();
        if (kind == BinaryType::Class) ReadLibraryId();
        return type;
    }

    std::shared_ptr<const Layout> ReadLayout(BinaryType kind) {
        Layout layout{{kind, m_in.TakeString()}};
        layout.members.resize(Allow(m_in.Take<int>(), kLeastMemberBytes));
        // The stream lists all the names, then all the kinds, then the details of each type, so it
        // takes three passes in this order.
        for (Member& member : layout.members) member.name = m_in.TakeString();
        for (Member& member : layout.members) member.type.kind = m_in.Take<BinaryType>();
        for (Member& member : layout.members) member.type = ReadType(member.type.kind);
        if (kind == BinaryType::Class) ReadLibraryId();
        return std::make_shared<Layout>(std::move(layout));
    }

    std::shared_ptr<const Layout> ReadKnownLayout() {
        const auto first = m_graph.objects.find(m_in.Take<int>());
        // Arrays have layouts too, so the kind is checked. A record that names its own id finds
        // its slot still without a layout, and is refused.
        m_in.Require(
            first != m_graph.objects.end() && first->second.kind == Object::Kind::Instance && first->second.layout,
            "an instance of an undescribed class");
        return first->second.layout;
    }

    void ReadInstance(Object& object, std::shared_ptr<const Layout> layout, int depth) {
        object.layout = std::move(layout);
        const std::vector<Member>& members = object.layout->members;
        // The members are charged again for each instance, since a repeated class spends no bytes
        // on describing them.
        ReadValues(
            object, Allow(std::ssize(members)), depth, [&](size_t index) -> auto& { return members[index].type; });
    }

    void ReadArray(RecordType record, Object& object, int depth) {
        if (record == RecordType::BinaryArray)
            m_in.Require(m_in.Take<uint8_t>() == kSingleArray && m_in.Take<int>() == 1, "an array of another shape");
        const int64_t length = m_in.Take<int>();
        // An array of strings also gets Object items: these take no further type bytes, and the
        // strings come as records.
        BinaryType items = record == RecordType::ArraySinglePrimitive ? BinaryType::Primitive : BinaryType::Object;
        if (record == RecordType::BinaryArray) items = m_in.Take<BinaryType>();

        object.kind = Object::Kind::Array;
        object.layout = std::make_shared<Layout>(Layout{ReadType(items)});
        // Objects may come as runs of nulls, which the stream's allowance keeps in bounds.
        const Type& type = object.layout->type;
        // A count of primitives must fit the bytes left: 100 Int32 items need 400. With a width of
        // 0 this test is skipped, and TakePrimitive refuses the first item.
        ReadValues(
            object, Allow(length, type.kind == BinaryType::Primitive ? ByteReader::WidthOf(type.primitive) : 0),
            depth, [&](size_t) -> auto& { return type; });
    }

    /// The values grow as they are read, so that a count which the bytes do not bear out costs nothing.
    template <class TypeAt>
    void ReadValues(Object& object, size_t count, int depth, TypeAt typeAt) {
        object.values.reserve(std::min(count, m_in.Remaining()));
        while (object.values.size() < count) {
            // Primitives lie bare in the stream, without a record number; reading one here would
            // put everything after it out of step.
            if (const Type& type = typeAt(object.values.size()); type.kind == BinaryType::Primitive) {
                object.values.push_back(m_in.TakePrimitive(type.primitive));
                continue;
            }
            const RecordType record = NextRecord();
            if (record == RecordType::ObjectNullMultiple256 || record == RecordType::ObjectNullMultiple) {
                const size_t run =
                    record == RecordType::ObjectNullMultiple ? m_in.Take<uint32_t>() : m_in.Take<uint8_t>();
                // With 4 of 10 values read, a run of 6 fits and one of 7 does not.
                m_in.Require(run > 0 && run <= count - object.values.size(), "a run of nulls that does not fit");
                object.values.resize(object.values.size() + run);
            } else {
                object.values.push_back(ReadRecord(record, depth));
            }
        }
    }

    ByteReader m_in;
    size_t m_slotsLeft;
    Graph m_graph;
    std::set<int> m_libraries;
    std::set<int> m_references;
};

}  // namespace

// The graph holds copies of the text, so the bytes need to last only for this call.
Graph Read(std::string_view bytes) {
    return Reader(bytes).Read();
}

}  // namespace Util::Nrbf
