#pragma once
// A saved check-list book read back as a spreadsheet program sees it: the
// values its formula cells hold as written, and the same book recalculated
// by LibreOffice, so that a test can compare the verdicts Tabwerk cached
// with those LibreOffice computes.

#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "testsupport/LibreOfficeRecalc.h"
#include "testsupport/ShellQuote.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace checklist_book
{
namespace fs = std::filesystem;

// LibreOffice recalculates the book and saves it again into dir/out.
using velmo_test::RecalculateWithLibreOffice;

// The value each formula cell of a saved book holds as written, by sheet
// name and address: what the book shows before anything recalculates it.
inline std::map<std::pair<std::string, std::string>, std::string> FormulaValues(const fs::path& dir, const fs::path& book)
{
	const fs::path script = dir / "formula_values.py";
	if (!fs::exists(script))
		std::ofstream(script) << R"PY(
import sys, zipfile, re, xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main',
      'r': 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'}
z = zipfile.ZipFile(sys.argv[1])
wb = ET.fromstring(z.read('xl/workbook.xml'))
rels = ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))
target = {r.get('Id'): r.get('Target') for r in rels}
shared = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns):
        shared.append(''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])))
for s in wb.find('m:sheets', ns):
    rid = s.get('{%s}id' % ns['r'])
    t = target[rid].lstrip('/')
    path = t if t.startswith('xl/') else 'xl/' + t
    sh = ET.fromstring(z.read(path))
    for c in sh.iter('{%s}c' % ns['m']):
        if c.find('m:f', ns) is None:
            continue
        v = c.find('m:v', ns)
        val = v.text if v is not None and v.text is not None else ''
        if c.get('t') == 's' and val:
            val = shared[int(val)]
        is_ = c.find('m:is', ns)
        if is_ is not None:
            val = ''.join(x.text or '' for x in is_.iter('{%s}t' % ns['m']))
        print('%s\t%s\t%s' % (s.get('name'), c.get('r'), val))
)PY";
	std::map<std::pair<std::string, std::string>, std::string> out;
	std::istringstream in(report_test::Run("/usr/bin/python3 " + velmo_test::ShellQuote(script.string()) + " " + velmo_test::ShellQuote(book.string())));
	for (std::string line; std::getline(in, line);)
	{
		const size_t a = line.find('\t'), b = line.find('\t', a + 1);
		if (a == std::string::npos || b == std::string::npos)
			continue;
		out[{line.substr(0, a), line.substr(a + 1, b - a - 1)}] = line.substr(b + 1);
	}
	return out;
}
}  // namespace checklist_book
