// The weld test workbook: the input sheet lists per girder the girder
// length, the flange butt joints by width and zone (counts and lengths),
// the web butt and horizontal stiffener welds and the support stiffener
// welds; the basis sheet sums them over the girders through references
// the input sheet leaves; the summary sheet is the template's own.
//
// Each girder column shows that girder's own flange joints: the width rows
// of a flange are the distinct widths over all girders, and a girder
// without a joint of a width shows 0 there.

#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include "VelmoOutBM/bm/BookRunFault.h"
#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"

#include <Tabwerk/XLControl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmonondestructionxl_detail
{
// The index is the sheet type: WriteSheet switches on the same 0, 1 and 2, and GetSheetName looks
// names up by it. Every name must match a sheet in the template, as the writers activate sheets by
// these strings.
const char* const kSheetNames[3] = {"비파괴검사(입력값)", "비파괴검사(산출근거)", "비파괴검사(수량집계표)"};
const char* const kZoneNames[3] = {"인장부", "교번부", "압축부"};
// Indexed by flange (0 upper, 1 lower), then by zone in the order of kZoneNames. The counts from
// GetFlangeButtJoint and the references at the end of WriteInputSheet follow the same zone order,
// so a change of order has to be made in all of them.
const char* const kZoneKeys[2][3] = {{"TensionUpper", "ComplexUpper", "CompressUpper"},
	{"TensionLower", "ComplexLower", "CompressLower"}};
// Zero-based. Each girder takes four columns from here: the first L to O, the second P to S.
constexpr long kFirstGirderCol = 11;  // L

// The joints of one flange of every girder.
struct FlangeJoints
{
	std::vector<double> widths;  // distinct over all girders, ascending
	// [girder][zone][width row]
	std::vector<std::vector<std::vector<double>>> counts;
	// A flange without joints still takes one row, which is filled with 0, so merges and sum
	// ranges never come out empty. Code that walks Rows() must therefore test widths.empty()
	// before it indexes widths or counts.
	long Rows() const { return std::max<long>(1, static_cast<long>(widths.size())); }
};

// Works in two passes, since the rows of the table are known only after every girder has been
// read. The first pass gathers each girder's own widths and counts, the second spreads them over
// the common rows. With girders of widths 500, 700 and 600, 700 the rows are 500, 600, 700, and
// counts 2, 4 of the second girder become 0, 2, 4.
FlangeJoints CollectJoints(const CBMQuantityCalc& calc, long nGirders, BOOL bUpper)
{
	FlangeJoints f;
	std::vector<std::vector<double>> distinct(static_cast<size_t>(nGirders));
	std::vector<std::vector<std::vector<double>>> counts(static_cast<size_t>(nGirders));
	for (long g = 0; g < nGirders; ++g)
	{
		std::vector<double> w, d;
		std::vector<long> z;
		double c[CBMQuantityCalc::kZones][CBMQuantityCalc::kMaxWidths];
		calc.GetFlangeButtJoint(g, bUpper, w, z, d, c);
		distinct[g] = d;
		counts[g].assign(CBMQuantityCalc::kZones, std::vector<double>(d.size()));
		for (int k = 0; k < CBMQuantityCalc::kZones; ++k)
			for (size_t i = 0; i < d.size(); ++i)
				counts[g][k][i] = c[k][i];
		// Widths are computed doubles, so they are compared within a tolerance. The second pass
		// uses the same one, so each width finds the row it was merged into here.
		for (double x : d)
			if (std::none_of(f.widths.begin(), f.widths.end(), [x](double y) { return std::fabs(x - y) < 1e-10; }))
				f.widths.push_back(x);
	}
	// The sort has to precede the spreading below, which stores counts by row index.
	std::sort(f.widths.begin(), f.widths.end());
	f.counts.assign(static_cast<size_t>(nGirders),
		std::vector<std::vector<double>>(CBMQuantityCalc::kZones, std::vector<double>(f.widths.size(), 0.0)));
	for (long g = 0; g < nGirders; ++g)
		for (size_t i = 0; i < distinct[g].size(); ++i)
			for (size_t r = 0; r < f.widths.size(); ++r)
				if (std::fabs(distinct[g][i] - f.widths[r]) < 1e-10)
					for (int k = 0; k < CBMQuantityCalc::kZones; ++k)
						f.counts[g][k][r] = counts[g][k][i];
	return f;
}

// The plate number, counted from 1, appears only when the flange has several rows: a single row
// reads "상판", two read "상판1" and "상판2".
CString PlateLabel(BOOL bUpper, long nRows, long i)
{
	CString s = bUpper ? "상판" : "하판";
	if (nRows > 1)
	{
		CString t;
		t.Format("%s%ld", (LPCTSTR)s, i + 1);
		return t;
	}
	return s;
}

// Callers pass metres, so three decimals keep whole millimetres: 12345.678 mm goes in as "12.346".
// Formulas on the sheet then work from this rounded figure.
CString Fmt3(double d)
{
	CString s;
	s.Format("%.3f", d);
	return s;
}
}  // namespace velmonondestructionxl_detail

using namespace velmonondestructionxl_detail;

CVelmoNonDestructionXL::CVelmoNonDestructionXL(CVelmoOutBMStd* pStd) : CBMBookWorker(pStd)
{
	m_strTemplate = CXLControl::GetTemplateFolder() + "\\VelmoOutXLNonDestruction.dll";
}

CVelmoNonDestructionXL::~CVelmoNonDestructionXL()
{
	// The book run fills and reads m_mapRef, so it has to end before the map is emptied.
	WaitForWork();
	m_mapRef.RemoveAll();
}

// Takes a zero-based column, from 0 to 701. The first of two letters is lower case, which cell
// references accept: 11 gives "L", 27 gives "aB".
CString CVelmoNonDestructionXL::GetColumnLetter(long nCol)
{
	CString s;
	const long q = nCol / 26, r = nCol % 26;
	if (q > 0)
		s += static_cast<char>(q + 96);
	s += static_cast<char>('A' + r);
	return s;
}

// An index outside the list or a type other than 0 to 2 gives an empty name.
CString CVelmoNonDestructionXL::GetSheetName(long nIndex) const
{
	const long t = nIndex >= 0 && nIndex < 255 ? m_nSheetType[nIndex] : -1;
	return t >= 0 && t <= 2 ? CString(kSheetNames[t]) : CString();
}

void CVelmoNonDestructionXL::WriteSheet(CXLControl* pXL, long nType, CStringArray& arrUsed)
{
	if (IsAbort())
		return;
	switch (nType)
	{
	case 0: WriteInputSheet(pXL, arrUsed); break;
	case 1: WriteBasisSheet(pXL, arrUsed); break;
	case 2: WriteSummarySheet(pXL, arrUsed); break;
	default: break;
	}
}

UINT CVelmoNonDestructionXL::DoWork()
{
	return RunBook("출력완료", [this](CXLControl& xl) { WriteBook(xl); });
}

void CVelmoNonDestructionXL::WriteBook(CXLControl& xl)
{
	CStringArray arrUsed;
	int nPercent = 0;
	// Sheets are written in the order of m_nSheetType. The input sheet has to come before the
	// basis sheet, whose formulas are built from the references the input sheet puts into
	// m_mapRef.
	for (long i = 0; i < m_nSheet; ++i)
	{
		// Integer division: three sheets show 33, 66 and 99 percent. It stands inside the loop, so
		// a count of 0 never divides.
		nPercent += 100 / m_nSheet;
		SetProgress(GetSheetName(i), nPercent);
		WriteSheet(&xl, m_nSheetType[i], arrUsed);
	}
	xl.DeleteSheetNotUsed(arrUsed);
	xl.SaveAs(m_strSavePath);
	xl.QuitXL();
}

// Nothing is written here, but the sheet must be entered in arrUsed, or DeleteSheetNotUsed would
// drop it from the book.
void CVelmoNonDestructionXL::WriteSummarySheet(CXLControl* pXL, CStringArray& arrUsed)
{
	pXL->SetActiveSheet(kSheetNames[2]);
	arrUsed.Add(kSheetNames[2]);
}

void CVelmoNonDestructionXL::WriteBasisSheet(CXLControl* pXL, CStringArray& arrUsed)
{
	pXL->SetActiveSheet(kSheetNames[1]);
	arrUsed.Add(kSheetNames[1]);
	CVelmoOutBMFormat* pFmt = m_pStd->GetVelmoOutBMFormat();
	// A key that is not in the map gives empty text.
	auto ref = [this](LPCTSTR key) {
		CString s;
		m_mapRef.Lookup(key, s);
		return s;
	};
	// One line per template cell to fill: its row, the last column of the merged span from K, one
	// or two keys of m_mapRef and the decimals. Two keys are added, upper plus lower flange; a
	// null second key means a single reference. The keys must be spelled as at the end of
	// WriteInputSheet.
	const struct
	{
		long nRow;
		const char* szLast;
		const char* szKey1;
		const char* szKey2;
		long nDec;
	} cells[] = {
		{15, "L", "Connect_TenUp_Size", "Connect_TenLo_Size", 0},
		{18, "L", "Connect_AlterUp_Size", "Connect_AlterLo_Size", 0},
		{45, "M", "Connect_TenUp_Length", "Connect_TenLo_Length", 3},
		{48, "M", "Connect_AlterUp_Length", "Connect_AlterLo_Length", 3},
		{51, "M", "Connect_ComUp_Length", "Connect_ComLo_Length", 3},
		{54, "M", "Connect_WebButtWeld_Length", nullptr, 3},
		{57, "M", "JijumStiffener_Length", nullptr, 3},
		{70, "M", "HStiffener_Length", nullptr, 3},
		{73, "L", "Girder_Length", nullptr, 3},
	};
	for (const auto& c : cells)
	{
		CString s;
		if (c.szKey2)
			s.Format("=%s+%s", (LPCTSTR)ref(c.szKey1), (LPCTSTR)ref(c.szKey2));
		else
			s.Format("=%s", (LPCTSTR)ref(c.szKey1));
		// SetXLText takes the row by pointer and the table is const, so it gets a copy.
		long nRow = c.nRow;
		pFmt->SetXLText(pXL, s, &nRow, "K", c.szLast, 0, 1, 9, 0, 6, "", c.nDec);
	}
}

void CVelmoNonDestructionXL::WriteInputSheet(CXLControl* pXL, CStringArray& arrUsed)
{
	const CString sSheet = kSheetNames[0];
	pXL->SetActiveSheet(sSheet);
	arrUsed.Add(sSheet);
	CVelmoOutBMFormat* pFmt = m_pStd->GetVelmoOutBMFormat();
	// The formatter belongs to m_pStd, not to this sheet, so references left from earlier writing
	// are cleared before the width and count cells register theirs.
	pFmt->ClearCellRefs();
	CDararIzidurApp* pBridge = m_pStd->GetBridgeApp();
	// Without a bridge both counts are 0: no girder columns are written, but the labels still are,
	// with one support.
	const long nG = pBridge ? std::max(0L, pBridge->GetGirdersu()) : 0;
	const long S = pBridge ? std::max(0L, pBridge->m_nQtyJigan) : 0;
	std::vector<double> web, hstiff;
	m_pCalc->GetWebButtWeldLength(web);
	m_pCalc->GetHStiffWeldLength(hstiff);
	const FlangeJoints joints[2] = {CollectJoints(*m_pCalc, nG, TRUE), CollectJoints(*m_pCalc, nG, FALSE)};
	// R rows make up one group of plates, and the whole layout follows from it: widths from row 6,
	// counts from 6 + R, lengths from 6 + 4R, the web row at 6 + 7R. With U = 2 and L = 1 these
	// are rows 6, 9, 18 and 27.
	const long U = joints[0].Rows(), L = joints[1].Rows(), R = U + L;

	// The row is copied, so the caller's counter moves only where the caller moves it.
	auto text = [&](const CString& s, long nRow, LPCTSTR c1, LPCTSTR c2, long nStep = 0) {
		long r = nRow;
		pFmt->SetXLText(pXL, s, &r, c1, c2, nStep, 1, 9, 0, 6, "", 3);
	};
	// Label block.
	text("거 더 번 호", 4, "B", "I");
	text("단위", 4, "J", "K");
	text("거 더 연 장", 5, "B", "I");
	text("m", 5, "J", "K");
	text("플랜지 폭원", 6, "B", "F");
	// SetMergeCell counts rows and columns from 0, while the text calls take sheet rows from 1 and
	// column letters: this merges B to F from row 6 over R rows.
	pXL->SetMergeCell(5, 1, 5 + R - 1, 5);
	long row = 6;
	// One row a flange plate, the upper ones first, with its unit.
	auto plateRows = [&](LPCTSTR szUnit) {
		for (int f = 0; f < 2; ++f)
			for (long i = 0; i < (f == 0 ? U : L); ++i, ++row)
			{
				text(PlateLabel(f == 0, f == 0 ? U : L, i), row, "G", "I");
				text(szUnit, row, "J", "K");
			}
	};
	// A joint block: its title standing in B:C over nMergeRows + 1 rows,
	// then the plate rows of each of the three zones.
	auto zoneBlock = [&](LPCTSTR szTitle, long nMergeRows, LPCTSTR szUnit) {
		text(szTitle, row, "B", "C");
		pXL->SetMergeCell(row - 1, 1, row - 1 + nMergeRows, 2);
		pXL->SetTextOrientation(row - 1, 1, 2);
		for (int z = 0; z < 3; ++z)
		{
			text(kZoneNames[z], row, "D", "F");
			pXL->SetMergeCell(row - 1, 3, row - 1 + R - 1, 5);
			plateRows(szUnit);
		}
	};
	plateRows("m");
	zoneBlock("이음부", 3 * R - 1, "ea");
	// One row more than the three zones: the title also spans the web butt row below, whose own
	// label starts only at D.
	zoneBlock("이음부길이", 3 * R, "m");
	const long nWebRow = row;
	text("복부판 맞대기", row, "D", "I");
	text("m", row++, "J", "K");
	const long nHStiffRow = row;
	text("수 평 보 강 재", row, "B", "I");
	text("m", row++, "J", "K");
	const long nSupportRow = row;
	text("지점보강재", row, "B", "C");
	// Spans the two rows of each of the S + 1 supports and the sum row after them.
	pXL->SetMergeCell(row - 1, 1, row - 1 + 2 * (S + 1), 2);
	pXL->SetTextOrientation(row - 1, 1, 2);
	// S spans have S + 1 supports; the first and last are end supports. Each takes a length row
	// and a count row under one merged label, and a support beyond the name array gets empty
	// brackets.
	for (long i = 0; i <= S; ++i)
	{
		CString s;
		s.Format("%s(%s)", i == 0 || i == S ? "단지점부" : "중앙지점부",
			pBridge && i < static_cast<long>(sizeof(pBridge->m_strJijumName) / sizeof(pBridge->m_strJijumName[0]))
				? (LPCTSTR)pBridge->m_strJijumName[i]
				: "");
		text(s, row, "D", "I");
		pXL->SetMergeCell(row - 1, 3, row, 8);
		text("m", row++, "J", "K");
		text("ea", row++, "J", "K");
	}
	const long nSumRow = row;
	text("합 계", row, "D", "I");
	text("m", row, "J", "K");
	pXL->SetCellColor(3, 1, nSumRow - 1, 9, 15);

	// The girders.
	std::vector<long> decimals(static_cast<size_t>(nSumRow + 1), 3);
	for (long g = 0; g < nG; ++g)
	{
		const CString c1 = CVelmoOutBMFormat::GetColumnName(kFirstGirderCol + 4 * g);
		const CString c2 = CVelmoOutBMFormat::GetColumnName(kFirstGirderCol + 4 * g + 3);
		// Writes one cell of this girder and notes the decimals of its row, which the total column
		// reads back later.
		auto put = [&](const CString& s, long nRow, short nStyle, LPCTSTR key, long nDec) {
			long r = nRow;
			pFmt->SetXLText(pXL, s, &r, c1, c2, 1, nStyle, 9, 0, 6, key, nDec);
			decimals[static_cast<size_t>(nRow)] = nDec;
		};
		CString s;
		s.Format("G%ld", g + 1);
		put(s, 4, 1, "", 3);
		put(Fmt3(m_pCalc->GetGirderLength(g) / 1000.0), 5, 3, "GirderLength", 3);
		long r = 6;
		for (int f = 0; f < 2; ++f)
		{
			const FlangeJoints& fj = joints[f];
			CString key = f == 0 ? "FlangeUpper" : "FlangeLower";
			for (long i = 0; i < fj.Rows(); ++i, ++r)
			{
				CString k;
				k.Format("%ld", i);
				// The index is appended to the same string on each turn, so the keys grow:
				// FlangeUpper0, FlangeUpper01, FlangeUpper012. The length formulas below build
				// theirs the same way, and the two must stay alike for the lookup to succeed.
				key += k;
				put(fj.widths.empty() ? CString("0") : Fmt3(fj.widths[static_cast<size_t>(i)] / 1000.0), r, 3, key, 3);
			}
		}
		for (int z = 0; z < 3; ++z)
			for (int f = 0; f < 2; ++f)
			{
				const FlangeJoints& fj = joints[f];
				CString key = kZoneKeys[f][z];
				for (long i = 0; i < fj.Rows(); ++i, ++r)
				{
					CString k;
					k.Format("%ld", i);
					key += k;
					CString sCount("0");
					if (!fj.widths.empty())
						sCount.Format("%.0f", fj.counts[static_cast<size_t>(g)][static_cast<size_t>(z)][static_cast<size_t>(i)]);
					put(sCount, r, 3, key, 0);
				}
			}
		for (int z = 0; z < 3; ++z)
			for (int f = 0; f < 2; ++f)
			{
				const FlangeJoints& fj = joints[f];
				CString wKey = f == 0 ? "FlangeUpper" : "FlangeLower";
				CString cKey = kZoneKeys[f][z];
				for (long i = 0; i < fj.Rows(); ++i, ++r)
				{
					CString k;
					k.Format("%ld", i);
					wKey += k;
					cKey += k;
					CString sFormula;
					// Length is width times count, as a live formula. The keys carry no girder
					// number, so this has to run in the same pass of the girder loop, after its
					// widths and counts are written.
					sFormula.Format("=%s*%s", (LPCTSTR)pFmt->GetCellRef(wKey), (LPCTSTR)pFmt->GetCellRef(cKey));
					put(sFormula, r, 0, "", 3);
				}
			}
		auto putCol = [&](const CString& str, long nRow, short nStyle, long nDec) {
			long rr = nRow;
			pFmt->SetXLTextCol(pXL, str, &rr, kFirstGirderCol + 4 * g, kFirstGirderCol + 4 * g + 3, 1, nStyle, 9, 0, 6, "",
				nDec);
			decimals[static_cast<size_t>(nRow)] = nDec;
		};
		// A result list shorter than the number of girders counts as 0 for the rest.
		putCol(Fmt3((g < static_cast<long>(web.size()) ? web[static_cast<size_t>(g)] : 0.0) / 1000.0), nWebRow, 3, 3);
		putCol(Fmt3((g < static_cast<long>(hstiff.size()) ? hstiff[static_cast<size_t>(g)] : 0.0) / 1000.0), nHStiffRow, 3,
			3);
		std::vector<double> len, qty;
		m_pCalc->GetJijumStiffWeld(g, len, qty);
		// Only the length rows are added, every second one; the counts between them are left out.
		// With the supports starting at row 29 and S = 3, the first girder gets =+L29+L31+L33+L35.
		CString sSum = "=";
		for (long i = 0; i <= S; ++i)
		{
			const long rl = nSupportRow + 2 * i;
			putCol(Fmt3((i < static_cast<long>(len.size()) ? len[static_cast<size_t>(i)] : 0.0) / 1000.0), rl, 3, 3);
			CString sq;
			sq.Format("%.0f", i < static_cast<long>(qty.size()) ? qty[static_cast<size_t>(i)] : 0.0);
			putCol(sq, rl + 1, 3, 0);
			CString t;
			t.Format("+%s%ld", (LPCTSTR)GetColumnLetter(kFirstGirderCol + 4 * g), rl);
			sSum += t;
		}
		putCol(sSum, nSumRow, 0, 3);
	}

	// The total column: a sum over the girders in every row.
	const long nTotal = kFirstGirderCol + 4 * nG;
	{
		long r = 4;
		pFmt->SetXLTextCol(pXL, "합계", &r, nTotal, nTotal + 3, 1, 1, 9, 0, 6, "", 3);
	}
	pXL->SetCellColor(3, kFirstGirderCol, 3, nTotal + 3, 15);
	// The last column of the last girder: with two girders the sum runs from L to S and the total
	// stands in T. Without girders this would lie left of L, so the loop below then writes no
	// sums.
	const CString sLast = GetColumnLetter(kFirstGirderCol + 4 * nG - 1);
	for (long r = 5; r <= nSumRow && nG > 0; ++r)
	{
		CString s;
		s.Format("=SUM(%s%ld:%s%ld)", (LPCTSTR)GetColumnLetter(kFirstGirderCol), r, (LPCTSTR)sLast, r);
		long rr = r;
		pFmt->SetXLTextCol(pXL, s, &rr, nTotal, nTotal + 3, 0, 1, 9, 0, 6, "", decimals[static_cast<size_t>(r)]);
	}
	CString sFirst, sEnd;
	sFirst.Format("B4");
	sEnd.Format("%s%ld", (LPCTSTR)CVelmoOutBMFormat::GetColumnName(nTotal + 3), nSumRow);
	pXL->CellOutLineAll(sFirst, sEnd, 1, 1, 2);

	// References of the totals for the basis sheet.
	m_mapRef.RemoveAll();
	const CString T = GetColumnLetter(nTotal);
	// The pieces carry no equals sign, so that the basis sheet can join two of them into one
	// formula. The quotes are needed for the brackets in the sheet name.
	auto range = [&](long r1, long r2) {
		CString s;
		s.Format("Sum('%s'!%s%ld:%s%ld)", (LPCTSTR)sSheet, (LPCTSTR)T, r1, (LPCTSTR)T, r2);
		return s;
	};
	auto cell = [&](long r) {
		CString s;
		s.Format("'%s'!%s%ld", (LPCTSTR)sSheet, (LPCTSTR)T, r);
		return s;
	};
	m_mapRef.SetAt("Girder_Length", cell(5));
	// From here r retraces the rows written above, so a change to the layout must be repeated
	// here. With U = 2 and L = 1 the tension counts are rows 9 to 10 and 11, the alternating ones
	// 12 to 13 and 14.
	long r = 6 + R;
	m_mapRef.SetAt("Connect_TenUp_Size", range(r, r + U - 1));
	r += U;
	m_mapRef.SetAt("Connect_TenLo_Size", range(r, r + L - 1));
	r += L;
	m_mapRef.SetAt("Connect_AlterUp_Size", range(r, r + U - 1));
	r += U;
	m_mapRef.SetAt("Connect_AlterLo_Size", range(r, r + L - 1));
	// The compression counts get no reference, as the basis sheet uses only their lengths, so r is
	// set anew to the first length row instead of running on.
	r = 6 + 4 * R;
	const char* lengthKeys[6] = {"Connect_TenUp_Length", "Connect_TenLo_Length", "Connect_AlterUp_Length",
		"Connect_AlterLo_Length", "Connect_ComUp_Length", "Connect_ComLo_Length"};
	for (int k = 0; k < 6; ++k)
	{
		// Even entries are upper flanges and odd ones lower, in the order of lengthKeys.
		const long n = k % 2 == 0 ? U : L;
		m_mapRef.SetAt(lengthKeys[k], range(r, r + n - 1));
		r += n;
	}
	m_mapRef.SetAt("Connect_WebButtWeld_Length", cell(nWebRow));
	m_mapRef.SetAt("HStiffener_Length", cell(nHStiffRow));
	m_mapRef.SetAt("JijumStiffener_Length", cell(nSumRow));
}
