// The texts and values the design conditions step derives from the bridge,
// and the book of its allowable stress tabs.
#include "Entravo/calc/CalcDesignCondition.h"
#include "Entravo/layout/CrossBeamPositionDlg.h"

#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Tabwerk/XLControl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace DesignConditionTexts
{
namespace
{

const char* const kReferences[] = {"도로교 설계기준(2005)",    "콘크리트 구조 설계기준(2003)", "도로설계 편람(2001)",
                                   "도로설계 요령(2001)",      "강구조 편람(1995)",
                                   "강도로교 상세부 설계지침(2006)"};

const char* const kDuctTypes[] = {"금속쉬스", "아연도금 금속쉬스", "아스팔트 또는 그리스로코팅", "아연도금된 강성덕트"};

// Sheet of each allowable stress tab, with the kind of its table.
struct CAllowSheet
{
	const char* szName;
	long nKind;
};
const CAllowSheet kAllowSheets[3] = {{"Allow_Comp", 2}, {"Allow_Tension", 1}, {"Allow_Shear", 0}};
const char* const kAllowHeader[4] = {"강 종", "t ≤ 40", "40 < t ≤ 75", "75 < t ≤ 100"};
// A thickness inside each range.
const double kAllowThick[3] = {40.0, 75.0, 100.0};
}

CLineTypeInput ReadAlignment(CDararIzidurApp* pBridge)
{
	CPlateGirderApp* pCR = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	if (pCR == nullptr)
		return CLineTypeInput();
	CPlateBasicIndex* pFirst = CPlateBxFinder(pCR).GetBxFirst(BX_CROSSBEAM_VBRACING);
	CPlateBasicIndex* pLast = CPlateBxFinder(pCR).GetBxLast(BX_CROSSBEAM_VBRACING);
	// A girder without cross beams is read at its first and last Bx.
	if (pFirst == nullptr || pLast == nullptr)
	{
		pFirst = CPlateBxFinder(pCR).GetBxFirst(BX_STT_GIRDER);
		pLast = CPlateBxFinder(pCR).GetBxLast(BX_END_GIRDER);
	}
	if (pFirst == nullptr || pLast == nullptr)
		return CLineTypeInput();
	return CCrossBeamPositionDlg::ReadLineTypeInput(pCR, pFirst->GetStation(), pLast->GetStation());
}

CString MakeLengthText(const CDararIzidur* pBridge)
{
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	const double* d = pBridge->m_dDisEnd;
	CString sList;
	for (long i = 0; i < n; ++i)
	{
		double dLen = pBridge->m_dLengthJigan[i];
		if (i == 0)
			dLen += d[0] + d[1] + d[2];
		if (i == n - 1)
			dLen += d[3] + d[4] + d[5];
		CString s;
		s.Format("%.3f", dLen / 1000.0);
		if (i > 0)
			sList += " + ";
		sList += s;
	}
	CString s;
	s.Format("%s = %.3f", (LPCTSTR)sList, pBridge->GetLengthBridge() / 1000.0);
	return s;
}

double SkewAngleOf(double x, double y)
{
	const double dLen = std::hypot(x, y);
	if (dLen == 0.0)
		return 0.0;
	double dRad = std::acos(std::clamp(x / dLen, -1.0, 1.0));
	if (y < 0.0)
		dRad = 2.0 * M_PI - dRad;
	double d = dRad * 57.29577951308232;
	return d >= 360.0 ? 0.0 : d;
}

long GradeIndexOf(const CString& sGrade)
{
	const long n = std::atol(sGrade) - 1;
	return n < 0 || n > 2 ? 0 : n;
}

const char* const* References(int& nCount)
{
	nCount = (int)(sizeof(kReferences) / sizeof(kReferences[0]));
	return kReferences;
}

const char* DuctTypeText(int nType) { return nType >= 0 && nType < 4 ? kDuctTypes[nType] : ""; }

const char* AllowSheetName(int nTab) { return nTab >= 4 && nTab <= 6 ? kAllowSheets[nTab - 4].szName : ""; }

BOOL MakeAllowStressBook(CXLControl& xl)
{
	if (!xl.NewXL())
		return FALSE;
	for (int s = 0; s < 3; ++s)
	{
		// The new book's three sheets, renamed.
		CString sSheet;
		sSheet.Format("Sheet%d", s + 1);
		if (!xl.SetActiveSheet(sSheet) || !xl.SetSheetName(kAllowSheets[s].szName))
			return FALSE;
		const CAllowStress table(kAllowSheets[s].nKind, 0);
		xl.SetXL(0, 0, table.GetAllowStressTitle(), 0);
		for (int c = 0; c < 4; ++c)
			xl.SetXL(1, c, kAllowHeader[c], 0);
		int r = 2;
		for (const _ALLOWSTRESS& row : table.m_vAllowStress[0])
		{
			xl.SetXL(r, 0, row.m_strMaterial, 0);
			for (int k = 0; k < 3; ++k)
			{
				CString v;
				v.Format("%g", table.GetAllowStress(row.m_strMaterial, kAllowThick[k]));
				xl.SetXL(r, k + 1, v, 0);
			}
			++r;
		}
		CString sLast;
		sLast.Format("D%d", r);
		xl.CellOutLineAll("A2", sLast, 1, 0, 2);
		xl.SetCellWidth(0, 12.0);
		xl.SetCellWidth(1, 3, 14.0);
	}
	return TRUE;
}
}
