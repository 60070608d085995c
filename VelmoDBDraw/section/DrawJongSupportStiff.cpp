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
	const CString sJ = CDelvoOptionStd::GetPlateJewonString(1, J.x, J.y, J.z, "PL", 0);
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

// The girder of the Bx to draw on: null without a drawing, a Bx or its
// girder.
CPlateGirderApp* GirderToDraw(const CDavaro* pDom, CPlateBasicIndex* pBx)
{
	return pDom != nullptr && pBx != nullptr ? pBx->GetGirder() : nullptr;
}

// The jack-up stiffener and the support stiffener of the support at pBx;
// null where the support has none.
const CJackupStiff* JackupOf(CPlateGirderApp* pGir, CPlateBasicIndex* pBx)
{
	return pGir->GetJackupByJijum(pGir->GetNumberJijumByBx(pBx), 0);
}

const CVStiff* SupportStiffOf(CPlateGirderApp* pGir, CPlateBasicIndex* pBx)
{
	return pGir->GetJijumVStiffByJijum(pGir->GetNumberJijumByBx(pBx), 0);
}

// Draws in one child the stiffener of every support Bx of the mask on the
// range, on the face FaceOf picks from its two widths (widths gives them,
// false where the support has no such stiffener).
template <class Widths, class Draw>
void DrawSupportStiffs(CDataManage* pDM, CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                       uint64_t dwMask, BOOL bHidden, Widths widths, Draw draw)
{
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	JongWalk(pBxStt, pBxEnd, dwMask, [&](CPlateBasicIndex* pBx) {
		double W0 = 0.0, W1 = 0.0;
		if (!widths(pGir, pBx, W0, W1))
			return true;
		long nElement = kJongEnvOutline;
		const long nFace = FaceOf(W0, W1, pGir->m_nStiffSide, bHidden, nElement);
		if (nFace < 0)
			return true;
		JongStyle(pDM, &child, nElement);
		draw(&child, pBx, s0, nFace);
		return true;
	});
	*pDom << child;
}

// A support stiffener on the face drawn: its station, the thickness drawn
// (none with nThickMode 0), the web top's offset and whether the face has
// a plate (a thickness and a width).
struct FaceOnBx
{
	double s, T, u;
	bool bExists;
};

FaceOnBx FaceAt(CDataManage* pDM, CPlateBasicIndex* pBx, double T, double W, long nThickMode)
{
	FaceOnBx f;
	f.s = pBx->GetStation();
	f.bExists = T != 0.0 && W != 0.0;
	f.T = nThickMode == 0 ? 0.0 : T;
	f.u = JongWebTopOffset(pDM, pBx);
	return f;
}
}  // namespace jong_support_stiff

void CVelmoDrawJong::DrawJackUpBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nThickMode,
                                  long nLabel, BOOL bHidden)
{
	using namespace jong_support_stiff;
	auto widths = [](CPlateGirderApp* pGir, CPlateBasicIndex* pBx, double& W0, double& W1) {
		const CJackupStiff* pJ = JackupOf(pGir, pBx);
		if (pJ != nullptr)
		{
			W0 = pJ->GetWidth(TRUE);
			W1 = pJ->GetWidth(FALSE);
		}
		return pJ != nullptr;
	};
	auto draw = [&](CDavaro* pChild, CPlateBasicIndex* pBx, double s0, long nFace) {
		DrawJackUpOnBx(pChild, pBx, s0, nFace, nThickMode, nLabel);
	};
	DrawSupportStiffs(m_pDataManage, pDom, pBxStt, pBxEnd, BX_JACKUP, bHidden, widths, draw);
}

void CVelmoDrawJong::DrawJiJumVStiffBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       long nThickMode, long nLabel, BOOL bHidden)
{
	using namespace jong_support_stiff;
	auto widths = [](CPlateGirderApp* pGir, CPlateBasicIndex* pBx, double& W0, double& W1) {
		const CVStiff* pV = SupportStiffOf(pGir, pBx);
		if (pV != nullptr)
		{
			W0 = pV->m_dWidth[0];
			W1 = pV->m_dWidth[1];
		}
		return pV != nullptr;
	};
	auto draw = [&](CDavaro* pChild, CPlateBasicIndex* pBx, double s0, long nFace) {
		DrawJiJumVStiffOnBx(pChild, pBx, s0, nFace, nThickMode, nLabel);
	};
	DrawSupportStiffs(m_pDataManage, pDom, pBxStt, pBxEnd, BX_JIJUMSTIFF, bHidden, widths, draw);
}

void CVelmoDrawJong::DrawJackUpOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaBase, long nFace, long nThickMode,
                                    long nLabel)
{
	using namespace jong_support_stiff;
	CPlateGirderApp* pGir = GirderToDraw(pDom, pBx);
	const CJackupStiff* pJ = pGir != nullptr ? JackupOf(pGir, pBx) : nullptr;
	if (pJ == nullptr)
		return;
	const BOOL F = nFace == 0;
	const auto [s, T, u, bExists] = FaceAt(m_pDataManage, pBx, pJ->GetThick(F), pJ->GetWidth(F), nThickMode);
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
	CPlateGirderApp* pGir = GirderToDraw(pDom, pBx);
	const CVStiff* pV = pGir != nullptr ? SupportStiffOf(pGir, pBx) : nullptr;
	if (pV == nullptr)
		return;
	const long f = nFace == 0 ? 0 : 1;
	const auto [s, T, u, bExists] = FaceAt(m_pDataManage, pBx, pV->m_dThick[f], pV->m_dWidth[f], nThickMode);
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
