#!/usr/bin/env python3
"""The README map check against a small tree made for it: the tables written
by --write pass, and a planted wrong row, a missing folder, a folder of
another library or a missing subsystem is named with its line.  The tree
lives in a temporary folder that is removed afterwards."""

import io
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import readme_map  # noqa: E402

TABLE = '''velmo_layer(mfc      platform/mfc)
velmo_layer(Davaro   platform/Davaro   LINKS mfc)
velmo_layer(VelmoData VelmoData        LINKS mfc)
velmo_layer(Entravo  Entravo       QT  LINKS VelmoData Davaro mfc)
'''
FOLDERS = ['platform/mfc', 'platform/Davaro', 'VelmoData/bridge', 'VelmoData/girder', 'Entravo/framework']


def index_rows(rows=None):
    rows = rows or {n: f'| {n} | Part {n} | VelmoData `VelmoData/bridge/` | `CDataManage` |'
                    for n in range(1, readme_map.SUBSYSTEMS + 1)}
    return [rows[n] for n in sorted(rows)]


def readme(index, libraries=(), standins=()):
    return '\n'.join(['# Velmo', '', '<!-- map:index -->', '| No | Subsystem | Library and folder | Main classes |',
                      '|---|---|---|---|', *index, '<!-- /map:index -->', '',
                      '<!-- map:libraries -->', *libraries, '<!-- /map:libraries -->', '',
                      '<!-- map:standins -->', *standins, '<!-- /map:standins -->', '']) + '\n'


class ReadmeMapTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix='velmo-readme-')
        self.addCleanup(shutil.rmtree, self.root, True)
        os.makedirs(os.path.join(self.root, 'cmake'))
        with open(os.path.join(self.root, 'cmake', 'Layers.cmake'), 'w', encoding='utf-8') as f:
            f.write(TABLE)
        for d in FOLDERS:
            os.makedirs(os.path.join(self.root, d))

    def write_readme(self, text):
        with open(os.path.join(self.root, 'README.md'), 'w', encoding='utf-8') as f:
            f.write(text)

    def read_readme(self):
        with open(os.path.join(self.root, 'README.md'), encoding='utf-8') as f:
            return f.read()

    def run_map(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            rc = readme_map.main(['--root', self.root, *args])
        return rc, out.getvalue()

    def written(self, index=None):
        """A README whose library tables --write has filled."""
        self.write_readme(readme(index or index_rows()))
        rc, _ = self.run_map('--write')
        self.assertEqual(rc, 0)
        return self.read_readme()

    def test_written_tables_pass_and_show_the_rows(self):
        text = self.written()
        self.assertIn('| Entravo | `Entravo/` | yes | VelmoData, Davaro, mfc |', text)
        self.assertIn('| mfc | `platform/mfc/` | no | - |', text)
        # Stand-ins and the program's libraries each in their own table.
        libraries = text[text.index('<!-- map:libraries -->'):text.index('<!-- /map:libraries -->')]
        self.assertNotIn('platform/', libraries)
        self.assertEqual(self.run_map(), (0, ''))
        # Writing again changes nothing.
        self.run_map('--write')
        self.assertEqual(self.read_readme(), text)

    def test_a_planted_wrong_row_fails_until_written(self):
        text = self.written()
        cases = [
            ('| Entravo | `Entravo/` | yes | VelmoData, Davaro, mfc |', '| Entravo | `Entravo/` | yes | VelmoData, mfc |'),
            ('| Davaro | `platform/Davaro/` | no | mfc |\n', ''),
            ('| VelmoData | `VelmoData/` | no | mfc |', '| VelmoData | `VelmoData/` | yes | mfc |'),
        ]
        for old, new in cases:
            with self.subTest(row=old):
                self.assertIn(old, text)
                self.write_readme(text.replace(old, new))
                rc, out = self.run_map()
                self.assertEqual(rc, 1)
                line = text[:text.index(old)].count('\n') + 1
                self.assertIn(f'README.md:{line}: ', out)
                self.assertEqual(self.run_map('--write')[0], 0)
                self.assertEqual(self.read_readme(), text)

    def test_index_faults_are_named_with_their_line(self):
        rows = {n: f'| {n} | Part {n} | VelmoData `VelmoData/bridge/` | `CDataManage` |'
                for n in range(1, readme_map.SUBSYSTEMS + 1)}
        first_line = 6  # the line of subsystem 1 in readme()
        cases = [
            (3, '| 3 | Girders | VelmoData `VelmoData/girders/` | `CPlateGirderApp` |', 'VelmoData/girders/ does not exist'),
            (7, '| 7 | Input | VelmoData `Entravo/framework/` | `CGeneralBaseStd` |',
             'Entravo/framework/ belongs to Entravo, which the row does not name'),
            (9, '| 9 | Drawing | VelmoDBDraw |  |', 'subsystem 9 names no folder'),
            (12, '| 11 | Twice | VelmoData `VelmoData/girder/` | |', 'subsystem 11 has two rows'),
        ]
        for n, row, message in cases:
            with self.subTest(subsystem=n):
                planted = dict(rows)
                planted[n] = row
                self.write_readme(readme(index_rows(planted)))
                self.run_map('--write')
                rc, out = self.run_map()
                self.assertEqual(rc, 1)
                self.assertIn(f'README.md:{first_line + n - 1}: ', out)
                self.assertIn(message, out)
        missing = dict(rows)
        del missing[41]
        self.write_readme(readme(index_rows(missing)))
        self.run_map('--write')
        rc, out = self.run_map()
        self.assertEqual(rc, 1)
        self.assertIn('subsystem 41 has no row', out)

    def test_missing_marks_fail(self):
        self.write_readme('# Velmo\n')
        rc, out = self.run_map()
        self.assertEqual(rc, 1)
        for name in ('index', 'libraries', 'standins'):
            self.assertIn(f'<!-- map:{name} -->', out)


if __name__ == '__main__':
    unittest.main(verbosity=2)
