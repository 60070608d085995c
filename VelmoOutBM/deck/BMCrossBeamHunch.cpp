// Calculation basis blocks: the cross-beam haunch table with its picture
// and the slab's five lengthwise segments.

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DararIzidurApp.h"

#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>
#include <Tabwerk/XLControl.h>

namespace bm_crossbeam_hunch
{
constexpr long kKeepFill = 2;
constexpr const char* kItems[10] = {"항 목", "최소 길이", "최대 길이", "헌치 최소높이", "헌치 최대높이",
	"헌치 평균높이", "헌치 경사길이", "헌치부 갯수", "헌치부 하면폭", "헌치부 상면폭"};
}  // namespace bm_crossbeam_hunch

void CVelmoBMXL::WriteCrossBeamHunchTable(CXLControl* pXL, long* pRow)
{
	using namespace bm_crossbeam_hunch;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pXL == nullptr || pRow == nullptr || pBridge == nullptr || pFormat == nullptr)
		return;
	long r = *pRow - 3;
	const BOOL bSeveral = pBridge->GetGirdersu() > 1;
	if (bSeveral)
		pFormat->SetXLText(pXL, "< 가 로 보 >", &r, "AD", "AO", 2, 0, 9, 0, 6, "", 3);
	CString sCell;
	sCell.Format("AA%ld", r + 1);
	// A picture book without the picture leaves the cell empty; the run goes on.
	if (m_pXLPicture != nullptr)
		pXL->CopyPicture(m_pXLPicture, "BM_CROSSBEAM", sCell);
	const long R = r;
	for (long i = 0; i < 10; ++i)
	{
		long rr = R + i;
		pFormat->SetXLCell(pXL, kItems[i], &rr, "AU", "AZ", 1, 1, 9, 0, 6, "", 3, TRUE, kKeepFill);
	}
	*pRow = R;
	if (!bSeveral)
		return;
	double dMaxLen = 0, dMinLen = 0, dMinH = 0, dMaxH = 0, dWidth = 0;
	long nCount = 0;
	m_pCalc->GetCrossBeamHunchRange(&dMaxLen, &dMinLen, &nCount, &dMinH, &dMaxH, &dWidth);
	auto cell = [&](const CString& s, long nRow, short nStyle, const char* szKey, long nDec) {
		long rr = nRow;
		pFormat->SetXLCell(pXL, s, &rr, "BA", "BD", 1, nStyle, 9, 0, 6, szKey, nDec, TRUE, kKeepFill);
	};
	auto value = [&](double d, long nRow, const char* szKey) {
		long rr = nRow;
		pFormat->SetXLCellValue(pXL, d, &rr, "BA", "BD", 1, 3, 9, 0, 6, szKey, 3, TRUE, kKeepFill);
	};
	auto ref = [&](const char* szKey) { return pFormat->GetCellRef(szKey); };
	CString s;
	cell("가 로 보", R, 1, "", 3);
	value(dMinLen / 1000.0, R + 1, "CR_MIN_LENGTH");
	value(dMaxLen / 1000.0, R + 2, "CR_MAX_LENGTH");
	value(dMinH / 1000.0, R + 3, "CR_HU_MIN_HEIGHT");
	value(dMaxH / 1000.0, R + 4, "CR_HU_MAX_HEIGHT");
	s.Format("=(%s+%s)/2", (LPCTSTR)ref("CR_HU_MIN_HEIGHT"), (LPCTSTR)ref("CR_HU_MAX_HEIGHT"));
	cell(s, R + 5, 0, "CR_HU_AVE_HEIGHT", 3);
	s.Format("%ld", nCount);
	cell(s, R + 7, 3, "CR_HU_QTY", 0);
	value(dWidth / 1000.0, R + 8, "CR_HU_LOW_WIDTH");

	auto text = [&](const CString& t, long nRow, const char* c1, const char* c2, long nStep, short nStyle, long nAlign,
					const char* szKey, long nDec) {
		long rr = nRow;
		pFormat->SetXLText(pXL, t, &rr, c1, c2, nStep, nStyle, 9, 0, nAlign, szKey, nDec);
	};
	auto merge = [&](long r1, long r2) {
		CString a, b;
		a.Format("Z%ld", r1);
		b.Format("Z%ld", r2);
		pXL->SetMergeCell(a, b);
	};
	text("슬래브", R + 2, "AH", "AJ", 0, 0, 6, "", 3);
	// The height dimensions stand beside the picture over two merged rows;
	// a merged range shows its top cell only, so they are written there.
	s.Format("=%s*1000", (LPCTSTR)ref("CR_HU_MAX_HEIGHT"));
	text(s, R + 1, "Z", "Z", 0, 0, 6, "", 0);
	merge(R + 1, R + 2);
	text("'1:3", R + 3, "AE", "AF", 0, 0, 0, "", 3);
	text("~", R + 3, "Z", "Z", 2, 0, 0, "", 3);
	text("평균길이", R + 5, "AN", "AN", 1, 0, 0, "", 3);
	text("L=", R + 6, "AN", "AN", 0, 0, 6, "", 3);
	s.Format("=(%s+%s)/2", (LPCTSTR)ref("CR_MIN_LENGTH"), (LPCTSTR)ref("CR_MAX_LENGTH"));
	text(s, R + 6, "AO", "AR", 0, 0, 6, "CR_AVE_LENGTH", 3);
	text("평균길이", R + 6, "AB", "AB", 0, 1, 0, "", 3);
	s.Format("=ROUND(3*(%s+%s)/2,3)*1000", (LPCTSTR)ref("CR_HU_MIN_HEIGHT"), (LPCTSTR)ref("CR_HU_MAX_HEIGHT"));
	text(s, R + 6, "AF", "AG", 0, 0, 6, "CR_AVE_HUNCH", 0);
	CString sLow;
	sLow.Format("=%s*1000", (LPCTSTR)ref("CR_HU_LOW_WIDTH"));
	text(sLow, R + 6, "AH", "AJ", 0, 0, 6, "CR_HU_LOW_WIDTH_IMG", 0);
	text(s, R + 6, "AK", "AL", 0, 0, 6, "", 0);
	s.Format("=%s*1000", (LPCTSTR)ref("CR_HU_MIN_HEIGHT"));
	text(s, R + 4, "Z", "Z", 0, 0, 6, "", 0);
	merge(R + 4, R + 5);

	s.Format("=SQRT((%s*1000)^2+%s^2)/1000", (LPCTSTR)ref("CR_HU_AVE_HEIGHT"), (LPCTSTR)ref("CR_AVE_HUNCH"));
	cell(s, R + 6, 0, "CR_HU_SLOW_LENGTH", 3);
	s.Format("=(%s*2+%s)/1000", (LPCTSTR)ref("CR_AVE_HUNCH"), (LPCTSTR)ref("CR_HU_LOW_WIDTH_IMG"));
	cell(s, R + 9, 0, "CR_HU_UP_LENGTH", 3);
	*pRow = R + 9;
}

void CVelmoBMXL::WriteSlabLengthSegments(CXLControl* pXL, long* pRow)
{
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pXL == nullptr || pRow == nullptr || pFormat == nullptr)
		return;
	COwnedValueArray<CVector> arr;
	m_pCalc->MakeSlabLengthSegments(arr);
	if (arr.GetSize() < 5)
		return;
	const char* cols[5][2] = {{"L", "O"}, {"P", "S"}, {"T", "W"}, {"X", "AA"}, {"AB", "AE"}};
	for (int line = 0; line < 2; ++line)
		for (int i = 0; i < 5; ++i)
		{
			const CVector& v = arr.GetAt(i);
			CString s;
			s.Format("%.3f", (line == 0 ? v.x : v.y) / 1000.0);
			const long nStep = line == 0 && i == 4 ? 1 : 0;
			pFormat->SetXLText(pXL, s, pRow, cols[i][0], cols[i][1], nStep, 3, 9, 0, 6, "", 3);
		}
	arr.RemoveAll();
}
