#pragma once
// What every operation of the cross-member drawer does the same way: the
// member of the Bx's set by its detail type, and one child drawing per
// operation, merged into the caller's drawing at the normal end and
// dropped unmerged when an exception passes, so a caller's drawing and
// settings never hold half an operation.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>
#include <functional>

class CPlateCrossBeam;
class CVBracing;

namespace draw_cross
{
// Points of a girder's haunch outline (GetHunchXyDom).
constexpr int kHunchPoints = 10;

constexpr long kEnvOutline = 22;
constexpr long kEnvHidden = 23;
constexpr long kEnvCenter = 36;
constexpr long kEnvDim = 40;

// The angle of a plan direction from +x, in [0, 2 pi); 0 for a zero vector.
inline double AngleOf(const CDPoint& v)
{
	const double len = v.GetLength();
	if (len == 0.0)
		return 0.0;
	double a = std::acos(std::max(-1.0, std::min(1.0, v.x / len)));
	if (v.y < 0.0)
		a = 2.0 * M_PI - a;
	return a;
}

// A length as the figures write it: the program's number format.
inline CString Num(double v)
{
	return CProgramSettingMng::Comma(v);
}

// Called by every child drawing as it is made; the tests throw from it to
// check that an interrupted operation leaves the caller's drawing alone.
inline std::function<void()>& ChildHook()
{
	static std::function<void()> hook;
	return hook;
}

// The member of the set by its detail type (0 cross beam, 1 vertical
// bracing); null for a null Bx, a set of the other kind or no member.
inline CPlateCrossBeam* CrossBeamOf(const CPlateBasicIndex* pBx)
{
	const CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	return pSec != nullptr && pSec->m_enDetType == CSection::SECDET_CROSSBEAM ? pSec->GetCrossBeam() : nullptr;
}
inline CVBracing* VBracingOf(const CPlateBasicIndex* pBx)
{
	const CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	return pSec != nullptr && pSec->m_enDetType == CSection::SECDET_VBRACING ? pSec->GetVBracing() : nullptr;
}

// The girder right of the girder of pBx; null at the last girder.
inline CPlateGirderApp* NextGirder(const CDararIzidurApp* pBridge, const CPlateBasicIndex* pBx)
{
	const long nG = pBx->GetNumberGirder();
	return nG + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(nG + 1) : nullptr;
}
// The Bx of that girder that the cross member at pBx meets (bNullIfNone as
// GetBxMatchByCrossBeam takes it); null at the last girder.
inline CPlateBasicIndex* NextGirderBx(const CDararIzidurApp* pBridge, const CPlateBasicIndex* pBx, long bNullIfNone)
{
	CPlateGirderApp* pNext = NextGirder(pBridge, pBx);
	return pNext ? pBx->GetBxMatchByCrossBeam(pNext, bNullIfNone) : nullptr;
}

// The texts of a length on a skewed cross member: k is the sine of the
// skew between member and girder, so v / k is the length along the member.
struct SkewTexts
{
	double k = 1;
	bool bSkew = false;

	// "(v / k)" on a skewed member, else empty.
	CString Skew(double v) const
	{
		CString s;
		if (bSkew && k != 0.0)
			s.Format("(%s)", CProgramSettingMng::Comma(v / k).GetString());
		return s;
	}
	// "v (v / k)" on a skewed member, else "v".
	CString Pair(double v) const
	{
		CString s = CProgramSettingMng::Comma(v);
		if (bSkew && k != 0.0)
			s.Format("%s (%s)", CProgramSettingMng::Comma(v).GetString(), CProgramSettingMng::Comma(v / k).GetString());
		return s;
	}
	// The chain across web width W: the end E1, the n spacings labelled
	// prefix 1..n, the rest and the end E2.
	void SpacingChain(CDavaro* d, double W, double E1, double E2, const double* pDis, long n, const char* pPrefix) const
	{
		d->DimLineToExtend(E1, 0, CProgramSettingMng::Comma(E1), Skew(E1), 1, 0);
		double sum = 0.0;
		for (long i = 0; i < n; ++i)
		{
			sum += pDis[i];
			CString sLabel;
			sLabel.Format("%s%ld", pPrefix, i + 1);
			d->DimLineToExtend(pDis[i], 0, sLabel, Pair(pDis[i]), 1, 0);
		}
		const double R = W - sum - E1 - E2;
		d->DimLineToExtend(R, 0, CProgramSettingMng::Comma(R), Skew(R), 1, 0);
		d->DimLineToExtend(E2, 0, CProgramSettingMng::Comma(E2), Skew(E2), 1, 0);
	}
};

// A portion drawn at one dimension scale and enlarged by f for a caller at
// another: every entity, texts and marks included, grows with the geometry,
// and the drawing's dimension scale becomes the old one times f, so that
// gaps measured in it stay paper-sized.
inline void ScaleFigure(CDavaro& dom, double f)
{
	const double dOld = dom.GetScaleDim();
	dom.RedrawByScale(f, 1);
	dom.SetScaleDim(dOld * f);
}

// The child drawing of one operation, with element 22 selected unless
// the operation keeps the caller's element (bSelect clear).
class Child
{
public:
	Child(CDataManage* pDM, CDavaro* pParent, bool bSelect = true)
	    : m_pParent(pParent), m_dom(pParent), m_pOpt(pDM ? pDM->GetOptionStd() : nullptr)
	{
		if (ChildHook())
			ChildHook()();
		if (bSelect)
			Env(kEnvOutline);
	}
	Child(const Child&) = delete;
	Child& operator=(const Child&) = delete;

	CDavaro* operator->() { return &m_dom; }
	CDavaro* Dom() { return &m_dom; }
	void Env(long nElement)
	{
		if (m_pOpt != nullptr)
			m_pOpt->SetEnvType(&m_dom, nElement, 0, -1);
	}
	// The normal end: the entities go to the caller's drawing.
	void Merge() { *m_pParent << m_dom; }

private:
	CDavaro* m_pParent;
	CDavaro m_dom;
	CDelvoOptionStd* m_pOpt;
};
// Builds the cross beam's pieces on both sides from the current data, so
// that it records their bolt-group starts and plate positions.
void BuildBoltRecords(CPlateBasicIndex* pBx, CPlateCrossBeam* pCr);

// A horizontal-bracing gusset plate seen edge-on in front view: the top of
// its edge at the girder's web face and at the plate's far end, and its
// thickness (the plate lies below the top).
struct HGussetEdge
{
	CDPoint top;
	CDPoint end;
	double dT = 0.0;
};
// The plate on the next-girder side (bNext) or on the previous-girder side
// of the girder at pBx, where DrawFrontHGussetSplice draws it; false when
// that side has no plate or no cross beam to carry it.
bool HGussetEdgeFront(CDataManage* pDM, CPlateBasicIndex* pBx, bool bNext, HGussetEdge& out);

// The cross beam at the Bx, its girder and the next girder to the right
// (null at the last girder) into f's pCr, pGir and pGirR; false without a
// beam, a girder or a bridge.
template <class F>
bool ReadCrossPair(CDataManage* pDM, CPlateBasicIndex* pBx, F& f)
{
	f.pCr = CrossBeamOf(pBx);
	f.pGir = pBx ? pBx->GetGirder() : nullptr;
	const CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	if (f.pCr == nullptr || f.pGir == nullptr || pBridge == nullptr)
		return false;
	f.pGirR = NextGirder(pBridge, pBx);
	return true;
}
}  // namespace draw_cross
