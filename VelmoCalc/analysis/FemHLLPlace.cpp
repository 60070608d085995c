// Loads placed on the transverse frames by their distance from the left
// slab edge (m, kN per metre of bridge), and the wind on the noise walls.

#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FrameLoadPlace.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMManage.h>

#include <algorithm>
#include <cmath>

long CFemHLLCalc::FindElementAt(CFEMManage* pFEM, double x, long nCount) const
{
	return frame_load_place::FindElementAt(pFEM, x, nCount);
}

long CFemHLLCalc::GetLoadApplyMemberCount(CFEMManage* pFEM) const
{
	return frame_load_place::DeckElementCount(pFEM);
}

void CFemHLLCalc::AddPointForceAtLeft(CFEMManage* pFEM, double x, CVector vForce, long nLC, CString szName)
{
	// LoadAt finds the load for position x and fills in the distance a, which SetDistForce then
	// needs. When it returns null, nothing is added.
	double a = 0.0;
	if (CLoadForce* pLoad = frame_load_place::LoadAt(pFEM, x, pFEM ? pFEM->GetElementSize() : 0, nLC, 0, a))
		pLoad->SetDistForce(a, vForce, szName, 0, "");
}

BOOL CFemHLLCalc::AddUnitPointForceAtLeft(CFEMManage* pFEM, double x, long nLC, CString szName)
{
	double a = 0.0;
	CLoadForce* pLoad = frame_load_place::LoadAt(pFEM, x, pFEM ? pFEM->GetElementSize() : 0, nLC, 0, a);
	if (!pLoad)
		return FALSE;
	// A unit load downwards, since z points up in these frames: the lower wind joints lie at
	// negative z.
	pLoad->SetDistForce(a, CVector(0, 0, -1), szName, 0, "");
	return TRUE;
}

void CFemHLLCalc::AddTrapForceAtLeft(CFEMManage* pFEM, double x1, double x2, double w1, double w2, long nLC,
                                     CString szName)
{
	frame_load_place::AddTrapForce(pFEM, x1, x2, w1, w2, nLC, szName, "", 0, pFEM ? pFEM->GetElementSize() : 0);
}

BOOL CFemHLLCalc::AddUnitTrapForceAtLeft(CFEMManage* pFEM, double x1, double x2, long nLC, CString szName)
{
	// Equal intensities at both ends turn the trapezoid into a uniform load of -1 between x1 and
	// x2.
	AddTrapForceAtLeft(pFEM, x1, x2, -1.0, -1.0, nLC, szName);
	return FALSE;
}

BOOL CFemHLLCalc::IsLeft(CPlateBasicIndex* pBx, double x) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge || !pBx)
		return TRUE;
	// The width is in mm and x in m. For a 12000 mm slab the limit is 6.0, and a load exactly on
	// the centre line counts as left. A missing bridge or Bx also counts as left.
	return x <= pBridge->GetWidthSlabDom(pBx) / 1000.0 / 2.0;
}

double CFemHLLCalc::GetElemLength(CFEMManage* pFEM, long nElem) const
{
	// The test for a negative index must come before the cast: -1 as a WORD would become 65535. An
	// element that is not found has length 0.
	CElement* pElem = pFEM && nElem >= 0 ? pFEM->GetElement((WORD)nElem) : nullptr;
	if (!pElem)
		return 0.0;
	const CVector& a = pFEM->GetJoint(pElem->m_nJStt)->m_vPoint;
	const CVector& b = pFEM->GetJoint(pElem->m_nJEnd)->m_vPoint;
	return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

double CFemHLLCalc::GetWindLoad(double B, double D, double H)
{
	// Wind on a plate-girder bridge per metre of its length, on a loaded
	// depth H (m), by the width-to-depth ratio B/D of the road-bridge design
	// code: [4.0 - 0.2 (B/D)] kN/m per metre of depth below a ratio of 8,
	// 2.4 kN/m from 8 on, and never less than 6.0 kN/m.  (The code's older
	// table, in kgf/m, reads [400 - 20 (B/D)] D >= 600.)
	const double r = D != 0.0 ? B / D : 0.0;
	double w = 0.0;
	if (r != 0.0 && r < 8.0)
		w = (4.0 - 0.2 * r) * H;
	if (r >= 8.0)
		w = 2.4 * H;
	constexpr double kMinimum = 6.0;
	return w < kMinimum ? kMinimum : w;
}

// Stores wind forces and moments per support for the walls present. Forces from the left wall's
// own face are positive and those from the right negative. With walls on both sides only the LL
// and RR values are written; LR and RL keep what they held.
void CFemHLLCalc::SetWindLoadForce(long nJijum)
{
	using namespace hll_input;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (!pBridge || !pCalc || pBridge->GetGirdersu() < 1)
		return;
	const BOOL bL = IsSoundWall(pCalc, 0), bR = IsSoundWall(pCalc, 1);
	if (!bL && !bR)
		return;
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	CPlateBasicIndex* pBx = pCen ? pCen->GetBxOnJijum(nJijum) : nullptr;
	if (!pBx)
		return;
	const double B = pBridge->GetWidthAct(pBx->GetStation()) / 1000.0;
	const double t = pBridge->m_dSlab[1] / 1000.0;
	const double hL = SoundWallHeight(pCalc, 0) / 1000.0, hR = SoundWallHeight(pCalc, 1) / 1000.0;
	if (bL)
	{
		// The loaded depth is slab, girder and wall together, in metres.
		const double DL = t + pBridge->GetGirder(0)->GetHeightGirderByJijum(nJijum, 1) / 1000.0 + hL;
		const double F = GetWindLoad(B, DL, DL);
		WindResult(pCalc, WIND_F_LL, nJijum) = F;
		// The arm runs from mid-slab to the middle of the loaded depth, positive upwards. With t =
		// 0.25, a 2.0 m girder, hL = 3.0 and B = 10, DL is 5.25, F is 19.0, the arm is 3.125 -
		// 2.625 = 0.5 and the moment 9.5.
		WindResult(pCalc, WIND_M_LL, nJijum) = F * ((hL + t / 2.0) - DL / 2.0);
		if (!bR)
		{
			// Wind from the other side loads only the wall height, but the ratio still uses the
			// full depth DL. The arm is now from mid-slab to mid-wall, 1.625 m in the same
			// example. The minimum of 6.0 applies to low walls too.
			const double F2 = -GetWindLoad(B, DL, hL);
			WindResult(pCalc, WIND_F_LR, nJijum) = F2;
			WindResult(pCalc, WIND_M_LR, nJijum) = F2 * (hL / 2.0 + t / 2.0);
		}
	}
	if (bR)
	{
		const long nLast = pBridge->GetGirdersu() - 1;
		const double DR = t + pBridge->GetGirder(nLast)->GetHeightGirderByJijum(nJijum, 1) / 1000.0 + hR;
		// Mirrors the left side using the last girder's height, with the signs reversed.
		const double F = -GetWindLoad(B, DR, DR);
		WindResult(pCalc, WIND_F_RR, nJijum) = F;
		WindResult(pCalc, WIND_M_RR, nJijum) = F * ((hR + t / 2.0) - DR / 2.0);
		if (!bL)
		{
			const double F2 = GetWindLoad(B, DR, hR);
			WindResult(pCalc, WIND_F_RL, nJijum) = F2;
			WindResult(pCalc, WIND_M_RL, nJijum) = F2 * (hR / 2.0 + t / 2.0);
		}
	}
}
