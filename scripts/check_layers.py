#!/usr/bin/env python3
"""Checks every #include of the tree against the table of cmake/Layers.cmake.

    check_layers.py [--root DIR] [--table FILE] [--print]

A file belongs to the table row with the longest folder that holds it.  An
include is looked up the way the compiler finds it: beside the including
file (quoted form only), then below the repository root and below the
include/ folder of every row.  It fails, naming file and line, on:

  link      a header of another library that is not on the including
            library's row: a library reached only through the libraries it
            links does not count, so that the row shows every library whose
            headers it uses;
  qt        a Qt header in a library whose row is not marked QT;
  platform  a file under platform/ that includes common/ or a program folder;
  data      VelmoData/steeltable/ or VelmoData/deckdata/ (outside their tests)
            including VelmoData/bridge/, girder/ or crossmember/: the steel
            tables and the deck data sit below the bridge they serve;
  table     a source folder under platform/ or with a CMakeLists.txt at the
            top that has no row, or a row that links an unknown row, a row on
            Qt from a row without it, or itself through others.

Exit status 0 when nothing is found, 1 otherwise.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hh', '.hpp', '.hxx', '.inl', '.ipp', '.c', '.cc', '.cpp', '.cxx')
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ROW_RE = re.compile(r'\bvelmo_layer\s*\(([^)]*)\)', re.S)
# Qt's own headers: class headers (<QWidget>), module paths (<QtCore/...>),
# lower-case headers (<qglobal.h>) and what moc and uic generate.
QT_RE = re.compile(r'^(Qt[A-Za-z0-9]*(/|$)|Q[A-Z][A-Za-z0-9]*$|q[a-z0-9_]+\.h$|moc_.*|.*\.moc$|ui_.*\.h$)')
DATA_BELOW = ('VelmoData/steeltable/', 'VelmoData/deckdata/')
DATA_ABOVE = ('VelmoData/bridge/', 'VelmoData/girder/', 'VelmoData/crossmember/')
TEST_DIRS = ('tests', 'bench')


class Row:
    def __init__(self, name, folder, qt, links, line):
        self.name = name
        self.folder = folder
        self.qt = qt
        self.links = links
        self.line = line


def read_table(path):
    """The rows of the table in their order, as a dict name -> Row."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    # Comments out, keeping the line breaks so that rows keep their line.
    code = re.sub(r'#[^\n]*', '', text)
    rows = {}
    for m in ROW_RE.finditer(code):
        words = m.group(1).split()
        line = code.count('\n', 0, m.start()) + 1
        if len(words) < 2:
            raise ValueError(f'{path}:{line}: a row needs a library and a folder')
        name, folder, rest = words[0], words[1].rstrip('/'), words[2:]
        qt = False
        links = []
        in_links = False
        for w in rest:
            if w == 'LINKS':
                in_links = True
            elif w == 'QT' and not in_links:
                qt = True
            elif in_links:
                links.append(w)
            else:
                raise ValueError(f'{path}:{line}: {name}: unknown word {w}')
        if name in rows:
            raise ValueError(f'{path}:{line}: {name} has two rows')
        rows[name] = Row(name, folder, qt, links, line)
    if not rows:
        raise ValueError(f'{path}: no velmo_layer rows')
    return rows


def reach(rows, name):
    """Every row that name links, directly or through the rows it links."""
    seen = set()
    todo = list(rows[name].links)
    while todo:
        n = todo.pop()
        if n in seen or n not in rows:
            continue
        seen.add(n)
        todo.extend(rows[n].links)
    return seen


def table_faults(rows, table_name):
    faults = []
    for r in rows.values():
        where = f'{table_name}:{r.line}'
        for l in r.links:
            if l not in rows:
                faults.append((where, 'table', f'{r.name} links {l}, which has no row'))
            elif rows[l].qt and not r.qt:
                faults.append((where, 'table', f'{r.name} is built without Qt but links {l}, which is built on Qt'))
        if r.name in reach(rows, r.name):
            faults.append((where, 'table', f'{r.name} links itself through the libraries it links'))
    return faults


class Tree:
    def __init__(self, root, rows):
        self.root = os.path.abspath(root)
        self.rows = rows
        # Longest folder first, so that a folder inside another row's
        # folder (platform/Davaro/view) wins over its parent.
        self.folders = sorted(((r.folder, r.name) for r in rows.values()), key=lambda fr: -len(fr[0]))
        self.include_roots = [''] + [r.folder + '/include' for r in rows.values()
                                     if os.path.isdir(os.path.join(self.root, r.folder, 'include'))]
        self.program_folders = {r.folder.split('/')[0] for r in rows.values()
                                if not r.folder.startswith('platform/')}
        self._exists = {}

    def owner(self, rel):
        for folder, name in self.folders:
            if rel.startswith(folder + '/'):
                return name
        return None

    def is_file(self, rel):
        if rel not in self._exists:
            self._exists[rel] = os.path.isfile(os.path.join(self.root, rel))
        return self._exists[rel]

    def resolve(self, incl, quoted, rel_dir):
        """The files of the tree an include may name, relative to the root."""
        if quoted:
            here = os.path.normpath(os.path.join(rel_dir, incl))
            if not here.startswith('..') and self.is_file(here):
                return [here]
        found = []
        for r in self.include_roots:
            cand = os.path.normpath(os.path.join(r, incl))
            if not cand.startswith('..') and self.is_file(cand):
                found.append(cand)
        return found

    def sources(self):
        for dirpath, dirnames, filenames in os.walk(self.root):
            rel_dir = os.path.relpath(dirpath, self.root)
            rel_dir = '' if rel_dir == '.' else rel_dir
            # No hidden folders, build trees or caches.
            dirnames[:] = sorted(d for d in dirnames
                                 if not d.startswith('.') and d != '__pycache__'
                                 and not (rel_dir == '' and d.startswith('build')))
            for fn in sorted(filenames):
                if fn.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(rel_dir, fn) if rel_dir else fn


def in_tests(rel):
    return any(part in TEST_DIRS for part in rel.split('/')[:-1])


def check_file(tree, rel, faults):
    rows = tree.rows
    owner = tree.owner(rel)
    top = rel.split('/')[0]
    if owner is None:
        if top == 'platform' or os.path.isfile(os.path.join(tree.root, top, 'CMakeLists.txt')):
            folder = '/'.join(rel.split('/')[:2]) if top == 'platform' else top
            faults.append((rel, 'table', f'{folder} has no row in the table'))
        return
    row = rows[owner]
    allowed = set(row.links) | {owner}
    rel_dir = os.path.dirname(rel)
    try:
        with open(os.path.join(tree.root, rel), encoding='utf-8', errors='replace') as f:
            lines = f.readlines()
    except OSError as e:
        faults.append((rel, 'table', f'cannot be read: {e}'))
        return
    for no, text in enumerate(lines, 1):
        m = INCLUDE_RE.match(text)
        if not m:
            continue
        quoted, incl = m.group(1) == '"', m.group(2).strip()
        where = f'{rel}:{no}'
        found = tree.resolve(incl, quoted, rel_dir)
        owners = [tree.owner(p) for p in found]
        if not found:
            if not row.qt and QT_RE.match(incl):
                faults.append((where, 'qt', f'{incl} is a Qt header, and {owner} is built without Qt'))
        elif not any(o is None or o in allowed for o in owners):
            other = next(o for o in owners if o is not None)
            faults.append((where, 'link', f'{found[0]} belongs to {other}, which {owner} does not link'))
        if top == 'platform':
            named = found or [incl]
            if any(p.split('/')[0] in tree.program_folders for p in named):
                faults.append((where, 'platform', f'{found[0] if found else incl} lies outside platform/'))
        if rel.startswith(DATA_BELOW) and not in_tests(rel):
            named = found or [os.path.normpath(os.path.join(rel_dir, incl)) if quoted else incl]
            if any(p.startswith(DATA_ABOVE) for p in named):
                faults.append((where, 'data', f'{named[0]} is bridge, girder or cross-member data, '
                                              'which the steel tables and the deck data sit below'))


def check(root, table):
    rows = read_table(table)
    faults = table_faults(rows, os.path.relpath(table, root) if table.startswith(os.path.abspath(root)) else table)
    tree = Tree(root, rows)
    for rel in tree.sources():
        check_file(tree, rel, faults)
    return faults


def print_table(rows):
    for r in rows.values():
        links = ', '.join(r.links) if r.links else '-'
        print(f'| {r.name} | `{r.folder}/` | {"yes" if r.qt else "no"} | {links} |')


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--root', default=os.path.dirname(here))
    ap.add_argument('--table')
    ap.add_argument('--print', action='store_true', help='print the table as a Markdown table and stop')
    args = ap.parse_args(argv)
    root = os.path.abspath(args.root)
    table = os.path.abspath(args.table or os.path.join(root, 'cmake', 'Layers.cmake'))
    try:
        if args.print:
            print_table(read_table(table))
            return 0
        faults = check(root, table)
    except ValueError as e:
        print(e, file=sys.stderr)
        return 2
    for where, rule, msg in faults:
        print(f'{where}: [{rule}] {msg}')
    if faults:
        print(f'{len(faults)} include(s) break the walls of {os.path.relpath(table, root)}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
