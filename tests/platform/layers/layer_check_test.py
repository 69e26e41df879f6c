#!/usr/bin/env python3
"""The layer check on small trees: what it accepts, and each kind of include it names."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import layer_check  # noqa: E402

LAYERS = "# lowest first\nrtl\nwin\nclasses\ngraphics\ncontrols\n"


class LayerCheckTest(unittest.TestCase):
    def tree(self, files):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "platform").mkdir()
        (root / "platform" / "LAYERS").write_text(LAYERS)
        (root / "wizard").mkdir()
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        return root

    def test_includes_of_the_own_and_lower_layers_pass(self):
        root = self.tree({
            "platform/controls/Grids.cpp": '#include "platform/controls/Grids.h"\n'
                                           '#include "platform/graphics/Canvas.h"\n'
                                           '#include "platform/rtl/SysUtils.h"\n#include <string>\n',
            "platform/graphics/raster/Raster.h": '#include "platform/win/WinTypes.h"\n#include "Local.h"\n',
        })
        self.assertEqual(layer_check.check(root), [])

    def test_each_crossing_is_named_with_file_and_line(self):
        cases = [
            ("platform/win/Profile.cpp", '#include "platform/classes/Streams.h"\n', 1,
             "platform/win may not use platform/classes"),
            ("platform/classes/Reader.cpp", '// colours\n  #  include "platform/graphics/Colors.h"\n', 2,
             "platform/classes may not use platform/graphics"),
            ("platform/rtl/SysUtils.cpp", '#include "wizard/TamrixDlg.h"\n', 1, "of the system above the platform"),
            ("platform/rtl/Files.h", '#include "platform/vcl/SysUtils.h"\n', 1, "of no layer"),
            ("platform/extra/Thing.cpp", '\n', 1, "platform/extra is not a layer"),
        ]
        for name, text, line, words in cases:
            with self.subTest(name=name):
                problems = layer_check.check(self.tree({name: text}))
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(f"{name}:{line}: "), problems[0])
                self.assertIn(words, problems[0])


if __name__ == "__main__":
    unittest.main()
