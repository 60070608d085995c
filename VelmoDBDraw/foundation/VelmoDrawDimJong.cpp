#include "VelmoDBDraw/foundation/VelmoDrawDimJong.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <vector>

namespace VelmoDrawDimJongParts
{
// The total row's flag.
constexpr int64_t kDimTotalRow = 0x2000;
// Text heights of the row spacing.
constexpr double kRowGap = 3.0;
}
using namespace VelmoDrawDimJongParts;

long CVelmoDrawDimJong::DimJongTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int64_t nFlags,
                                     int nUnused1, int nUnused2, long nRow)
{
	(void)nUnused1;
	(void)nUnused2;
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || !(nFlags & kDimTotalRow))
		return nRow;
	const double dLen = pBxEnd->GetStation() - pBxStt->GetStation();
	if (dLen > 0)
	{
		pDom->DimMoveTo(0.0, pDom->GetTextHeight() * kRowGap, nRow, "총길이");
		CString s;
		s.Format("%.0f", dLen);
		pDom->DimLineTo(dLen, nRow, s);
	}
	return nRow + 1;
}

void CVelmoDrawDimJong::DimByunDanmyunJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           long nRecord, long nShape)
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxEnd == nullptr ||
	    pBxEnd->GetStation() <= pBxStt->GetStation() || nRecord < 0 || nRecord >= CDararIzidur::kMaxJigan)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	if (pGir == nullptr)
		return;
	const double s0 = pGir->GetStationOnJijum(nRecord) - pBxStt->GetStation();
	const double s1 = pGir->GetStationOnJijum(nRecord + 1) - pBxStt->GetStation();
	const double* v = pBridge->m_dJiganValue[nRecord];
	const double B = v[1], D = v[2], E = v[3], C = v[4];
	const double th = pDom->GetTextHeight();
	// The lengths of the shape from the start support, each labelled.
	std::vector<double> ends;
	switch (nShape)
	{
	case 1: ends = {B, B + D, s1 - s0 - C - E, s1 - s0 - C, s1 - s0}; break;
	case 2: ends = {B, B + E, s1 - s0}; break;
	case 3: ends = {B, B + D, s1 - s0}; break;
	case 4: ends = {B, s1 - s0 - C, s1 - s0}; break;
	default: ends = {s1 - s0}; break;
	}
	const double y = -pGir->GetHeightGirderByJijum(nRecord, 0) - th * 4;
	double x = s0;
	for (size_t i = 0; i < ends.size(); ++i)
	{
		CString s;
		s.Format("L%d", (int)i + 1);
		pDom->TextOutA((x + s0 + ends[i]) / 2, y, s);
		x = s0 + ends[i];
	}
	const bool bMiddle = nShape == 1 || nShape == 4;
	pDom->TextOutA(s0 - th * 3, -pGir->GetHeightGirderByJijum(nRecord, 0) / 2, "H1");
	if (bMiddle)
		pDom->TextOutA((s0 + s1) / 2, -v[0] / 2, "H2");
	pDom->TextOutA(s1 + th * 3, -pGir->GetHeightGirderByJijum(nRecord + 1, 0) / 2, "H3");
}
