// Jack-up and support stiffeners in the girder elevation with their labels.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"
#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"

using namespace jong_common;

namespace jong_support_stiff
{
constexpr long kMarkJackup = 135;
constexpr long kMarkSupportStiff = 6;
const char* const kSupportStiffMark = "MARK_수정";

// The face of a support's stiffener to draw and its element: face 1 when
// it has width, else face 0; -1 when neither face has width.
long FaceOf(double W0, double W1, long nSet, BOOL bHidden, long& nElement)
{
	if (W1 > 0.0 && W0 >= 0.0)
	{
		nElement = W0 == 0.0 && nSet == 1 && bHidden ? kJongEnvOutline2 : kJongEnvOutline;
		return 1;
	}
	if (W0 > 0.0 && W1 == 0.0)
	{
		nElement = nSet == 2 && bHidden ? kJongEnvOutline2 : kJongEnvOutline;
		return 0;
	}
	return -1;
}

bool IsZero(const CVector& v) { return v.x == 0.0 && v.y == 0.0 && v.z == 0.0; }

// The labels of one stiffener: nLabel above 4 the sizes "T-W-L" at the
// left, 0 to 4 the forms of the size text, mark and depth text.
void StiffLabel(CDataManage* pDM, CVelmoSymbolDom& sym, CPlateGirderApp* pGir, CPlateBasicIndex* pBx, long nLabel,
                double T, double y, double y4, const CVector& J, bool bJackup)
{
	JongStyle(pDM, &sym, kJongEnvDimension);
	sym.SetTextAngle(90.0);
	const double g = sym.GetScaleDim() * sym.GetDimTvp(), TH = sym.GetTextHeight(TRUE);
	const double xL = -(T / 2 + g), xR = T / 2 + g + TH;
	if (nLabel > 4)
	{
		if (bJackup || !IsZero(J))
		{
			CString s;
			s.Format("%.0f-%.0f-%.0f", J.y, J.x, J.z);
			sym.TextOutA(xL, y, s);
		}
		return;
	}
	const CString sJ = CDelvoOptionStd::GetJewonString(1, J.x, J.y, J.z, "PL", 0);
	CString sM;
	if (bJackup)
	{
		if (pDM != nullptr && pDM->GetBridge() != nullptr)
			sM = pDM->GetBridge()->GetMarkBuje(kMarkJackup, pBx, 0, 0, TRUE);
	}
	else
		sM = kSupportStiffMark;
	CString sHd;
	if (pGir->IsByunByStation(pBx->GetStation()))
		sHd.Format("(%.0f)", pBx->GetHeightGirderByBx(TRUE));
	auto put = [&](double x, double yy, const CString& s) {
		if (!s.IsEmpty())
			sym.TextOutA(x, yy, s);
	};
	switch (nLabel)
	{
	case 0: put(xL, y, sJ); put(xR, y, sHd); break;
	case 1: put(xL, y, sM); put(xR, y, sHd); break;
	case 2: put(xL, y, sJ + "-" + sM); put(xR, y, sHd); break;
	case 3: put(xL, y, sJ); put(xR, y, "-" + sM + sHd); break;
	default: put(xL, y4, (bJackup ? CString("2-JACK UP 보강재 ") : CString("지점부 보강재 ")) + sJ); break;
	}
}
}  // namespace jong_support_stiff

void CVelmoDrawJong::DrawJackUpBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nThickMode,
                                  long nLabel, BOOL bHidden)
{
	using namespace jong_support_stiff;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	JongWalk(pBxStt, pBxEnd, BX_JACKUP, [&](CPlateBasicIndex* pBx) {
		const CJackupStiff* pJ = pGir->GetJackupByJijum(pGir->GetNumberJijumByBx(pBx), 0);
		if (pJ == nullptr)
			return true;
		long nElement = kJongEnvOutline;
		const long nFace = FaceOf(pJ->GetWidth(TRUE), pJ->GetWidth(FALSE), pGir->m_nStiffSide, bHidden, nElement);
		if (nFace < 0)
			return true;
		JongStyle(m_pDataManage, &child, nElement);
		DrawJackUpOnBx(&child, pBx, s0, nFace, nThickMode, nLabel);
		return true;
	});
	*pDom << child;
}

void CVelmoDrawJong::DrawJiJumVStiffBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       long nThickMode, long nLabel, BOOL bHidden)
{
	using namespace jong_support_stiff;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	JongWalk(pBxStt, pBxEnd, BX_JIJUMSTIFF, [&](CPlateBasicIndex* pBx) {
		const CVStiff* pV = pGir->GetJijumVStiffByJijum(pGir->GetNumberJijumByBx(pBx), 0);
		if (pV == nullptr)
			return true;
		long nElement = kJongEnvOutline;
		const long nFace = FaceOf(pV->m_dWidth[0], pV->m_dWidth[1], pGir->m_nStiffSide, bHidden, nElement);
		if (nFace < 0)
			return true;
		JongStyle(m_pDataManage, &child, nElement);
		DrawJiJumVStiffOnBx(&child, pBx, s0, nFace, nThickMode, nLabel);
		return true;
	});
	*pDom << child;
}

void CVelmoDrawJong::DrawJackUpOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaBase, long nFace, long nThickMode,
                                    long nLabel)
{
	using namespace jong_support_stiff;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const CJackupStiff* pJ = pGir->GetJackupByJijum(pGir->GetNumberJijumByBx(pBx), 0);
	if (pJ == nullptr)
		return;
	const BOOL F = nFace == 0;
	const double s = pBx->GetStation();
	double T = pJ->GetThick(F);
	const double W = pJ->GetWidth(F);
	const bool bExists = T != 0.0 && W != 0.0;
	if (nThickMode == 0)
		T = 0.0;
	const double u = JongWebTopOffset(m_pDataManage, pBx);
	const double dFixed = pJ->m_dVL;
	auto E = [&](double st) { return JongTop(pGir, st) - u; };
	auto D = [&](double st) { return pGir->GetHeightGirderByStaAng(st, 0.0, JongSquare(), TRUE, FALSE); };
	auto H = [&](double st) { return dFixed != 0.0 ? dFixed : D(st); };
	auto B = [&](double st) { return E(st) - D(st); };
	const double sL = s - T / 2, sR = s + T / 2;
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	if (bExists)
	{
		if (nThickMode != 1)
		{
			JongLine(&sym, CDPoint(-T / 2, B(sL)), CDPoint(-T / 2, B(sL) + H(sL)));
			if (T > 0.0)
				JongLine(&sym, CDPoint(T / 2, B(sR)), CDPoint(T / 2, B(sR) + H(sR)));
		}
		if (dFixed != 0.0)
			JongLine(&sym, CDPoint(-T / 2, B(sL) + H(sL)), CDPoint(T / 2, B(sR) + H(sR)));
		if (nLabel >= 0)
		{
			const double y = E(s) - (H(s) + JongLabelHeight(pBx, F, H(s))) / 2;
			CVector J = pGir->GetJewonTotal(kMarkJackup, pBx, 0, 0, 0, TRUE, TRUE);
			if (IsZero(J))
				J = pGir->GetJewonTotal(kMarkJackup, pBx, 0, 1, 0, TRUE, TRUE);
			StiffLabel(m_pDataManage, sym, pGir, pBx, nLabel, T, y, B(sL) + H(sL) / 2, J, true);
		}
	}
	sym.Move(JongX(pGir, dStaBase, s), 0.0);
	*pDom << sym;
}

void CVelmoDrawJong::DrawJiJumVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaBase, long nFace,
                                         long nThickMode, long nLabel)
{
	using namespace jong_support_stiff;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const CVStiff* pV = pGir->GetJijumVStiffByJijum(pGir->GetNumberJijumByBx(pBx), 0);
	if (pV == nullptr)
		return;
	const long f = nFace == 0 ? 0 : 1;
	const double s = pBx->GetStation();
	double T = pV->m_dThick[f];
	const double W = pV->m_dWidth[f];
	const bool bExists = T != 0.0 && W != 0.0;
	if (nThickMode == 0)
		T = 0.0;
	const double u = JongWebTopOffset(m_pDataManage, pBx);
	auto E = [&](double st) { return JongTop(pGir, st) - u; };
	auto D = [&](double st) { return pGir->GetHeightGirderByStaAng(st, 0.0, JongSquare(), TRUE, FALSE); };
	const double sL = s - T / 2, sR = s + T / 2;
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	if (bExists)
	{
		if (nThickMode != 1)
		{
			JongLine(&sym, CDPoint(-T / 2, E(sL)), CDPoint(-T / 2, E(sL) - D(sL)));
			if (T > 0.0)
				JongLine(&sym, CDPoint(T / 2, E(sR)), CDPoint(T / 2, E(sR) - D(sR)));
		}
		if (nLabel >= 0)
		{
			const double y = E(s) - D(s) / 2;
			const CVector J = pGir->GetJewonTotal(kMarkSupportStiff, pBx, 0, f, 0, TRUE, TRUE);
			StiffLabel(m_pDataManage, sym, pGir, pBx, nLabel, T, y, y, J, false);
		}
	}
	sym.Move(JongX(pGir, dStaBase, s), 0.0);
	*pDom << sym;
}
