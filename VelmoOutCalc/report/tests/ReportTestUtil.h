#pragma once
// Helpers of the report library's tests: the cell styles and merges of a
// written book, the sheet names of a saved .xlsx, LibreOffice's values.

#include "testsupport/ShellQuote.h"
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace report_test
{

// The one application object of the test program (windows, pictures).
inline QApplication* TestApp()
{
	static int argc = 1;
	static char name[] = "VelmoOutCalc_tests";
	static char* argv[] = {name, nullptr};
	static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
	return app;
}

inline std::string Run(const std::string& cmd, int* pStatus = nullptr)
{
	std::string out;
	FILE* f = ::popen(cmd.c_str(), "r");
	if (!f)
		return out;
	char buf[4096];
	size_t n;
	while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
		out.append(buf, n);
	const int st = ::pclose(f);
	if (pStatus)
		*pStatus = st;
	return out;
}

// The sheet names of a saved workbook, in order.
inline std::vector<std::string> SheetNames(const std::filesystem::path& file)
{
	const std::string xml =
	    Run("/usr/bin/python3 -c 'import sys,zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(\"xl/workbook.xml\").decode())' " +
	        velmo_test::ShellQuote(file.string()) + " 2>/dev/null");
	std::vector<std::string> names;
	size_t pos = 0;
	while ((pos = xml.find("<sheet ", pos)) != std::string::npos)
	{
		const size_t a = xml.find("name=\"", pos);
		const size_t b = xml.find('"', a + 6);
		std::string s = xml.substr(a + 6, b - a - 6);
		for (size_t i; (i = s.find("&amp;")) != std::string::npos;)
			s.replace(i, 5, "&");
		names.push_back(s);
		pos = b;
	}
	return names;
}

inline const CXLStyle* CellStyle(CXLControl& xl, int r, int c)
{
	CXLBook* pBook = xl.GetBook();
	const CXLCellData* pCell = pBook->GetSheet(xl.GetActiveSheetIndex()).FindCell(r, c);
	if (pCell == nullptr || pCell->m_nStyle == 0)
		return nullptr;
	return &pBook->GetStyle(pCell->m_nStyle);
}

inline bool IsMerged(CXLControl& xl, int r1, int c1, int r2, int c2)
{
	for (const CXLRect& m : xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Merges)
		if (m.m_nRow1 == r1 && m.m_nCol1 == c1 && m.m_nRow2 == r2 && m.m_nCol2 == c2)
			return true;
	return false;
}

// Whether a number's text shows in the cell at row r, column c (0-based)
// or in the merged range it starts, rather than as ###: LibreOffice draws
// the report's face with DejaVu Sans (a digit 0.636 em, a full stop 0.318,
// a minus 0.361) and makes a column of p pixels in the book about p points
// wide; the cell keeps about 2 points of margin.
inline bool NumberShows(CXLControl& xl, int r, int c, const std::string& text, double dSizePt = 9.0)
{
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	int c2 = c;
	for (const CXLRect& m : sheet.m_Merges)
		if (m.Contains(r, c))
		{
			if (m.m_nRow1 != r || m.m_nCol1 != c)
				return false;  // not the range's first cell: nothing shows there
			c2 = m.m_nCol2;
		}
	double dCell = 0;
	for (int k = c; k <= c2; ++k)
		dCell += sheet.GetColumnWidthPoints(k) / 0.75;
	double dEm = 0;
	for (char ch : text)
		dEm += (ch >= '0' && ch <= '9') ? 0.6362 : ch == '.' || ch == ',' ? 0.318 : ch == '-' ? 0.361 : 0.6;
	return dEm * dSizePt + 2.0 <= dCell;
}

// How far right (points from the left of column A) the written cells of a
// sheet reach, each with the merged range it starts, and its pictures: what
// a page must carry for nothing of the sheet to be cut off or shrunk.
// dColumnScale widens every column by that factor (see ShownWidth).
inline double UsedWidth(const CXLSheet& sheet, double dColumnScale = 1.0)
{
	auto left = [&](int c) {
		double d = 0.0;
		for (int k = 0; k < c; ++k)
			d += sheet.GetColumnWidthPoints(k) * dColumnScale;
		return d;
	};
	int nLastCol = -1;
	for (int r = 0; r < sheet.GetRowCount(); ++r)
	{
		const CXLRow* pRow = sheet.FindRow(r);
		for (int c = 0; c < static_cast<int>(pRow->m_Cells.size()); ++c)
		{
			const CXLCellData& cell = pRow->m_Cells[c];
			if ((cell.m_Value.IsEmpty() || (cell.m_Value.m_nType == CXLValue::Text && cell.m_Value.m_strText.empty())) &&
			    !cell.m_pFormula)
				continue;
			int c2 = c;
			for (const CXLRect& m : sheet.m_Merges)
				if (m.m_nRow1 == r && m.m_nCol1 == c)
					c2 = m.m_nCol2;
			nLastCol = std::max(nLastCol, c2);
		}
	}
	double dRight = left(nLastCol + 1);
	for (const CXLPicture& pic : sheet.m_Pictures)
		dRight = std::max(dRight, left(pic.m_nCol) + pic.m_dOffsetX + pic.m_dWidth);
	return dRight;
}

// The used width as LibreOffice lays the sheet out on a machine without
// the book's Calibri: it draws a column of p pixels about p points wide
// (a third wider than the 0.75 p points of a spreadsheet at 96 dpi), so a
// sheet whose page holds this prints at full size in either.
inline double ShownWidth(const CXLSheet& sheet) { return UsedWidth(sheet, 1.0 / 0.75); }

// The advance (em) of a one-byte character in DejaVu Sans; 0.6 for a
// letter and for any other character below the wide ones.
inline double NarrowGlyphEm(char ch)
{
	if (ch >= '0' && ch <= '9')
		return 0.6362;
	switch (ch)
	{
	case ' ': case '.': case ',': return 0.318;
	case ':': case ';': case '/': return 0.337;
	case '(': case ')': case '[': case ']': case '{': case '}': return 0.390;
	case '-': return 0.361;
	case '*': return 0.5;
	case '+': case '=': case '<': case '>': return 0.838;
	default: return 0.6;
	}
}

// How far right (points) the texts of the active sheet run that stand in
// no merged range, each over the empty cells to its right as a viewer
// draws it: LibreOffice draws the report's face with DejaVu Sans and a
// Hangul fallback (a wide character one em, a digit 0.636 em, others
// about 0.6 em), at the cell's font size.  The cell of the farthest is put
// in *pWhere.
inline double TextRunOn(CXLControl& xl, std::string* pWhere = nullptr)
{
	const CXLBook& book = *xl.GetBook();
	const int nSheet = xl.GetActiveSheetIndex();
	const CXLSheet& sheet = book.GetSheet(nSheet);
	auto left = [&](int c) {
		double d = 0.0;
		for (int k = 0; k < c; ++k)
			d += sheet.GetColumnWidthPoints(k);
		return d;
	};
	double dRight = 0.0;
	for (int r = 0; r < sheet.GetRowCount(); ++r)
	{
		const CXLRow* pRow = sheet.FindRow(r);
		for (int c = 0; c < static_cast<int>(pRow->m_Cells.size()); ++c)
		{
			const CXLValue& v = pRow->m_Cells[c].m_Value;
			if (v.m_nType != CXLValue::Text || v.m_strText.empty() || pRow->m_Cells[c].m_pFormula)
				continue;
			bool bMerged = false;
			for (const CXLRect& m : sheet.m_Merges)
				bMerged = bMerged || m.Contains(r, c);
			if (bMerged)
				continue;
			double dEm = 0.0;
			for (size_t i = 0; i < v.m_strText.size();)
			{
				const unsigned char ch = static_cast<unsigned char>(v.m_strText[i]);
				const size_t n = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
				dEm += n >= 3 && ch >= 0xE2 && !(ch == 0xE2 && static_cast<unsigned char>(v.m_strText[i + 1]) < 0xBA)
				           ? 1.0
				           : NarrowGlyphEm(static_cast<char>(ch));
				i += n;
			}
			const CXLStyle style = book.GetEffectiveStyle(nSheet, r, c);
			double d = left(c) + dEm * style.m_dSize.value_or(9.0);
			// It runs on only over empty cells.
			for (int k = c + 1; k < static_cast<int>(pRow->m_Cells.size()); ++k)
				if (!pRow->m_Cells[k].m_Value.IsEmpty() || pRow->m_Cells[k].m_pFormula)
				{
					d = std::min(d, left(k));
					break;
				}
			if (d > dRight)
			{
				dRight = d;
				if (pWhere)
					*pWhere = std::string(CXLControl::GetCellStr(r, c));
			}
		}
	}
	return dRight;
}

// One part of a saved .xlsx (a zip file), read with the system's Python.
inline std::string XlsxPart(const std::filesystem::path& file, const std::string& part)
{
	return Run("/usr/bin/python3 -c 'import sys,zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())' " +
	           velmo_test::ShellQuote(file.string()) + " " + velmo_test::ShellQuote(part) + " 2>/dev/null");
}

inline size_t MergeCount(CXLControl& xl) { return xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Merges.size(); }

// LibreOffice converts every sheet of the file to CSV in outDir (a private
// profile that recalculates every .xlsx on load); the CSV of a sheet is
// <stem>-<sheet>.csv.  Answers the run's output; status 0 when it ran.
inline std::string ConvertWithLibreOffice(const std::filesystem::path& dir, const std::string& fileName, int* pStatus)
{
	const auto profile = dir / "profile";
	std::filesystem::create_directories(profile / "user");
	std::ofstream(profile / "user" / "registrymodifications.xcu")
	    << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	       "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
	       "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
	       "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
	       "oor:op=\"fuse\"><value>0</value></prop></item>\n"
	       "</oor:items>\n";
	const std::string cmd = "cd " + velmo_test::ShellQuote(dir) + " && timeout 600 soffice " +
	                        velmo_test::UserInstallationArg(profile) +
	                        " --headless --norestore --nolockcheck --convert-to "
	                        "'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,false,false,false,false,-1' "
	                        "--outdir out " +
	                        velmo_test::ShellQuote(fileName) + " 2>&1";
	return Run(cmd, pStatus);
}

inline std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& p)
{
	std::ifstream in(p, std::ios::binary);
	std::stringstream ss;
	ss << in.rdbuf();
	const std::string text = ss.str();
	std::vector<std::vector<std::string>> rows(1);
	std::string field;
	bool inQuotes = false;
	for (size_t i = 0; i < text.size(); ++i)
	{
		const char c = text[i];
		if (inQuotes)
		{
			if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
			{
				field += '"';
				++i;
			}
			else if (c == '"')
				inQuotes = false;
			else
				field += c;
		}
		else if (c == '"')
			inQuotes = true;
		else if (c == ',')
		{
			rows.back().push_back(field);
			field.clear();
		}
		else if (c == '\n')
		{
			rows.back().push_back(field);
			field.clear();
			rows.emplace_back();
		}
		else if (c != '\r')
			field += c;
	}
	if (!field.empty() || !rows.back().empty())
		rows.back().push_back(field);
	if (rows.back().empty())
		rows.pop_back();
	return rows;
}

} // namespace report_test
