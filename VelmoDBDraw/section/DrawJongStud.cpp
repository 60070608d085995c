// The stud groups along the top flange: their dimension chain.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Trasso/LineInfo.h>

using namespace jong_common;

namespace jong_stud
{
constexpr double kStudDimScale = 50.0;
constexpr double kStudChainAbove = 100.0;
// A text fits its dimension when 1.1 times its width does.
constexpr double kStudTextRoom = 1.1;
}  // namespace jong_stud

void CVelmoDrawJong::DimJongStud(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	using namespace jong_stud;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const CPlateSangSeDo* pSang = pGir->GetSangse();
	CPlateBasicIndex* pLast = pBxEnd;
	if (pLast == nullptr)
		pLast = CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
	if (pSang == nullptr || pLast == nullptr || pGir->GetLine() == nullptr)
		return;
	const CGlobarOption* pOpt = JongOption(m_pDataManage);
	const double s1 = pBxStt->GetStation(), s2 = pLast->GetStation(), e = pGir->m_dGirderCenter;
	auto X = [&](double s) { return s1 + pGir->GetLine()->GetLengthByDis(s1, s, e); };
	const double XE = X(s2);
	JongStyle(m_pDataManage, pDom, kJongEnvDimension);
	CDavaro child(pDom);
	child.SetScaleDim(kStudDimScale);
	child.SetDirection("TOP");
	child.DimMoveTo(s1, JongTop(pGir, s1) + kStudChainAbove, 0, CString());
	auto repeat = [&](long n, double d) {
		CString s;
		s.Format("%s", pOpt != nullptr ? (LPCTSTR)pOpt->GetStrRepeat(n, d, FALSE) : "");
		return s;
	};
	// Spacing shown: the group's length over its count (the bridge keeps
	// no spacing mode; the stored spacing shows wherever a group is whole).
	bool bFirstPlace = false;
	double S = 0.0, O = s1;
	for (int i = 0; i < CPlateSangSeDo::kTable; ++i)
	{
		const long c = pSang->m_nTableC[i];
		const double sp = pSang->m_dTableD[i];
		if (c == 0 && sp == 0.0)
			break;
		// A group starting at or beyond the range end ends the chain.
		if (O >= XE)
			break;
		S += c * sp;
		double Ek = X(s1 + S);
		if (Ek >= XE)
			Ek = XE;
		const double d = Ek - O;
		const CString T = repeat(c, c != 0 ? d / c : sp);
		const double W = child.GetTextWidth(T);
		bool bSecond = false;
		if (W * kStudTextRoom <= d || i == 0)
			bFirstPlace = true;
		else
		{
			const long cp = pSang->m_nTableC[i - 1];
			const double spp = pSang->m_dTableD[i - 1];
			const bool bPrevCrowded = child.GetTextWidth(repeat(cp, spp)) * kStudTextRoom > cp * spp;
			if (bPrevCrowded && bFirstPlace)
			{
				bSecond = true;
				bFirstPlace = false;
			}
			else
				bFirstPlace = true;
		}
		child.DimLineToExtend(d, 0, bSecond ? CString() : T, bSecond ? T : CString(), 1, 0);
		O = Ek;
	}
	*pDom << child;
}
