#!/usr/bin/env python3
"""Cases for svgcheck: python3 -m unittest discover tools/svgcheck"""

import os
import tempfile
import unittest

import svgcheck

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">\n'
SQUARE = '<rect width="10" height="10" fill="#fff"/>\n'


class SvgCheckTest(unittest.TestCase):
    def problems(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Case.svg")
            with open(path, "w") as handle:
                handle.write(text)
            return [problem.split(":", 1)[1] for problem in svgcheck.check_file(path)]

    def test_plain_shapes_and_usable_gradients_pass(self):
        text = (HEAD + '<defs><linearGradient id="a" x1="0%" y2="100%"><stop offset="0" stop-color="#f00"/>'
                '</linearGradient><radialGradient id="b" gradientUnits="userSpaceOnUse" cx="5" cy="5" r="5">'
                '<stop offset="1" stop-color="#00ff00" stop-opacity="0"/></radialGradient></defs>\n'
                '<g transform="rotate(30)" opacity="0.5"><circle r="3" fill="url(#a)" stroke="#3b2a20"/>'
                '<path d="M0 0 L5 5" stroke="url(#b)" fill="none"/></g></svg>')
        self.assertEqual(self.problems(text), [])

    def test_unsupported_features_are_reported_on_their_line(self):
        cases = [
            ('<text x="1">Hi</text>', "<text>"),
            ('<use href="#a"/>', "<use>"),
            ('<filter id="f"/>', "<filter>"),
            ('<mask id="m"/>', "<mask>"),
            ('<clipPath id="c"/>', "<clipPath>"),
            ('<style>rect{fill:red}</style>', "<style>"),
            ('<rect class="x" width="1" height="1"/>', "class"),
            ('<rect style="fill:red" width="1" height="1"/>', "style"),
            ('<rect clip-path="url(#c)" width="1" height="1"/>', "clip-path"),
            ('<rect fill="url(#nowhere)" width="1" height="1"/>', "names no gradient"),
            ('<rect fill="red" width="1" height="1"/>', "#rgb"),
            ('<rect fill="url(http://x/y.svg#a)" width="1" height="1"/>', "external"),
            ('<image width="1" height="1"/>', "<image>"),
            ('<linearGradient id="g" x2="1"/>', "percentages"),
            ('<linearGradient id="g" gradientTransform="rotate(9)"/>', "gradientTransform"),
        ]
        for snippet, expected in cases:
            with self.subTest(snippet=snippet):
                found = self.problems(HEAD + SQUARE + snippet + "\n</svg>")
                self.assertTrue(any(problem.startswith("3:") and expected in problem for problem in found), found)

    def test_broken_or_empty_files_fail(self):
        cases = [
            ("<svg", "not well-formed"),
            ('<svg xmlns="http://www.w3.org/2000/svg"><rect width="1" height="1"/></svg>', "viewBox"),
            (HEAD + "</svg>", "no shapes"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertTrue(any(expected in problem for problem in self.problems(text)))


if __name__ == "__main__":
    unittest.main()
