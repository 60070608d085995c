// Supports under the girder elevation: the shoe marks.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"
#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoData/bridge/Shoe.h"

using namespace jong_common;

namespace jong_pier
{
// Half base of the shoe triangle (drawing units, not scaled).
constexpr double kShoeHalfBase = 250.0;
// The support name sits this many text heights below the girder.
constexpr double kShoeNameBelow = 5.0;
}  // namespace jong_pier

void CVelmoDrawJong::DrawShoeMarkBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                    double dScaleDim, BOOL bName, double dReserved, BOOL bHatch)
{
	using namespace jong_pier;
	(void)dReserved;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd) || m_pDataManage == nullptr ||
	    m_pDataManage->GetBridge() == nullptr)
		return;
	const CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const CGlobarOption* pOpt = JongOption(m_pDataManage);
	const bool bBaseLower = pOpt != nullptr && pOpt->GetDesignHeigtBaseLower() == 1;
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	child.SetScaleDim(dScaleDim);
	JongWalk(pBxStt, pBxEnd, BX_JIJUM, [&](CPlateBasicIndex* pBx) {
		if (!pBx->IsJijum())
			return true;
		const double s = pBx->GetStation();
		const double t = bBaseLower ? 0.0 : JongPlateThick(pBx, 1, TRUE);
		const double x = JongX(pGir, s0, s);
		const double yTop = pGir->GetElevationFlangeCamber(s, 0.0, pBx->GetAngle(), FALSE) - t;
		const long nJijum = pBx->GetNumberJijum();
		const CShoe* pShoe = nJijum >= 0 ? pGir->GetShoeByJijumNo(nJijum) : nullptr;
		const double yBot = yTop - (pShoe != nullptr ? pShoe->GetHeightTotalShoe() : 0.0);
		const CDPoint a(x, yTop), b(x + kShoeHalfBase, yBot), c(x - kShoeHalfBase, yBot);
		if (bHatch)
		{
			child.LineTo(a, b);
			child.LineTo(b, c);
			child.LineTo(a, c);
			JongStyle(m_pDataManage, &child, kJongEnvShoe);
			child.HatchRect(a, b, c, a, "ANSI31", 0.0);
		}
		else
			child.Solid(a, b, c, a, -1);
		if (bName)
		{
			CVelmoSymbolDom sym(pDom, m_pDataManage);
			JongStyle(m_pDataManage, &sym, kJongEnvShoeName);
			const CString sName =
			    nJijum >= 0 && nJijum < CDararIzidur::kMaxJijum ? pBridge->m_strJijumName[nJijum] : CString();
			if (!sName.IsEmpty())
				sym.TextCircle(x, yTop - kShoeNameBelow * sym.GetTextHeight(), sName, 0, 0, 0, 0.0);
			*pDom << sym;
		}
		return true;
	});
	*pDom << child;
}
