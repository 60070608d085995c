// Vertical stiffeners in the girder elevation (intermediate ones and those
// of the cross members) and the size labels of the detail sheet.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"
#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"

#include <cmath>

using namespace jong_common;

namespace jong_vstiff
{
// Support and jack-up stiffeners are missing from the drawing mask because DrawJiJumVStiffBx and
// DrawJackUpBx draw them; the label mask includes them since DrawVStiffBxJewon writes text for all
// four kinds.
constexpr uint64_t kMaskVStiffDraw = BX_VSTIFF | BX_CROSSBEAM_VBRACING;
constexpr uint64_t kMaskVStiffLabel = BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP;
constexpr long kMarkVStiff = 5;
constexpr long kMarkJijumStiff = 6;
constexpr long kMarkJackupFace1 = 135;
constexpr long kMarkJackupFace2 = 136;

// The cross member's stiffener at a Bx of a cross beam (kind 0) or a
// vertical bracing (kind 1); for any other kind the section's own.
struct MemberStiff
{
	// pSec and pV may each be null, and nKind stays -1 without a section. pCr is set only for a
	// cross beam, so a non-null pCr also tells the kind.
	const CSection* pSec = nullptr;
	const CPlateCrossBeam* pCr = nullptr;
	const CVStiff* pV = nullptr;
	long nKind = -1;
};

MemberStiff StiffOf(const CPlateBasicIndex* pBx)
{
	MemberStiff m;
	m.pSec = pBx->GetSection();
	if (m.pSec == nullptr)
		return m;
	m.nKind = m.pSec->GetenDetType();
	if (m.nKind == CSection::SECDET_CROSSBEAM)
	{
		m.pCr = m.pSec->GetCrossBeam();
		m.pV = m.pCr != nullptr ? m.pCr->GetVStiff() : nullptr;
	}
	else if (m.nKind == CSection::SECDET_VBRACING)
	{
		const CVBracing* pVb = m.pSec->GetVBracing();
		m.pV = pVb != nullptr ? pVb->GetVStiff() : nullptr;
	}
	else
		m.pV = m.pSec->GetVStiff();
	return m;
}

// A cross-member Bx with neither a cross beam nor a vertical bracing.
bool NoCrossMember(const CPlateBasicIndex* pBx)
{
	// A Bx without a section counts as having no cross member.
	const CSection* pSec = pBx->GetSection();
	return pSec == nullptr || (pSec->GetCrossBeam() == nullptr && pSec->GetVBracing() == nullptr);
}
}  // namespace jong_vstiff

// Picks face and line style per Bx and leaves the geometry to DrawVStiffOnBx. Everything is
// collected in one child, which joins pDom after the walk.
void CVelmoDrawJong::DrawVStiffBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nThickMode,
                                  long nLabel, BOOL bHidden)
{
	using namespace jong_vstiff;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	const CPlateGirderApp* pGir = pBxStt->GetGirder();
	const long nSet = pGir->m_nStiffSide;
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	JongWalk(pBxStt, pBxEnd, kMaskVStiffDraw, [&](CPlateBasicIndex* pBx) {
		long nElement = kJongEnvOutline, nFace = 1;
		if (pBx->IsState(BX_VSTIFF))
		{
			// An intermediate stiffener's face follows from the girder's stiffener side alone:
			// side 0 or 2 gives face 1, any other side face 0 in the second outline style. bHidden
			// plays no part here.
			if (nSet == 0 || nSet == 2)
				nElement = kJongEnvOutline, nFace = 1;
			else
				nElement = kJongEnvOutline2, nFace = 0;
		}
		else
		{
			if (NoCrossMember(pBx))
				return false;
			const MemberStiff m = StiffOf(pBx);
			const double W0 = m.pV ? m.pV->m_dWidth[0] : 0.0, W1 = m.pV ? m.pV->m_dWidth[1] : 0.0;
			// A cross member's stiffener is chosen by its widths, face 1 winning when both have
			// one. For example, widths 150 and 0 give face 0: in the second style for side 0 or 1,
			// but for side 2 only when bHidden is set.
			if (W0 > 0.0 && W1 > 0.0)
				nElement = kJongEnvOutline, nFace = 1;
			else if (W1 > 0.0)
				nElement = nSet == 1 && bHidden ? kJongEnvOutline2 : kJongEnvOutline, nFace = 1;
			else if (W0 > 0.0)
			{
				nFace = 0;
				if (nSet == 2)
					nElement = bHidden ? kJongEnvOutline2 : kJongEnvOutline;
				else
					nElement = kJongEnvOutline2;
			}
			else
				return true;
		}
		// The outline style has to be set before the call, as DrawVStiffOnBx sets a style only for
		// its label.
		JongStyle(m_pDataManage, &child, nElement);
		DrawVStiffOnBx(&child, pBx, s0, nFace, nThickMode, nLabel);
		return true;
	});
	*pDom << child;
}

void CVelmoDrawJong::DrawVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaBase, long nFace,
                                    long nThickMode, long nLabel)
{
	using namespace jong_vstiff;
	// A Bx at a support draws nothing here.
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr || pBx->IsJijum())
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double s = pBx->GetStation();
	const long f = nFace == 0 ? 0 : 1;
	const BOOL F = f == 0;
	const MemberStiff m = StiffOf(pBx);
	if ((m.nKind == CSection::SECDET_CROSSBEAM || m.nKind == CSection::SECDET_VBRACING) && NoCrossMember(pBx))
		return;
	if (m.pV == nullptr)
		return;
	double T = m.pV->m_dThick[f], W = m.pV->m_dWidth[f];
	// A cross beam stiffener without thickness on this face takes the beam's m_vTG instead. W is
	// used only in the bDraw test, so 1.0 merely lets the plate pass it.
	if (m.nKind == CSection::SECDET_CROSSBEAM && T == 0.0 && m.pCr != nullptr)
	{
		T = m.pCr->m_vTG;
		W = 1.0;
	}
	auto E = [&](double st) { return JongTop(pGir, st); };
	auto Hs = [&](double st) { return pGir->GetHeightGirderByStaAng(st, 0.0, JongSquare(), TRUE, FALSE); };
	const double H = Hs(s);
	// The height is taken once, at the centre station, so both edges are equally long even where
	// the girder top slopes and their ends differ in y.
	const double VH = m.pV->GetVStiffHeight(F, H);
	// The gaps are stored in pairs, top then bottom: face 0 uses entries 0 and 1, face 1 entries 2
	// and 3.
	const double gTop = m.pV->m_dGap[2 * f], gBot = m.pV->m_dGap[2 * f + 1];
	// Must be decided before mode 0 clears T, otherwise that mode would draw nothing. With T at 0
	// both edges coincide, so only the left one is drawn.
	const bool bDraw = T != 0.0 && W != 0.0;
	if (nThickMode == 0)
		T = 0.0;
	const double K = JongWebTopOffset(m_pDataManage, pBx);
	const double sL = s - T / 2, sR = s + T / 2;
	const double yL = E(sL) - K, yC = E(s) - K, yR = E(sR) - K;
	const double HL = Hs(sL), HC = Hs(s), HR = Hs(sR);
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	if (bDraw)
	{
		// Mode 1 leaves out the upright edges but keeps the cross lines below.
		if (nThickMode != 1)
		{
			JongLine(&sym, CDPoint(-T / 2, yL - gTop), CDPoint(-T / 2, yL - gTop - VH));
			if (T > 0.0)
				JongLine(&sym, CDPoint(T / 2, yR - gTop), CDPoint(T / 2, yR - gTop - VH));
		}
		if (VH > 0.0)
			JongLine(&sym, CDPoint(-T / 2, yL - gTop - VH), CDPoint(T / 2, yR - gTop - VH));
		// The bottom gap is measured up from the girder's lower end. With yL = 0, HL = 2000 and
		// gBot = 35 the line lies at -1965.
		if (gBot > 0.0)
			JongLine(&sym, CDPoint(-T / 2, yL - HL + gBot), CDPoint(T / 2, yR - HR + gBot));
		if (gTop > 0.0)
			JongLine(&sym, CDPoint(-T / 2, yL - gTop), CDPoint(T / 2, yR - gTop));
	}
	if (bDraw && nLabel >= 5)
	{
		JongStyle(m_pDataManage, &sym, kJongEnvDimension);
		sym.SetTextAngle(90.0);
		const double g = sym.GetScaleDim() * sym.GetDimTvp();
		// The text is centred between the label height and the girder's lower end: 400 and 2000
		// put it 1200 below yC.
		const double xText = -T / 2 - g, yText = yC - (JongLabelHeight(pBx, F, HC) + HC) / 2;
		// Face 0 is asked first and face 1 only if that size is all zero, whichever face is drawn.
		CVector J = pGir->GetJewonTotal(kMarkVStiff, pBx, 0, 0, 0, TRUE, TRUE);
		if (J.x == 0.0 && J.y == 0.0 && J.z == 0.0)
			J = pGir->GetJewonTotal(kMarkVStiff, pBx, 0, 1, 0, TRUE, TRUE);
		// Clearing J suppresses the text for a stiffener without height and for a cross beam
		// stiffener exactly as high as the girder.
		if (VH <= 0.0 || (m.nKind == CSection::SECDET_CROSSBEAM && VH == HC))
			J = CVector();
		// Labels 0 to 4, which no caller passes, write no text.
		if (!(J.x == 0.0 && J.y == 0.0 && J.z == 0.0))
		{
			CString sText;
			// J holds width, thickness and length, but thickness is written first: (150, 12, 1965)
			// gives "12-150-1965".
			sText.Format("%.0f-%.0f-%.0f", J.y, J.x, J.z);
			sym.TextOutA(xText, yText, sText);
		}
	}
	// The lines were drawn around x = 0 with final y values, so only x is shifted to the station.
	sym.Move(JongX(pGir, dStaBase, s), 0.0);
	*pDom << sym;
}

// Writes text only. The states are tested in the order jack-up, support, cross member, so a Bx
// with several states is labelled as the first that matches.
void CVelmoDrawJong::DrawVStiffBxJewon(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nFace,
                                       BOOL bShowEqualFaces)
{
	using namespace jong_vstiff;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const long nf = nFace == 0 ? 0 : 1;
	const double s0 = pBxStt->GetStation();
	CDavaro child(pDom);
	JongStyle(m_pDataManage, &child, kJongEnvDimension);
	child.SetTextAngle(90.0);
	// One jack-up and one support label are written per call. A flag is set only after writing, so
	// a stiffener without width does not use up the label.
	bool bJackupDone = false, bJijumDone = false;
	JongWalk(pBxStt, pBxEnd, kMaskVStiffLabel, [&](CPlateBasicIndex* pBx) {
		const double s = pBx->GetStation();
		const double top = JongTop(pGir, s);
		const double D = pGir->GetHeightGirderByStaAng(s, 0.0, JongSquare(), TRUE, FALSE);
		const double u = JongLabelHeight(pBx, nFace == 0, D);
		const double yText = top - (u + D) / 2;
		const double x = JongX(pGir, s0, s);
		const double g = child.GetScaleDim() * child.GetDimTvp(), h = child.GetTextHeight(TRUE);
		// The name goes left and the size right of the stiffener, each clear by the full thickness
		// t plus g; the right one adds the text height. With x = 1000, t = 12, g = 5 and h = 3
		// they stand at 983 and 1020.
		auto xA = [&](double t) { return x - t - g; };
		auto xB = [&](double t) { return x + t + g + h; };
		// The second face's size in brackets, where it differs (or is asked for).
		auto secondFace = [&](const CVStiff* pV, long nCount, double t) {
			if (pV == nullptr)
				return;
			const double W0 = pV->m_dWidth[0], W1 = pV->m_dWidth[1];
			// Both faces need a width. Widths 150 and 150 with thicknesses 12 and 10 get brackets;
			// identical plates get them only with bShowEqualFaces.
			if (!(W0 > 0.0 && W1 > 0.0 &&
			      (W0 != W1 || pV->m_dThick[0] != pV->m_dThick[1] || bShowEqualFaces)))
				return;
			const long o = 1 - nf;
			const CVector v(pV->m_dWidth[o], pV->m_dThick[o], pV->GetVStiffHeight(o == 0, D));
			child.TextOut(xB(t) + h + child.GetScaleDim() / 2, yText, "(" + JongPlateSize(nCount, v) + ")");
		};
		if (pBx->IsState(BX_JACKUP))
		{
			if (bJackupDone)
				return true;
			const CJackupStiff* pJ = pBx->GetJackupStiff();
			const double W0 = pJ ? pJ->GetWidth(TRUE) : 0.0, W1 = pJ ? pJ->GetWidth(FALSE) : 0.0;
			if (W0 == 0.0 && W1 == 0.0)
				return true;
			// Face 1 decides the mark whenever it has width, even if face 0 has one too.
			const long nMark = W1 > 0.0 ? kMarkJackupFace2 : kMarkJackupFace1;
			const long nCount = W0 > 0.0 && W1 > 0.0 ? 2 : 1;
			const CVector J = pGir->GetJewonTotal(nMark, pBx, 0, 0, 0, TRUE, TRUE);
			// pJ cannot be null here, since a null one leaves both widths 0 and has already
			// returned.
			const double hJ = pJ->m_dVL == 0.0 ? D : pJ->GetHeight(TRUE) - pJ->m_dVL + D;
			const double yJ = top - (hJ + u) / 2;
			child.TextOut(xA(J.y), yJ, "잭업보강재");
			child.TextOut(xB(J.y), yJ, JongPlateSize(nCount, J));
			bJackupDone = true;
			return true;
		}
		if (pBx->IsState(BX_JIJUMSTIFF))
		{
			if (bJijumDone)
				return true;
			const CVStiff* pV = pBx->GetJijumStiff();
			const double W0 = pV ? pV->m_dWidth[0] : 0.0, W1 = pV ? pV->m_dWidth[1] : 0.0;
			if (W0 == 0.0 && W1 == 0.0)
				return true;
			const long nCount = W0 > 0.0 && W1 > 0.0 ? 2 : 1;
			// The size comes from face 1 if it has width, else face 0, regardless of nFace.
			const CVector J = pGir->GetJewonTotal(kMarkJijumStiff, pBx, 0, W1 > 0.0 ? 1 : 0, 0, TRUE, TRUE);
			child.TextOut(xA(J.y), yText, "지점보강재");
			child.TextOut(xB(J.y), yText, JongPlateSize(nCount, J));
			bJijumDone = true;
			return true;
		}
		if (pBx->IsState(BX_CROSSBEAM_VBRACING))
		{
			if (NoCrossMember(pBx))
				return true;
			const MemberStiff m = StiffOf(pBx);
			// A cross beam of non-zero type gets only its name, without a size.
			if (m.pCr != nullptr && m.pCr->GetType() != 0)
			{
				child.TextOut(x - g, yText, "CROSS BEAM");
				return true;
			}
			const double W0 = m.pV ? m.pV->m_dWidth[0] : 0.0, W1 = m.pV ? m.pV->m_dWidth[1] : 0.0;
			const long nCount = W0 > 0.0 && W1 > 0.0 ? 2 : (W0 == 0.0 && W1 == 0.0 ? 0 : 1);
			// The size is read directly from the stiffener on the requested face; without a
			// stiffener it stays zero and the count is 0, yet the label is still written.
			const CVector V = m.pV ? CVector(m.pV->m_dWidth[nf], m.pV->m_dThick[nf], m.pV->GetVStiffHeight(nf == 0, D))
			                       : CVector();
			child.TextOut(xA(V.y), yText, "V-STIFF");
			child.TextOut(xB(V.y), yText, JongPlateSize(nCount, V));
			secondFace(m.pV, nCount, V.y);
			return true;
		}
		// An intermediate stiffener.
		const long nCount = pGir->m_nStiffSide == 0 ? 2 : 1;
		const CVector J = pGir->GetJewonTotal(kMarkVStiff, pBx, 0, nf, 0, TRUE, TRUE);
		child.TextOut(xA(J.y), yText, "V-STIFF");
		child.TextOut(xB(J.y), yText, JongPlateSize(nCount, J));
		const CSection* pSec = pBx->GetSection();
		// The bracketed size comes from the section's own stiffener; without one, secondFace
		// writes nothing.
		secondFace(pSec != nullptr ? pSec->GetVStiff() : nullptr, nCount, J.y);
		return true;
	});
	*pDom << child;
}
