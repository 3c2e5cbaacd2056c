#!/usr/bin/env python3
"""Reads a whole MS-NRBF stream on its own, apart from the game's reader, and prints its object graph as JSON.

Anything the format does not allow, or any byte after the end of the message, is an error. Every class comes out as
{"id", "class", "library", "members"}, every array as {"id", "array"}, a string as itself, and an object met a second
time as {"ref": id}. A date-time is {"ticks", "kind"}.
"""

import argparse
import json
import struct
import sys

HEADER, CLASS_WITH_ID, SYSTEM_CLASS, CLASS, SYSTEM_CLASS_TYPED, CLASS_TYPED, STRING, BINARY_ARRAY = range(8)
PRIMITIVE_TYPED, REFERENCE, NULL, END, LIBRARY, NULLS_256, NULLS = range(8, 15)
PRIMITIVE_ARRAY, OBJECT_ARRAY, STRING_ARRAY = range(15, 18)

# Binary types: how a member or an array's items are declared.
T_PRIMITIVE, T_STRING, T_OBJECT, T_SYSTEM_CLASS, T_CLASS, T_OBJECT_ARRAY, T_STRING_ARRAY, T_PRIMITIVE_ARRAY = range(8)

# Primitive types with a fixed width, by number, as struct formats.
FIXED = {2: "B", 6: "d", 7: "h", 8: "i", 9: "q", 10: "b", 11: "f", 12: "q", 14: "H", 15: "I", 16: "Q"}
BOOLEAN, CHAR, DECIMAL, DATE_TIME = 1, 3, 5, 13
# Null (17) and String (18) are primitive types too, but never where a value's type is declared as one.
PRIMITIVES = FIXED.keys() | {BOOLEAN, CHAR, DECIMAL, DATE_TIME}

CLASSES = (CLASS_WITH_ID, SYSTEM_CLASS, CLASS, SYSTEM_CLASS_TYPED, CLASS_TYPED)
ARRAYS = (BINARY_ARRAY, PRIMITIVE_ARRAY, OBJECT_ARRAY, STRING_ARRAY)
# What a member or an item declared as each type may hold, besides null; one declared an object may hold anything. A
# class's name may be that of an array of it.
SUITS = {T_STRING: {"string"}, T_SYSTEM_CLASS: {"class", "array"}, T_CLASS: {"class", "array"}}
SUITS |= dict.fromkeys((T_OBJECT_ARRAY, T_STRING_ARRAY, T_PRIMITIVE_ARRAY), {"array"})
MAX_TICKS = 3155378975999999999


class FormatError(Exception):
    pass


class Reference:
    def __init__(self, id):
        self.id = id


class Stream:
    def __init__(self, data):
        self.data = data
        self.at = 0
        self.objects = {}
        self.libraries = {}
        # Each reference: the id, what may stand there, and where it is.
        self.references = []

    def fail(self, what):
        raise FormatError(f"{what} at byte {self.at}")

    def take(self, count):
        if count < 0 or self.at + count > len(self.data):
            self.fail("cut short")
        chunk = self.data[self.at : self.at + count]
        self.at += count
        return chunk

    def unpack(self, format):
        return struct.unpack("<" + format, self.take(struct.calcsize(format)))[0]

    def byte(self):
        return self.unpack("B")

    def int32(self):
        return self.unpack("i")

    def count(self):
        number = self.int32()
        if number < 0:
            self.fail("a negative count")
        return number

    def text(self):
        length = 0
        for index in range(5):
            part = self.byte()
            length |= (part & 0x7F) << (7 * index)
            if part < 0x80:
                break
        else:
            self.fail("a length of more than five bytes")
        if length > 0x7FFFFFFF:
            self.fail("a length beyond 31 bits")
        try:
            return self.take(length).decode("utf-8")
        except UnicodeDecodeError:
            self.fail("a string that is not UTF-8")

    def primitive(self, kind):
        if kind == BOOLEAN:
            flag = self.byte()
            if flag > 1:
                self.fail("a boolean that is neither 0 nor 1")
            return bool(flag)
        if kind in FIXED:
            return self.unpack(FIXED[kind])
        if kind == CHAR:
            first = self.data[self.at] if self.at < len(self.data) else 0
            width = 1 if first < 0x80 else 2 if first < 0xE0 else 3 if first < 0xF0 else 4
            try:
                return self.take(width).decode("utf-8")
            except UnicodeDecodeError:
                self.fail("a character that is not UTF-8")
        if kind == DECIMAL:
            return self.text()
        if kind == DATE_TIME:
            bits = self.unpack("Q")
            ticks = bits & ((1 << 62) - 1)
            if ticks > MAX_TICKS:
                self.fail("a date beyond the calendar")
            return {"ticks": ticks, "kind": ("unspecified", "utc", "local", "local")[bits >> 62]}
        self.fail(f"an unknown primitive type {kind}")

    def primitive_type(self):
        kind = self.byte()
        if kind not in PRIMITIVES:
            self.fail(f"an unknown primitive type {kind}")
        return kind

    def type_info(self, kind):
        """The additional information that follows a binary type."""
        if kind in (T_PRIMITIVE, T_PRIMITIVE_ARRAY):
            return {"type": kind, "primitive": self.primitive_type()}
        if kind == T_SYSTEM_CLASS:
            return {"type": kind, "class": self.text()}
        if kind == T_CLASS:
            return {"type": kind, "class": self.text(), "library": self.library()}
        if kind in (T_STRING, T_OBJECT, T_OBJECT_ARRAY, T_STRING_ARRAY):
            return {"type": kind}
        self.fail(f"an unknown binary type {kind}")

    def library(self):
        id = self.int32()
        if id not in self.libraries:
            self.fail(f"an unknown library {id}")
        return self.libraries[id]

    def record_type(self):
        """The next record's type, after any libraries announced ahead of it."""
        while (record := self.byte()) == LIBRARY:
            id = self.int32()
            if id in self.libraries:
                self.fail(f"library {id} announced twice")
            self.libraries[id] = self.text()
        return record

    def new_object(self, id, body):
        if id in self.objects:
            self.fail(f"id {id} used twice")
        self.objects[id] = body
        return body

    def values(self, types):
        """As many values as there are types, each raw for a primitive and a record for anything else. A type is None
        for the members of a class whose types are not given."""
        values = []
        while len(values) < len(types):
            declared = types[len(values)]
            if declared is not None and declared["type"] == T_PRIMITIVE:
                values.append(self.primitive(declared["primitive"]))
                continue
            record = self.record_type()
            if record in (NULLS_256, NULLS):
                run = self.byte() if record == NULLS_256 else self.count()
                covered = types[len(values) : len(values) + run]
                if run == 0 or len(covered) < run or any(each and each["type"] == T_PRIMITIVE for each in covered):
                    self.fail("a run of nulls that does not fit")
                values += [None] * run
            else:
                values.append(self.value(record, declared and SUITS.get(declared["type"])))
        return values

    def value(self, record, suits):
        """What a record stands for in a member or an array item that may hold what `suits` (None for anything)."""
        if record == NULL:
            return None
        if record == REFERENCE:
            id = self.int32()
            self.references.append((id, suits, self.at))
            return Reference(id)
        kind = "string" if record == STRING else "class" if record in CLASSES else "array" if record in ARRAYS else None
        if suits and kind not in suits:
            self.fail(f"a record {record}, where only {' or '.join(sorted(suits))} goes")
        if record == PRIMITIVE_TYPED:
            return self.primitive(self.primitive_type())
        return Reference(self.referenceable(record))

    def class_info(self):
        id = self.int32()
        name = self.text()
        names = [self.text() for _ in range(self.count())]
        if len(set(names)) != len(names):
            self.fail(f"a member named twice in {name}")
        return id, name, names

    def referenceable(self, record):
        """Reads a class, an array or a string, and gives its id."""
        if record == STRING:
            id = self.int32()
            self.new_object(id, self.text())
            return id
        if record in CLASSES:
            if record == CLASS_WITH_ID:
                id = self.int32()
                layout = self.objects.get(self.int32())
                if not isinstance(layout, dict) or "layout" not in layout:
                    self.fail("an instance of a class never described")
                layout = layout["layout"]
            else:
                id, name, names = self.class_info()
                types = [None] * len(names)
                if record in (SYSTEM_CLASS_TYPED, CLASS_TYPED):
                    kinds = [self.byte() for _ in names]
                    types = [self.type_info(kind) for kind in kinds]
                library = self.library() if record in (CLASS, CLASS_TYPED) else None
                layout = {"class": name, "library": library, "names": names, "types": types}
            body = self.new_object(id, {"id": id, "layout": layout})
            body["members"] = dict(zip(layout["names"], self.values(layout["types"]), strict=True))
            return id
        if record in ARRAYS:
            id = self.int32()
            if record == BINARY_ARRAY:
                shape = self.byte()
                if shape > 5:
                    self.fail(f"an unknown array shape {shape}")
                rank = self.count()
                lengths = [self.count() for _ in range(rank)]
                if shape >= 3:
                    self.take(4 * rank)  # The lower bounds.
                length = 1
                for each in lengths:
                    length *= each
                items = self.type_info(self.byte())
            else:
                length = self.count()
                items = {"type": {PRIMITIVE_ARRAY: T_PRIMITIVE, OBJECT_ARRAY: T_OBJECT, STRING_ARRAY: T_STRING}[record]}
                if record == PRIMITIVE_ARRAY:
                    items["primitive"] = self.primitive_type()
            # Runs of nulls make long arrays of few bytes; ours are never this long.
            if length > 8 * len(self.data):
                self.fail(f"an array of {length} items")
            body = self.new_object(id, {"id": id, "items": items})
            body["array"] = self.values([items] * length)
            return id
        self.fail(f"an unexpected record {record}")

    def read(self):
        if self.byte() != HEADER:
            self.fail("no stream header")
        root = self.int32()
        self.int32()  # The header id, which only remote calls use.
        if (self.int32(), self.int32()) != (1, 0):
            self.fail("a version other than 1.0")
        while (record := self.record_type()) != END:
            self.referenceable(record)
        if self.at != len(self.data):
            self.fail("bytes after the end of the message")
        for id, suits, at in self.references:
            if id not in self.objects:
                raise FormatError(f"a reference to nothing at byte {at}")
            body = self.objects[id]
            kind = "string" if isinstance(body, str) else "array" if "array" in body else "class"
            if suits and kind not in suits:
                raise FormatError(f"a reference to a {kind} at byte {at}, where only {' or '.join(sorted(suits))} goes")
        if root != 0 and root not in self.objects:
            self.fail(f"no root object {root}")
        return root


def read(data):
    """The stream's objects by id, and the root's id (0 for a null graph)."""
    stream = Stream(data)
    root = stream.read()
    return stream.objects, root


def to_json(objects, root):
    """The graph from its root, with each object in full where it is first met."""
    seen = set()

    def value(item):
        if not isinstance(item, Reference):
            return item
        body = objects[item.id]
        if isinstance(body, str):
            return body
        if item.id in seen:
            return {"ref": item.id}
        seen.add(item.id)
        if "array" in body:
            return {"id": item.id, "array": [value(each) for each in body["array"]]}
        layout = body["layout"]
        members = {name: value(each) for name, each in body["members"].items()}
        return {"id": item.id, "class": layout["class"], "library": layout["library"], "members": members}

    return value(Reference(root)) if root else None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("stream", help="the file to read")
    options = parser.parse_args()
    with open(options.stream, "rb") as file:
        data = file.read()
    try:
        json.dump(to_json(*read(data)), sys.stdout, ensure_ascii=False, indent=1)
    except FormatError as error:
        sys.exit(f"{options.stream}: {error}")
    print()


if __name__ == "__main__":
    main()
