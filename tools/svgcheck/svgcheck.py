#!/usr/bin/env python3
"""Rejects SVG art that SDL2_image's built-in rasteriser (nanosvg) would draw wrongly or not at all.

nanosvg silently skips what it does not know, so a picture can look right in a browser and come
out blank or broken in the game. This check allows only the subset we verified with render-sheet:
plain shapes with presentation attributes, groups with transforms, and gradients whose geometry is
in user space or in percentages (bare fractions in bounding-box units render as a flat colour).

Usage: svgcheck.py [FILE_OR_FOLDER ...]   (default: content/sprites of this repository)
Prints file:line: message for every problem and exits 1 if there was any.
"""

import os
import re
import sys
import xml.parsers.expat

ALLOWED_ELEMENTS = {
    "svg", "g", "defs", "title", "desc",
    "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
    "linearGradient", "radialGradient", "stop",
}
SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}
GRADIENTS = {"linearGradient", "radialGradient"}
WHY_NOT = {
    "text": "text is not drawn; labels are drawn by the game with its font",
    "tspan": "text is not drawn; labels are drawn by the game with its font",
    "textPath": "text is not drawn; labels are drawn by the game with its font",
    "use": "<use> is not drawn; repeat the shapes",
    "symbol": "<symbol> is not drawn; repeat the shapes",
    "filter": "filters are not drawn",
    "mask": "masks are not drawn",
    "clipPath": "clip paths are not drawn",
    "style": "CSS is not applied; use presentation attributes",
    "image": "embedded or linked images are not drawn",
    "pattern": "patterns are not drawn",
    "marker": "markers are not drawn",
    "foreignObject": "foreign content is not drawn",
    "script": "scripts are not allowed",
}
FORBIDDEN_ATTRIBUTES = {
    "class": "CSS classes are not applied; use presentation attributes",
    "style": "inline CSS is only partly read; use presentation attributes",
    "filter": "filters are not drawn",
    "mask": "masks are not drawn",
    "clip-path": "clip paths are not drawn",
    "href": "references to other elements or files are not followed",
    "xlink:href": "references to other elements or files are not followed",
    "gradientTransform": "gradient transforms are not verified with the game's rasteriser",
}
COLOUR_ATTRIBUTES = {"fill", "stroke", "stop-color"}
GRADIENT_COORDINATES = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}
HEX_COLOUR = re.compile(r"^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6})$")
LOCAL_URL = re.compile(r"^url\(#([A-Za-z_][\w.-]*)\)$")
EXTERNAL = re.compile(r"(?:https?:|file:|data:|url\((?!#))", re.IGNORECASE)


class Checker:
    def __init__(self, path):
        self.path = path
        self.problems = []
        self.depth = 0
        self.root_seen = False
        self.shape_count = 0
        self.gradient_ids = set()
        self.paint_refs = []  # (line, id)

    def report(self, line, message):
        self.problems.append(f"{self.path}:{line}: {message}")

    def start(self, parser, name, attributes):
        line = parser.CurrentLineNumber
        local = name
        if self.depth == 0:
            self.root_seen = True
            if local != "svg":
                self.report(line, f"root element is <{name}>, not <svg>")
            elif "viewBox" not in attributes:
                self.report(line, "<svg> has no viewBox; the game sizes pictures from it")
        elif local == "svg":
            self.report(line, "nested <svg> is not drawn")
        self.depth += 1
        if local not in ALLOWED_ELEMENTS:
            self.report(line, f"<{name}>: {WHY_NOT.get(local, 'element not known to the rasteriser')}")
        if local in SHAPES:
            self.shape_count += 1
        if local in GRADIENTS:
            self.check_gradient(line, local, attributes)
        for key, value in attributes.items():
            self.check_attribute(line, name, key, value)

    def end(self, _name):
        self.depth -= 1

    def check_gradient(self, line, name, attributes):
        if "id" in attributes:
            self.gradient_ids.add(attributes["id"])
        else:
            self.report(line, f"<{name}> without id can never be used")
        units = attributes.get("gradientUnits", "objectBoundingBox")
        if units not in ("objectBoundingBox", "userSpaceOnUse"):
            self.report(line, f"gradientUnits=\"{units}\" is not known")
        if units == "objectBoundingBox":
            for key in sorted(GRADIENT_COORDINATES & attributes.keys()):
                if not attributes[key].strip().endswith("%"):
                    self.report(line, f"{key}=\"{attributes[key]}\": in bounding-box units write percentages "
                                      "(bare fractions render as a flat colour)")
        spread = attributes.get("spreadMethod", "pad")
        if spread != "pad":
            self.report(line, f"spreadMethod=\"{spread}\" is not verified with the game's rasteriser")

    def check_attribute(self, line, element, key, value):
        if key in FORBIDDEN_ATTRIBUTES:
            self.report(line, f"{key} on <{element}>: {FORBIDDEN_ATTRIBUTES[key]}")
            return
        if key.startswith("xmlns") or key == "id":
            return
        if EXTERNAL.search(value):
            self.report(line, f"{key}=\"{value}\": external references are not allowed")
            return
        if key in COLOUR_ATTRIBUTES:
            self.check_colour(line, key, value.strip())

    def check_colour(self, line, key, value):
        if value == "none" or HEX_COLOUR.match(value):
            return
        match = LOCAL_URL.match(value)
        if match and key != "stop-color":
            self.paint_refs.append((line, match.group(1)))
            return
        self.report(line, f"{key}=\"{value}\": write colours as #rgb or #rrggbb (or none)")

    def finish(self):
        for line, ref in self.paint_refs:
            if ref not in self.gradient_ids:
                self.report(line, f"url(#{ref}) names no gradient in this file; the shape would not be filled")
        if self.root_seen and self.shape_count == 0:
            self.report(1, "no shapes: the picture draws nothing")


def check_file(path):
    checker = Checker(path)
    parser = xml.parsers.expat.ParserCreate()
    parser.StartElementHandler = lambda name, attributes: checker.start(parser, name, attributes)
    parser.EndElementHandler = checker.end
    try:
        with open(path, "rb") as handle:
            parser.ParseFile(handle)
    except xml.parsers.expat.ExpatError as error:
        checker.report(error.lineno, f"not well-formed XML: {xml.parsers.expat.ErrorString(error.code)}")
        return checker.problems
    except OSError as error:
        return [f"{path}:0: cannot read: {error.strerror}"]
    checker.finish()
    return checker.problems


def collect(arguments):
    files = []
    for argument in arguments:
        if os.path.isdir(argument):
            for folder, _subfolders, names in os.walk(argument):
                files.extend(os.path.join(folder, name) for name in names if name.lower().endswith(".svg"))
        else:
            files.append(argument)
    return sorted(files)


def main(arguments):
    if not arguments:
        repository = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        arguments = [os.path.join(repository, "content", "sprites")]
    files = collect(arguments)
    if not files:
        print("svgcheck: no SVG files found", file=sys.stderr)
        return 1
    problems = [problem for path in files for problem in check_file(path)]
    for problem in problems:
        print(problem)
    print(f"svgcheck: {len(files)} files, {len(problems)} problems", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
