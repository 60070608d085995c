// The haunch tables of the calculation basis (heights, lengths, slopes and
// areas of one haunch section) and the list of barrier, median and walkway
// widths.

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>
#include <Tabwerk/XLControl.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace bm_hunch_table
{
constexpr long kItemsPerBlock = 13;
constexpr long kRowsPerBlock = 8;
constexpr long kGrey = 15;

struct Item
{
	CString sText;
	long nStyle;  // < 0: no font call
};

CString CellAt(long nCol0, long nRow)
{
	CString s;
	s.Format("%s%ld", (LPCTSTR)CVelmoOutBMFormat::GetColumnName(nCol0), nRow);
	return s;
}

// One table: its title before each block of 13 items, a label and a value
// cell per item; value(i) gives item i (0-based) and may record its cell.
void WriteGrid(CXLControl* pXL, long* pRow, long nItems, const char* szTitle, bool bTitleFont,
	const std::function<CString(long)>& label, const std::function<Item(long, const CString&)>& value)
{
	const long r = *pRow;
	auto title = [&](long nLabelRow) {
		const CString c1 = CellAt(1, nLabelRow), c2 = CellAt(3, nLabelRow + 1);
		pXL->SetXL(c1, 6, szTitle, 0);
		pXL->SetMergeCell(c1, c2);
		pXL->CellOutLine(c1, c2, 1, 1, 2);
		pXL->SetCellColor(c1, c2, kGrey);
		if (bTitleFont)
			pXL->SetFonts(c1, c2, 9, "돋움", 0, 0);
	};
	if (nItems == 0)
		title(r);
	for (long i = 0; i < nItems; ++i)
	{
		const long b = i / kItemsPerBlock, k = i % kItemsPerBlock;
		const long nLabelRow = r + kRowsPerBlock * b;
		if (k == 0)
			title(nLabelRow);
		const long nCol1 = 3 * k + 4, nCol2 = 3 * k + (i == nItems - 1 ? 7 : 6);
		const CString l1 = CellAt(nCol1, nLabelRow), l2 = CellAt(nCol2, nLabelRow);
		pXL->SetXL(l1, 6, label(i), 0);
		pXL->SetMergeCell(l1, l2);
		pXL->CellOutLine(l1, l2, 1, 1, 2);
		pXL->SetCellColor(l1, l2, kGrey);
		pXL->SetFonts(l1, l2, 9, "돋움", 0, 0);
		const CString v1 = CellAt(nCol1, nLabelRow + 1), v2 = CellAt(nCol2, nLabelRow + 1);
		const Item item = value(i, v1);
		pXL->SetXL(v1, 6, item.sText, 0);
		pXL->SetMergeCell(v1, v2);
		pXL->CellOutLine(v1, v2, 1, 1, 2);
		if (item.nStyle >= 0)
			pXL->SetFonts(v1, v2, 9, "돋움", item.nStyle, 0);
	}
	*pRow += 2;
}

CString Key(const char* szFormat, long n)
{
	CString s;
	s.Format(szFormat, n);
	return s;
}

// "=" and the cells of keys 1 .. n joined by "+"; "0" when there is none.
CString SumOf(CMapStringToString& map, const char* szFormat, long n)
{
	if (n <= 0)
		return "0";
	CString s = "=";
	for (long i = 1; i <= n; ++i)
	{
		s += map[Key(szFormat, i)];
		if (i < n)
			s += "+";
	}
	return s;
}
}  // namespace bm_hunch_table

void CVelmoBMXL::WriteHunchHeightTable(
	CXLControl* pXL, CHunchPointArray* pList, long* pRow, CMapStringToString& mapHeight)
{
	using namespace bm_hunch_table;
	if (pXL == nullptr || pList == nullptr || pRow == nullptr)
		return;
	const long n = static_cast<long>(pList->GetSize());
	WriteGrid(pXL, pRow, n, "높이\n(m)", true, [](long i) { return Key("H%d", i + 1); },
		[&](long i, const CString& cell) {
			mapHeight[Key("H%d", i + 1)] = cell;
			CString s;
			s.Format("%.3f", pList->GetAt(i).z / 1000.0);
			return Item{s, 3};
		});
}

void CVelmoBMXL::WriteHunchLengthTable(
	CXLControl* pXL, CHunchPointArray* pList, long* pRow, CMapStringToString& mapLength)
{
	using namespace bm_hunch_table;
	if (pXL == nullptr || pList == nullptr || pRow == nullptr)
		return;
	const long n = static_cast<long>(pList->GetSize());
	WriteGrid(pXL, pRow, n, "길이\n(m)", true,
		[n](long i) { return i == n - 1 ? CString("소계") : Key("L%d", i + 1); },
		[&](long i, const CString& cell) {
			if (i == n - 1)
				return Item{SumOf(mapLength, "L%d", n - 1), 0};
			mapLength[Key("L%d", i + 1)] = cell;
			CString s;
			s.Format("%.3f", std::fabs(pList->GetAt(i).x - pList->GetAt(i + 1).x) / 1000.0);
			return Item{s, 3};
		});
}

void CVelmoBMXL::WriteHunchSlopeTable(CXLControl* pXL, CHunchPointArray* pList, long* pRow,
	CMapStringToString& mapHeight, CMapStringToString& mapLength, CMapStringToString& mapSlope)
{
	using namespace bm_hunch_table;
	if (pXL == nullptr || pList == nullptr || pRow == nullptr)
		return;
	const long n = static_cast<long>(pList->GetSize());
	WriteGrid(pXL, pRow, n, "경사\n(m)", true,
		[n](long i) { return i == n - 1 ? CString("소계") : Key("S%d", i + 1); },
		[&](long i, const CString& cell) {
			if (i == n - 1)
			{
				mapSlope["SUM_SLOP"] = cell;
				return Item{SumOf(mapSlope, "S%d", n - 1), -1};
			}
			mapSlope[Key("S%d", i + 1)] = cell;
			const CString h1 = mapHeight[Key("H%d", i + 1)], h2 = mapHeight[Key("H%d", i + 2)];
			const CString l = mapLength[Key("L%d", i + 1)];
			const bool bLevel = pList->GetAt(i).y == pList->GetAt(i + 1).y ||
								std::atof(pXL->GetXL(h1)) == std::atof(pXL->GetXL(h2));
			if (bLevel)
				return Item{"0.000", 0};
			CString s;
			s.Format("=ROUND(SQRT((%s-%s)^2+%s^2),3)", (LPCTSTR)h2, (LPCTSTR)h1, (LPCTSTR)l);
			return Item{s, 0};
		});
}

void CVelmoBMXL::WriteHunchAreaTable(CXLControl* pXL, CHunchPointArray* pList, long* pRow,
	CMapStringToString& mapHeight, CMapStringToString& mapLength, CMapStringToString& mapArea)
{
	using namespace bm_hunch_table;
	if (pXL == nullptr || pList == nullptr || pRow == nullptr)
		return;
	const long n = static_cast<long>(pList->GetSize());
	WriteGrid(pXL, pRow, n, "면적\n(m²)", false,
		[n](long i) { return i == n - 1 ? CString("소계") : Key("A%d", i + 1); },
		[&](long i, const CString& cell) {
			if (i == n - 1)
			{
				mapArea["SUM_AREA"] = cell;
				return Item{SumOf(mapArea, "A%d", n - 1), 0};
			}
			mapArea[Key("A%d", i + 1)] = cell;
			CString s;
			s.Format("=0.5*(%s+%s)*%s", (LPCTSTR)mapHeight[Key("H%d", i + 1)], (LPCTSTR)mapHeight[Key("H%d", i + 2)],
				(LPCTSTR)mapLength[Key("L%d", i + 1)]);
			return Item{s, 0};
		});
}

void CVelmoBMXL::WriteGuardFenceWidths(CXLControl* pXL, long* pRow)
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pXL == nullptr || pRow == nullptr || pBridge == nullptr || pFormat == nullptr)
		return;
	const long R0 = *pRow;
	m_arrWalkwayRefs.RemoveAll();
	CPlateBasicIndex* pBx = nullptr;
	if (CPlateGirderApp* pGir = pBridge->GetGirder(-1))
	{
		CPlateBxFinder finder(pGir);
		pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1);
	}
	constexpr long kKeepFill = 2;
	auto row = [&](const CString& sLabel) {
		pFormat->SetXLCell(pXL, sLabel, pRow, "BF", "BJ", 1, 0, 9, 0, 6, "", 3, TRUE, kKeepFill);
		pFormat->SetXLCell(pXL, "", pRow, "BK", "BO", 1, 0, 9, 0, 6, "", 3, TRUE, kKeepFill);
	};
	if (pBx != nullptr)
	{
		long nSeg = pBridge->GetQtyHDanAct(pBx->GetStation());
		if (nSeg > CDararIzidur::kMaxHDan)
			nSeg = CDararIzidur::kMaxHDan;
		for (long i = 0; i < nSeg; ++i)
		{
			const long nType = pBridge->GetValueTypeHDan(i, 1);
			const char* szLabel = nType == 1 ? "방호벽" : nType == 2 ? "중분대" : nType == 3 ? "보 도" : nullptr;
			if (szLabel == nullptr)
				continue;
			row(szLabel);
			CString s;
			s.Format("%.3f", pBridge->GetLengthHDanDom(pBx, i) / 1000.0);
			pFormat->SetXLText(pXL, s, pRow, "BK", "BN", 0, 3, 9, 0, 6, nType == 3 ? "LEN_WALKROAD" : "", 3);
			if (nType == 3)
				m_arrWalkwayRefs.Add(pFormat->GetCellRef("LEN_WALKROAD"));
			pFormat->SetXLText(pXL, "m", pRow, "BO", "BO", 0, 0, 9, 0, 0, "", 3);
			*pRow += 1;
		}
	}
	row("소 계");
	CString s;
	if (*pRow > R0)
		s.Format("=SUM(BK%ld:BN%ld)", R0, *pRow - 1);
	else
		s = "0";  // nothing listed: no range to sum
	pFormat->SetXLText(pXL, s, pRow, "BK", "BN", 0, 3, 9, 0, 6, "ETC_SUM", 3);
	pFormat->SetXLText(pXL, "m", pRow, "BO", "BO", 0, 0, 9, 0, 0, "", 3);
}
