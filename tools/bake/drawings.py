"""Turns SVG drawings into sprites at twice the design size. docs/CONTENT.md describes the sources."""

import json
import re
import xml.etree.ElementTree as ElementTree
from pathlib import PurePosixPath

from job import BakeError, Job, run, write_job

BAKE_SCALE = 2
LARGE_AREA = 200 * 200  # in design pixels; from here on the game would stall on reducing the picture itself
MAX_INCLUDE_DEPTH = 8
SVG = "http://www.w3.org/2000/svg"
VALUE = re.compile(r"\{\{(\w+)\}\}")
INCLUDE = re.compile(r"\{\{>\s*([\w./-]+)\s*\}\}")

ElementTree.register_namespace("", SVG)


def expand(text, values, root, depth=0):
    """Fills in {{name}} from `values`, then pastes each {{>path}} from the resources folder."""
    if depth > MAX_INCLUDE_DEPTH:
        raise BakeError("includes go round in a circle")

    def value(match):
        if match[1] not in values:
            raise BakeError(f"no value for {match[0]}")
        return str(values[match[1]])

    def include(match):
        return expand((root / match[1]).read_text(encoding="utf-8"), values, root, depth + 1)

    return INCLUDE.sub(include, VALUE.sub(value, text))


def picture_job(output, svg, scale):
    return Job(output, svg, lambda path: run("rsvg-convert", "--zoom", scale, "-o", path, stdin=svg))


def is_large(drawing):
    """Only whole sizes halve exactly."""
    width, height = drawing.get("width", ""), drawing.get("height", "")
    return width.isdigit() and height.isdigit() and int(width) * int(height) >= LARGE_AREA


def sprite_jobs(name, drawing):
    """The picture; beside it a PNG of half the size if it is large, and the slice borders and pivot if it has any."""
    svg = ElementTree.tostring(drawing)
    yield picture_job(f"{name}.png", svg, BAKE_SCALE)
    if is_large(drawing):
        yield picture_job(f"{name}.half", svg, BAKE_SCALE / 2)
    facts = {
        key: [float(number) for number in drawing.get(f"data-{key}").split()]
        for key in ("slice", "pivot")
        if drawing.get(f"data-{key}")
    }
    if facts:
        yield write_job(f"{name}.sprite", json.dumps(facts).encode())


def sheet_jobs(folder, sheet):
    """One sprite for each top-level <symbol>; all of them see the sheet's <defs> and <style>."""
    shared = [element for element in sheet if element.tag in (f"{{{SVG}}}defs", f"{{{SVG}}}style")]
    for symbol in sheet.findall(f"{{{SVG}}}symbol"):
        attributes = dict(symbol.attrib)
        if "id" not in attributes or "viewBox" not in attributes:
            raise BakeError("every <symbol> of a sheet needs an id and a viewBox")
        name = attributes.pop("id")
        _, _, width, height = attributes["viewBox"].split()
        drawing = ElementTree.Element(f"{{{SVG}}}svg", {"width": width, "height": height, **attributes})
        drawing.extend(shared + list(symbol))
        yield from sprite_jobs(folder / name, drawing)


def load(source, values, root):
    return ElementTree.fromstring(expand(source.read_text(encoding="utf-8"), values, root))


def bake_drawing(source, root):
    return sprite_jobs(source.relative_to(root).with_suffix(""), load(source, {}, root))


def bake_sheet(source, root):
    return sheet_jobs(source.parent.relative_to(root), load(source, {}, root))


def bake_family(source, root):
    """Every drawing of the family in every palette; the names may use the palette's values."""
    family = json.loads(source.read_text(encoding="utf-8"))
    folder = PurePosixPath(source.parent.relative_to(root))
    for palette in family["palettes"]:
        values = {**family.get("defaults", {}), **palette}
        for name, drawing in family["drawings"].items():
            drawing = expand(drawing, values, root)
            jobs = sheet_jobs if drawing.endswith(".sheet.svg") else sprite_jobs
            yield from jobs(folder / expand(name, values, root), load(source.parent / drawing, values, root))


RULES = {".family.json": bake_family, ".sheet.svg": bake_sheet, ".svg": bake_drawing}
