#!/usr/bin/env python3
"""The include checker against a small tree made for it: one planted fault of
each kind must be reported with its file and line, and the same tree without
them must pass.  The tree takes the repository's own cmake/Layers.cmake, so
the walls tried here are the walls of the program.  It lives in a temporary
folder that is removed afterwards, also when a test fails."""

import io
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))

import check_layers  # noqa: E402

TABLE = os.path.join(REPO, 'cmake', 'Layers.cmake')

# Files every variant of the tree holds: what each include below may name,
# and includes that the walls allow.
CLEAN = {
    'platform/mfc/include/mfc/Afx.h': '#pragma once\n#include <cstdio>\n',
    'platform/Trasso/include/Trasso/Line.h': '#pragma once\n#include <mfc/Afx.h>\n',
    'platform/XvGrid/include/XvGrid/GridRecord.h': '#pragma once\n#include <mfc/Afx.h>\n',
    'platform/XvGrid/widgets/include/XvGrid/GridCtrl.h':
        '#pragma once\n#include <XvGrid/GridRecord.h>\n#include <QWidget>\n',
    'platform/QzBaseConc/include/QzBaseConc/TwinVector.h': '#pragma once\n',
    # The view of the drawing library is built on Qt.
    'platform/Davaro/view/src/View.cpp': '#include <QWidget>\n#include <QtGui/QImage>\n#include "View.moc"\n',
    'common/util/Text.h': '#pragma once\n#include <mfc/Afx.h>\n',
    'VelmoData/bridge/Bridge.h': '#pragma once\n#include "common/util/Text.h"\n#include <Trasso/Line.h>\n',
    'VelmoData/girder/Girder.h': '#pragma once\n#include "../bridge/Bridge.h"\n',
    # Names that begin with Q but are libraries of the tree, not Qt.
    'VelmoData/deckdata/Deck.h': '#pragma once\n#include <QzBaseConc/TwinVector.h>\n',
    # Tests of the deck data may build a whole bridge.
    'VelmoData/deckdata/tests/DeckTest.cpp': '#include "VelmoData/bridge/Bridge.h"\n#include <gtest/gtest.h>\n',
    'VelmoCalc/calc/Calc.h': '#pragma once\n#include "VelmoData/girder/Girder.h"\n',
    # Both on the member drawing library's own row.
    'VelmoDBDraw/plan/Plan.cpp': '#include <Trasso/Line.h>\n#include "VelmoData/bridge/Bridge.h"\n',
    'Entravo/steps/Step.cpp': '#include "VelmoCalc/calc/Calc.h"\n#include <QDialog>\n',
}

# path -> (text, [(line, rule)...]): one fault of each kind.
PLANTED = {
    # Data library including the calculation library.
    'VelmoData/bridge/UsesCalc.cpp': ('#include "Bridge.h"\n#include "VelmoCalc/calc/Calc.h"\n', [(2, 'link')]),
    # The drawing options reach data and member drawing only.
    'VelmoUI/options/Option.cpp': ('// options\n\n#include <VelmoCalc/calc/Calc.h>\n', [(3, 'link')]),
    # The drawing options reach the alignments only through the data library
    # (REACHED_ONLY), which does not count.
    'VelmoUI/options/Alignment.cpp': ('#include "VelmoData/bridge/Bridge.h"\n#include <Trasso/Line.h>\n', [(2, 'link')]),
    # A core that shares its header folder with its widgets.
    'platform/XvGrid/src/Record.cpp': ('#include <XvGrid/GridRecord.h>\n#include <XvGrid/GridCtrl.h>\n', [(2, 'link')]),
    'common/util/Text.cpp': ('#include "Text.h"\n#include <QString>\n', [(2, 'qt')]),
    'VelmoCalc/calc/Calc.cpp': ('#include "Calc.h"\n  #  include <QtCore/QList>\n', [(2, 'qt')]),
    'platform/Davaro/src/Core.cpp': ('#include <qglobal.h>\n', [(1, 'qt')]),
    # A stand-in reaching up into the helper library, which it does not link.
    'platform/Trasso/src/Line.cpp': ('#include <Trasso/Line.h>\n#include "common/util/Text.h"\n', [(2, 'platform'), (2, 'link')]),
    # The quantity stand-in, too, stays below the bridge data it is given.
    'platform/Steelrol/src/Walk.cpp': ('#include <mfc/Afx.h>\n#include "VelmoData/bridge/Bridge.h"\n',
                                       [(2, 'platform'), (2, 'link')]),
    'VelmoData/deckdata/Deck.cpp': ('#include "Deck.h"\n#include "VelmoData/girder/Girder.h"\n', [(2, 'data')]),
    'VelmoData/steeltable/Bolt.cpp': ('#include <mfc/Afx.h>\n\n#include "../bridge/Bridge.h"\n', [(3, 'data')]),
    'platform/Unlisted/src/Thing.cpp': ('#include <mfc/Afx.h>\n', [(None, 'table')]),
}


# A library that VelmoUI reaches through VelmoData but does not link itself.
REACHED_ONLY = ('VelmoUI', 'Trasso')


def write_tree(root, files):
    os.makedirs(os.path.join(root, 'cmake'))
    shutil.copy(TABLE, os.path.join(root, 'cmake', 'Layers.cmake'))
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)


def found(faults):
    """(file, line or None, rule) of every fault."""
    out = set()
    for where, rule, _ in faults:
        path, _, line = where.partition(':')
        out.add((path, int(line) if line else None, rule))
    return out


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix='velmo-layers-')
        self.addCleanup(shutil.rmtree, self.root, True)

    def run_checker(self):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            rc = check_layers.main(['--root', self.root])
        return rc, out.getvalue()

    def test_clean_tree_passes(self):
        write_tree(self.root, CLEAN)
        rc, out = self.run_checker()
        self.assertEqual(out, '')
        self.assertEqual(rc, 0)

    def test_every_planted_fault_is_named_with_file_and_line(self):
        files = dict(CLEAN)
        files.update({rel: text for rel, (text, _) in PLANTED.items()})
        write_tree(self.root, files)
        rows = check_layers.read_table(TABLE)
        name, reached = REACHED_ONLY
        self.assertIn(reached, check_layers.reach(rows, name))
        self.assertNotIn(reached, rows[name].links)
        expected = {(rel, line, rule) for rel, (_, faults) in PLANTED.items() for line, rule in faults}
        faults = check_layers.check(self.root, os.path.join(self.root, 'cmake', 'Layers.cmake'))
        self.assertEqual(found(faults), expected)
        self.assertEqual({rule for _, rule, _ in faults}, {'link', 'qt', 'platform', 'data', 'table'})
        rc, out = self.run_checker()
        self.assertEqual(rc, 1)
        self.assertIn('VelmoData/bridge/UsesCalc.cpp:2: [link] VelmoCalc/calc/Calc.h belongs to VelmoCalc', out)
        self.assertIn('common/util/Text.cpp:2: [qt] QString is a Qt header', out)
        self.assertIn('VelmoUI/options/Alignment.cpp:2: [link] platform/Trasso/include/Trasso/Line.h '
                      'belongs to Trasso, which VelmoUI does not link', out)
        self.assertIn('platform/Trasso/src/Line.cpp:2: [platform] common/util/Text.h lies outside platform/', out)
        self.assertIn('VelmoData/deckdata/Deck.cpp:2: [data] VelmoData/girder/Girder.h', out)
        self.assertIn('platform/Unlisted/src/Thing.cpp: [table] platform/Unlisted has no row', out)

    def test_faults_of_the_table_itself(self):
        cases = [
            ('velmo_layer(A a LINKS B)', 'A links B, which has no row'),
            ('velmo_layer(A a LINKS B)\nvelmo_layer(B b QT)', 'A is built without Qt but links B'),
            ('velmo_layer(A a LINKS B)\nvelmo_layer(B b LINKS A)', 'A links itself'),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                table = os.path.join(self.root, 'Layers.cmake')
                with open(table, 'w', encoding='utf-8') as f:
                    f.write(text + '\n')
                faults = check_layers.table_faults(check_layers.read_table(table), 'Layers.cmake')
                self.assertTrue(any(message in m for _, rule, m in faults if rule == 'table'), faults)

    def test_the_table_holds_the_deliverables_links(self):
        rows = check_layers.read_table(TABLE)
        products = ['VelmoData', 'VelmoDBDraw', 'VelmoCalc', 'Entravo', 'VelmoDraw',
                    'VelmoUI', 'VelmoOutCalc', 'VelmoOutBM']
        want = {
            'VelmoData': set(),
            'VelmoCalc': {'VelmoData'},
            'VelmoDBDraw': {'VelmoData'},
            'Entravo': {'VelmoData', 'VelmoDBDraw', 'VelmoCalc'},
            'VelmoDraw': {'VelmoData', 'VelmoDBDraw', 'VelmoCalc'},
            'VelmoUI': {'VelmoData', 'VelmoDBDraw'},
            'VelmoOutCalc': {'VelmoData', 'VelmoCalc', 'VelmoDBDraw', 'Entravo'},
            'VelmoOutBM': {'VelmoData', 'VelmoCalc', 'VelmoDBDraw', 'Entravo'},
        }
        for name, links in want.items():
            with self.subTest(library=name):
                reached = check_layers.reach(rows, name) & set(products)
                self.assertEqual(reached, links)
        self.assertTrue(set(products) <= check_layers.reach(rows, 'Velmo2010'))
        self.assertEqual(check_layers.table_faults(rows, 'Layers.cmake'), [])


if __name__ == '__main__':
    unittest.main(verbosity=2)
