#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

/// The binary object-graph format MS-NRBF, as plain data: no type named in a stream is ever looked up or run.
namespace Util::Nrbf {

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

/// The primitives that keep their value; a stream's others are read as null.
enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8, DateTime = 13 };

/// What a member or an array's items are declared to be.
struct Type {
    BinaryType kind = BinaryType::Object;
    /// Of a Class or a SystemClass.
    std::string name;
    /// Of a Primitive or a PrimitiveArray.
    PrimitiveType primitive{};
};

/// One field of a class.
struct Member {
    std::string name;
    Type type;
};

/// What the instances of a class have in common. An array's has the type of its items, and no members.
struct Layout {
    Type type;
    std::vector<Member> members;
};

/// Points to the object with that id.
struct Reference {
    int id = 0;
};

using Value = std::variant<std::monostate, bool, int, DateTime, Reference>;

/// Anything that has an id. A Struct is an Instance that is written in place rather than referred to.
struct Object {
    enum class Kind { Instance, Struct, Array, String };

    Kind kind = Kind::Instance;
    std::shared_ptr<const Layout> layout;
    /// The members or the items.
    std::vector<Value> values;
    std::string text;
};

/// All the objects of one stream, by their ids.
struct Graph {
    std::map<int, Object> objects;
    /// 0 in a null graph.
    Reference root;
};

/// The stream's bytes. `library` is the home of every class that is not the system's.
std::string Write(const Graph& graph, std::string_view library);

/// Throws a ContentError unless the bytes are a whole stream whose references all lead somewhere. Time and memory are
/// in proportion to their number, whatever they claim.
Graph Read(std::string_view bytes);

}  // namespace Util::Nrbf
