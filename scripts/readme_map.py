#!/usr/bin/env python3
"""The map of README.md ("Where the code lives") against the tree.

    readme_map.py [--root DIR] [--write]

Two tables of the README are written from cmake/Layers.cmake, one row per
library: the program's libraries and the stand-ins under platform/.  They
stand between the marks <!-- map:libraries --> and <!-- /map:libraries -->
and between <!-- map:standins --> and <!-- /map:standins -->; --write puts
the rows the table gives there, and without it the script fails when the
README's rows differ from them.

The subsystem index between <!-- map:index --> and <!-- /map:index --> is
written by hand, one row per subsystem 1 to 41:

    | <number> | <name> | <library> `<folder>/` ... | <main classes> |

The script fails when a number is missing or doubled, when a folder named
in a row does not exist, or when a folder belongs to another library than
the row names.

Exit status 0 when the README and the tree agree, 1 otherwise.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_layers  # noqa: E402

SUBSYSTEMS = 41
INDEX_ROW_RE = re.compile(r'^\|\s*(\d+)\s*\|([^|]*)\|([^|]*)\|([^|]*)\|\s*$')
FOLDER_RE = re.compile(r'`([^`]+/)`')
NOTE = ('<!-- Written from cmake/Layers.cmake by scripts/readme_map.py --write: '
        'change the table there, not these rows. -->')


def library_rows(rows, standins):
    """The Markdown rows of the program's libraries or of the stand-ins."""
    out = ['| Library | Folder | Qt | Links against |', '|---|---|---|---|']
    for r in rows.values():
        if r.folder.startswith('platform/') != standins:
            continue
        links = ', '.join(r.links) if r.links else '-'
        out.append(f'| {r.name} | `{r.folder}/` | {"yes" if r.qt else "no"} | {links} |')
    return out


def blocks(rows):
    """name of the marked block -> its generated lines."""
    return {
        'libraries': [NOTE] + library_rows(rows, False),
        'standins': [NOTE] + library_rows(rows, True),
    }


def find_block(lines, name):
    """(first, last) line numbers (0-based) inside the marks, or None."""
    try:
        begin = lines.index(f'<!-- map:{name} -->')
        end = lines.index(f'<!-- /map:{name} -->', begin + 1)
    except ValueError:
        return None
    return begin + 1, end


def owner_of(rows, folder):
    """The row whose folder is the longest that holds folder."""
    best = None
    for r in rows.values():
        if folder == r.folder or folder.startswith(r.folder + '/'):
            if best is None or len(r.folder) > len(best.folder):
                best = r
    return best


def index_faults(root, rows, lines, first, last):
    faults = []
    seen = {}
    for no in range(first, last):
        text = lines[no]
        if not text.startswith('|') or text.startswith('|---') or re.match(r'^\|\s*No\b', text):
            continue
        m = INDEX_ROW_RE.match(text)
        if not m:
            faults.append((no + 1, f'not an index row: {text}'))
            continue
        n = int(m.group(1))
        if n in seen:
            faults.append((no + 1, f'subsystem {n} has two rows (the other on line {seen[n]})'))
        seen[n] = no + 1
        where = m.group(3)
        folders = FOLDER_RE.findall(where)
        if not folders:
            faults.append((no + 1, f'subsystem {n} names no folder'))
        names = set(re.findall(r'[A-Za-z][A-Za-z0-9]*', FOLDER_RE.sub(' ', where)))
        for folder in folders:
            folder = folder.rstrip('/')
            if not os.path.isdir(os.path.join(root, folder)):
                faults.append((no + 1, f'subsystem {n}: {folder}/ does not exist'))
                continue
            row = owner_of(rows, folder)
            if row is None:
                faults.append((no + 1, f'subsystem {n}: {folder}/ belongs to no library of the table'))
            elif row.name not in names:
                faults.append((no + 1, f'subsystem {n}: {folder}/ belongs to {row.name}, which the row does not name'))
    for n in range(1, SUBSYSTEMS + 1):
        if n not in seen:
            faults.append((first, f'subsystem {n} has no row'))
    for n in sorted(set(seen) - set(range(1, SUBSYSTEMS + 1))):
        faults.append((seen[n], f'there is no subsystem {n}'))
    return faults


def check(root, readme, table, write=False):
    """The faults of the README as (line, message); with write, the
    generated blocks are put in first."""
    rows = check_layers.read_table(table)
    with open(readme, encoding='utf-8') as f:
        lines = f.read().split('\n')
    faults = []
    changed = False
    for name, want in blocks(rows).items():
        span = find_block(lines, name)
        if span is None:
            faults.append((0, f'the marks <!-- map:{name} --> and <!-- /map:{name} --> are missing'))
            continue
        first, last = span
        have = lines[first:last]
        if have == want:
            continue
        if write:
            lines[first:last] = want
            changed = True
            continue
        for i in range(max(len(have), len(want))):
            h = have[i] if i < len(have) else None
            w = want[i] if i < len(want) else None
            if h != w:
                faults.append((first + i + 1, f'{name}: the README has {h!r}, the table gives {w!r}'))
                break
    span = find_block(lines, 'index')
    if span is None:
        faults.append((0, 'the marks <!-- map:index --> and <!-- /map:index --> are missing'))
    else:
        faults.extend(index_faults(root, rows, lines, *span))
    if changed:
        with open(readme, 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))
    return faults


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--root', default=os.path.dirname(here))
    ap.add_argument('--write', action='store_true', help='write the tables from cmake/Layers.cmake into the README')
    args = ap.parse_args(argv)
    root = os.path.abspath(args.root)
    readme = os.path.join(root, 'README.md')
    table = os.path.join(root, 'cmake', 'Layers.cmake')
    try:
        faults = check(root, readme, table, args.write)
    except (ValueError, OSError) as e:
        print(e, file=sys.stderr)
        return 2
    for line, msg in faults:
        print(f'README.md:{line}: {msg}')
    if faults:
        print(f'README.md differs from the tree in {len(faults)} place(s); '
              'scripts/readme_map.py --write mends the library tables', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
