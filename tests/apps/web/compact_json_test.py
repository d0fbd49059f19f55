"""The content compactor: what it drops, what it must keep, and what it refuses."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "apps" / "web"))
from compact_json import CompactError, compact, main  # noqa: E402


class CompactTest(unittest.TestCase):
    def test_compacts(self):
        cases = [
            # Comments and the space between tokens go.
            ('// a note\n{\n  "a": 1, // why\n  "b": [1, 2]\n}\n', '{"a":1,"b":[1,2]}'),
            ('{"a": /* inline */ true}', '{"a":true}'),
            ('/* over\n two lines */ [null]', "[null]"),
            ('{"a": 1} // no line break at the end', '{"a":1}'),
            ('[1, // a line ending in a carriage return\r 2]', "[1,2]"),
            ("\t[ \r\n ]\n", "[]"),
            # Strings and numbers stay as written.
            ('{"page": "https://example.test/store"}', '{"page":"https://example.test/store"}'),
            ('{"note": "a /* not a comment */ b"}', '{"note":"a /* not a comment */ b"}'),
            ('{"spaced": "  two  spaces  ", "tab": "\\t"}', '{"spaced":"  two  spaces  ","tab":"\\t"}'),
            ('{"quote": "say \\"hi // still text\\"", "a": 1}', '{"quote":"say \\"hi // still text\\"","a":1}'),
            ('{"backslash": "C:\\\\", "next": "//"}', '{"backslash":"C:\\\\","next":"//"}'),
            ('{"name": "Café ♪"}', '{"name":"Café ♪"}'),
            ("[1.50, -0.0, 1e5, 2E-3, 12345678901234567890]", "[1.50,-0.0,1e5,2E-3,12345678901234567890]"),
            # Two tokens never run together: not JSON before, and still not
            # after, so the game's parser reports it instead of reading "12".
            ("[1 2]", "[1 2]"),
            ("[1 /* */ 2]", "[1 2]"),
            ("[true\nfalse]", "[true false]"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(compact(text), expected)

    def test_unfinished_text_names_its_place(self):
        for text, where in [('{"a": "open}', "line 1, column 7"), ('{\n  /* open', "line 2, column 3")]:
            with self.subTest(text=text):
                with self.assertRaisesRegex(CompactError, where):
                    compact(text)

    def test_folder_files_rewritten_and_bad_ones_named(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "scenes").mkdir()
            good = root / "scenes" / "Good.json"
            good.write_text('// a scene\n{"objects": []}\n', encoding="utf-8")
            bad = root / "Bad.json"
            bad.write_text('{"a": 1,}', encoding="utf-8")
            notes = root / "notes.md"
            notes.write_text("// kept as it is\n", encoding="utf-8")
            self.assertEqual(main(["compact_json.py", folder]), 1)
            self.assertEqual(good.read_text(encoding="utf-8"), '{"objects":[]}')
            self.assertEqual(bad.read_text(encoding="utf-8"), '{"a": 1,}')
            self.assertEqual(notes.read_text(encoding="utf-8"), "// kept as it is\n")


if __name__ == "__main__":
    unittest.main()
