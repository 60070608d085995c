#pragma once
// Named places of the deck design values in the design-calculation data.
// The deck records of CCalcData are stored as numbered blocks; the deck
// texts, the deck ultimate-load step and the deck design read and write
// them only through these names, so each value has one place and the
// archive layout stays as it is.  Portion index n: 0 left cantilever, 1 right
// cantilever, 2 slab between the girders.

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelUWeight.h"
#include "common/text/Rounding.h"

#include <cmath>
#include <cstdlib>

namespace deck_record
{
// Crowd load on a walkway for the deck slab and the members that carry it
// (kN/m²): the deck design and the cantilever model take the same; 3.5 is
// the main girders' value, not the slab's.
constexpr double kCrowdLoad = 5.0;

// ---- deck loads of a portion (stored by the deck load calculation) ----
// Crowd load of the edge's walkway counted in the girders' live loads; the
// deck design of the edge follows its walkway flag (Walkway) alone.
inline int& CrowdLoad(CCalcData* p, long n) { return p->m_PartTable[n].m_nCrowdLoad; }
inline double& LiveArm(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[0]; }   // lever arm / span L, mm
inline double& LiveWidthE(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[1]; }  // distribution width E, mm
inline double& Impact(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[2]; }    // impact i
inline double& Radius(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[3]; }    // curve radius R, m
inline double& LiveMoment(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[4]; }  // Ml total, N.mm/mm
inline double& LiveMoment2(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[5]; }  // second wheel
inline double& TankMoment(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[6]; }
inline double& TrailerMoment(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[7]; }
inline double& TankArm(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[8]; }     // m
inline double& TrailerArm(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[9]; }  // m
inline double& TrailerWidthE(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[10]; }  // m
inline double& WindPw(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[11]; }     // kN/m
inline double& WindMw(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[12]; }     // N.mm/mm
inline double& WindHeight(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[13]; }  // barrier height H, mm
inline double& CollisionH(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[14]; }  // vehicle, kN/m
inline double& CollisionMco(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[15]; }  // N.mm/mm
// Crowd thrust on the railing top: horizontal H, vertical V (kN/m) and their lever arms (m).
inline double& CrowdH(CCalcData* p, long n) { return p->m_PartData[n].m_dValue7[6]; }
inline double& CrowdV(CCalcData* p, long n) { return p->m_PartData[n].m_dValue7[5]; }
inline double& CrowdHArm(CCalcData* p, long n) { return p->m_PartData[n].m_dValue7[0]; }
inline double& CrowdVArm(CCalcData* p, long n) { return p->m_PartData[n].m_dValue7[1]; }
// Centrifugal load: general, tank, tank trailer (Pcf kN/m; Mcf N.mm/mm).
inline double& CentPcf(CCalcData* p, long n) { return p->m_PartData[n].m_dValue6[0]; }
inline double& CentMcf(CCalcData* p, long n) { return p->m_PartData[n].m_dValue6[1]; }
inline double& TankPcf(CCalcData* p, long n) { return p->m_PartData[n].m_dValue6[2]; }
inline double& TankMcf(CCalcData* p, long n) { return p->m_PartData[n].m_dValue6[3]; }
inline double& TrailerPcf(CCalcData* p, long n) { return p->m_PartData[n].m_dValue6[4]; }
inline double& TrailerMcf(CCalcData* p, long n) { return p->m_PartData[n].m_dValue6[5]; }
// Combination: dead-load moment, governing ultimate moment (N.mm/mm), and
// the least thickness the thickness rule asks (mm).
inline double& DeadMoment(CCalcData* p, long n) { return p->m_PartData[n].m_dValue5[0]; }
inline double& GoverningMu(CCalcData* p, long n) { return p->m_PartData[n].m_dValue5[1]; }
inline double& MinThick(CCalcData* p, long n) { return p->m_PartData[n].m_dValue5[2]; }

// ---- deck loads of the whole deck ----
// The wheel load the live-load design used last (N), kept for the texts.
inline double& WheelPr(CCalcData* p) { return p->m_dValue10[2]; }
inline double& WheelBaseP(CCalcData* p) { return p->m_dValue10[3]; }   // base P of the centre centrifugal formula, N
inline double& DesignSpeed(CCalcData* p) { return p->m_dDesignSpeed; }  // km/h
inline double& TankWeight(CCalcData* p) { return p->m_dTank[4]; }      // kN
inline double& TankLength(CCalcData* p) { return p->m_dTank[5]; }      // contact length, m
inline double& TrailerAxle(CCalcData* p, int i) { return p->m_dTank[16 + i]; }  // kN, i 0..2
// Impact of the tank and of the trailer, as the live-load step stores them
// (percent), and the factor i the deck takes from each: the stored percentage
// / 100, as the deck cantilever model and the girder combinations take it.  A
// stored value that is no percentage (negative or not a number) is missing:
// the deck then takes the 15 % the highway bridge code gives military loads,
// and the report says the input was missing.
inline double& TankImpactPercent(CCalcData* p) { return p->m_dTank[8]; }
inline double& TrailerImpactPercent(CCalcData* p) { return p->m_dTank[15]; }
constexpr double kHeavyImpactOfCode = 0.15;
inline bool IsImpactPercent(double dPercent) { return std::isfinite(dPercent) && dPercent >= 0.0; }
inline double HeavyImpact(double dPercent) { return IsImpactPercent(dPercent) ? dPercent / 100.0 : kHeavyImpactOfCode; }
inline double TankImpact(CCalcData* p) { return HeavyImpact(TankImpactPercent(p)); }
inline double TrailerImpact(CCalcData* p) { return HeavyImpact(TrailerImpactPercent(p)); }
inline int& TankOn(CCalcData* p) { return p->m_nTank; }
// Centre to centre of the tank's two tracks (m): a track's width and the
// clear distance between them.
inline double TankTrackSpacing(const CCalcData* p) { return p ? p->GetTankB1() + p->GetTankB2() : 0.0; }
// The slab between girders is continuous over three or more girders: its
// span moments take 0.8 of the simple span's, its dead-load moment wL²/10
// and its thickness rule the continuous one.
inline bool IsCentralSlabContinuous(const CDararIzidurApp* pBridge) { return pBridge != nullptr && pBridge->GetGirdersu() > 2; }
inline int& TrailerOn(CCalcData* p) { return p->m_nTankTrailer; }
inline double TrailerPr(CCalcData* p)
{
	double d = TrailerAxle(p, 0);
	for (int i = 1; i < 3; ++i)
		d = TrailerAxle(p, i) > d ? TrailerAxle(p, i) : d;
	return d;
}

// ---- deck design of the whole deck ----
inline CString& BarGrade(CCalcData* p) { return p->m_sRebarType; }    // printed in front of bar sizes
inline double& PhiBending(CCalcData* p) { return p->m_dCoef[0]; }
inline double& PhiShear(CCalcData* p) { return p->m_dCoef[1]; }
inline double& CoverTop(CCalcData* p) { return p->m_dCover[0]; }
inline double& CoverBottom(CCalcData* p) { return p->m_dCover[1]; }
// d' (mm): the rebar check measures the effective depth of the cantilevers
// from the top cover and that of the slab between the girders from the
// bottom cover, so d' is those covers themselves, one value in one place
// whichever step edits it or text prints it.
inline double& DPrimeCantilever(CCalcData* p) { return CoverTop(p); }
inline double& DPrimeCenter(CCalcData* p) { return CoverBottom(p); }
inline double& Pmax(CCalcData* p) { return p->m_dRatioMax; }         // 0.75 x balanced ratio
// Allowable-stress labels of the prestress checks: stress >= 0, stress < 0.
inline CString& AllowLabel(CCalcData* p, int nNegative) { return p->m_sAllowRule[nNegative ? 1 : 0]; }
// Rebar over intermediate supports: 0 top, 1 bottom.
inline double& ISupSpacing(CCalcData* p, int i) { return p->m_dISupRebar[2 + i]; }
inline CString& ISupText(CCalcData* p, int i) { return p->m_sISupRebarDia[i]; }
inline int& ISupIndex(CCalcData* p, int i) { return p->m_nISupRebar[i]; }
// The sizes as numbers (mm, 0 for no size) have slots of their own in the
// record of the slab between the girders, whose support zone these bars
// reinforce; they never share one with the steel weights of the frame model.
inline double& ISupSize(CCalcData* p, int i)
{
	return i == 0 ? p->m_PartData[2].m_dRebar5[4] : p->m_PartData[2].m_dBetween;
}
// Anchorage zone of the transverse tendons: bar groups 0 horizontal
// bursting bars (T2), 1 vertical bursting bars (T2), 2 end tension bars
// (T1): count, size index and (groups 0 and 2) size text; the anchor plate
// width and height and the bar spacing (mm).
// The two groups with a size text are the tendon record's two bar groups:
// the first the end tension bars (2 in a new project), the second the
// horizontal bursting bars (4), as the frame-model anchorage sheet lists
// them.  The counts never share a slot with the frame model's made and
// result flags.
inline int AnchorSlot(int nGroup) { return nGroup == 2 ? 0 : 1; }
inline int& AnchorCount(CCalcData* p, int nGroup)
{
	if (nGroup == 1)
		return p->m_Tendon.m_nThree[0];
	return p->m_Tendon.m_nTwo[AnchorSlot(nGroup)];
}
inline int& AnchorIndex(CCalcData* p, int nGroup) { return p->m_nAfterListB[1 + nGroup]; }
inline CString& AnchorText(CCalcData* p, int nGroup) { return p->m_Tendon.m_sV7[AnchorSlot(nGroup)]; }
inline double& AnchorPlateWidth(CCalcData* p) { return p->m_Tendon.m_dV7[0]; }
inline double& AnchorPlateHeight(CCalcData* p) { return p->m_Tendon.m_dV7[1]; }
inline double& AnchorBarSpacing(CCalcData* p) { return p->m_Tendon.m_dV7[2]; }
// Results of the anchorage-zone rebar (N, mm²), in free slots:
//   anchor force P                 m_dValue10[4]
//   spalling force, its area       m_dValue10[5], [6]
//   bursting force, its area       m_dValue10[7], [8]
//   spalling area (second copy)    m_dValue10[9]
//   total required area            m_Tendon.m_dTwo[0]
//   provided end-tension bars      m_Tendon.m_dTwo[1]
//   provided bursting bars         m_Tendon.m_dV7b
inline double& AnchorForce(CCalcData* p) { return p->m_dValue10[4]; }
inline double& ForceSpalling(CCalcData* p) { return p->m_dValue10[5]; }
inline double& AsReqSpalling(CCalcData* p) { return p->m_dValue10[6]; }
inline double& ForceBursting(CCalcData* p) { return p->m_dValue10[7]; }
inline double& AsReqBursting(CCalcData* p) { return p->m_dValue10[8]; }
inline double& AsReqSpalling2(CCalcData* p) { return p->m_dValue10[9]; }
inline double& AsReqAnchor(CCalcData* p) { return p->m_Tendon.m_dTwo[0]; }
inline double& AsUseAnchor1(CCalcData* p) { return p->m_Tendon.m_dTwo[1]; }
inline double& AsUseAnchor2(CCalcData* p) { return p->m_Tendon.m_dV7b; }

// ---- design record of a deck portion ----
inline double& Thick(CCalcData* p, long n) { return p->m_PartData[n].m_dGroup1[0]; }   // T, mm
inline double& Span(CCalcData* p, long n) { return p->m_PartData[n].m_dGroup1[1]; }    // L, mm
inline double& Mu(CCalcData* p, long n) { return p->m_PartData[n].m_dGroup1[2]; }      // N.mm
inline double& BlockA(CCalcData* p, long n) { return p->m_PartData[n].m_dGroup1[3]; }  // a, mm
inline double& WidthB(CCalcData* p, long n) { return p->m_PartData[n].m_dGroup1[4]; }  // b, mm
inline double& DepthD(CCalcData* p, long n) { return p->m_PartData[n].m_dGroup1[5]; }  // d, mm
inline double& RatioP(CCalcData* p, long n) { return p->m_PartData[n].m_dGroup1[6]; }  // provided P
// Bar sets of a record.  Texts and size indices run in parallel.
enum BarSet
{
	kMainGen1 = 0,  // main bars, general zone, cycle 1
	kMainGen2 = 1,
	kMainEnd1 = 2,  // main bars, end zone
	kMainEnd2 = 3,
	kDistGen = 4,   // distribution bars, general zone
	kDistEnd = 5,   // distribution bars, end zone
};
inline CString& BarText(CCalcData* p, long n, int nSet) { return p->m_PartData[n].m_sRebarDia[nSet]; }
inline int& BarIndex(CCalcData* p, long n, int nSet) { return p->m_PartData[n].m_nRebar[nSet]; }
inline double& MainSpacing(CCalcData* p, long n) { return p->m_PartData[n].m_dRebar5[0]; }
inline double& EndMainSpacing(CCalcData* p, long n) { return p->m_PartData[n].m_dRebar5[1]; }
inline double& DistSpacing(CCalcData* p, long n) { return p->m_PartData[n].m_dRebar5[2]; }
inline double& EndDistSpacing(CCalcData* p, long n) { return p->m_PartData[n].m_dRebar5[3]; }
// Provided areas (mm2): main general cycle 1, 2, total; end 1, 2, total; distribution.
inline double& AsMain(CCalcData* p, long n, int i) { return p->m_PartData[n].m_dValue7b[i]; }      // i 0..2
inline double& AsEnd(CCalcData* p, long n, int i) { return p->m_PartData[n].m_dValue7b[3 + i]; }  // i 0..2
inline double& AsDist(CCalcData* p, long n) { return p->m_PartData[n].m_dValue7b[6]; }
inline double& AsEndDist(CCalcData* p, long n) { return p->m_PartData[n].m_dValue4[0]; }
inline double& AsReq(CCalcData* p, long n) { return p->m_PartData[n].m_dValue4[1]; }
inline double& AsReqDist(CCalcData* p, long n) { return p->m_PartData[n].m_dValue4[2]; }
inline double& AsReqEndDist(CCalcData* p, long n) { return p->m_PartData[n].m_dValue4[3]; }
// Expansion-joint cantilever rebar: the slab end beyond the end cross beam
// is reinforced by the slab centre's end-zone main bars, two cycles at one
// spacing; its design (DesignExpansionJointUltimateLoad) takes their sizes
// from there and writes their areas back beside them, so the texts, the
// spacing and the areas the report prints are those same places.
inline CString& ExpText(CCalcData* p, int i) { return BarText(p, 2, i ? kMainEnd2 : kMainEnd1); }  // i 0, 1
inline double& ExpSpacing(CCalcData* p) { return EndMainSpacing(p, 2); }
inline double& ExpArea(CCalcData* p, int i) { return AsEnd(p, 2, i); }  // i 0, 1
inline double& ExpAreaTotal(CCalcData* p) { return AsEnd(p, 2, 2); }
// Tension (0) and compression (1) bars of the prestressed section: two
// texts and indices, spacing, area of one cycle, total.
inline CString& PsText(CCalcData* p, long n, int nTC, int i) { return nTC ? p->m_PartData[n].m_sEnd2[i] : p->m_PartData[n].m_sEnd1[i]; }
inline int& PsIndex(CCalcData* p, long n, int nTC, int i) { return nTC ? p->m_PartData[n].m_nEnd2[i] : p->m_PartData[n].m_nEnd1[i]; }
inline double& PsSpacing(CCalcData* p, long n, int nTC) { return nTC ? p->m_PartData[n].m_dEnd2[0] : p->m_PartData[n].m_dEnd1[0]; }
inline double& PsArea(CCalcData* p, long n, int nTC) { return nTC ? p->m_PartData[n].m_dEnd2[1] : p->m_PartData[n].m_dEnd1[1]; }
inline double& PsAreaTotal(CCalcData* p, long n, int nTC) { return nTC ? p->m_PartData[n].m_dEnd2[2] : p->m_PartData[n].m_dEnd1[2]; }
// Area of the second cycle of those bars (the first is PsArea).
inline double& PsArea2(CCalcData* p, long n, int nTC) { return nTC ? p->m_PartData[n].m_dEnd2[3] : p->m_PartData[n].m_dEnd1[3]; }
// Empirical design of the slab centre: the top layer's main bars (two size
// indices, spacing, areas of cycle 1, 2, total, required) and its
// distribution bar (size index, spacing, area, required), as the deck rebar
// check step enters them in its rows "주철근상면" and "배력철근상면"; their
// requirement is 0.3 % of the slab section.  The bottom layer is the
// record's general-zone main and distribution bars (0.4 % and 0.3 %).
inline int& EmpTopIndex(CCalcData* p, int i) { return p->m_PartData[2].m_nEmp[i]; }
inline double& EmpTopSpacing(CCalcData* p) { return p->m_PartData[2].m_dEmp5[0]; }
inline double& EmpTopArea(CCalcData* p, int i) { return p->m_PartData[2].m_dEmp5[1 + i]; }  // i 0..2
inline double& EmpTopReq(CCalcData* p) { return p->m_PartData[2].m_dEmp5[4]; }
inline int& EmpDistTopIndex(CCalcData* p) { return p->m_PartData[2].m_nEmpInt; }
inline double& EmpDistTopSpacing(CCalcData* p) { return p->m_PartData[2].m_dEmp9[0]; }
inline double& EmpDistTopArea(CCalcData* p) { return p->m_PartData[2].m_dEmp9[1]; }
inline double& EmpDistTopReq(CCalcData* p) { return p->m_PartData[2].m_dEmp9[2]; }

// ---- roles of the slab design (names as the design uses them) ----
// Design record of slab part n (0 left, 1 right cantilever, 2 centre).  The
// places the deck texts named first are shared; the rest take free slots.
inline double& ThickSlab(CCalcData* p, long n) { return Thick(p, n); }             // mm
inline double& ThickMin(CCalcData* p, long n) { return MinThick(p, n); }           // mm
inline double& LengthLoad(CCalcData* p, long n) { return LiveArm(p, n); }          // mm
inline double& LengthCant(CCalcData* p, long n) { return Span(p, n); }             // mm
inline double& WeightDead(CCalcData* p, long n) { return p->m_PartData[n].m_dValue5[3]; }  // N (kN/m² centre)
inline double& MomentDead(CCalcData* p, long n) { return DeadMoment(p, n); }       // N.mm
inline double& LengthTank(CCalcData* p, long n) { return TankArm(p, n); }          // m
inline double& LengthTrailer(CCalcData* p, long n) { return TrailerArm(p, n); }    // m
inline double& WidthDist(CCalcData* p, long n) { return LiveWidthE(p, n); }        // mm
inline double& WidthDistTrailer(CCalcData* p, long n) { return TrailerWidthE(p, n); }  // m
inline double& WheelLoad(CCalcData* p, long n) { return p->m_PartData[n].m_dValue5[4]; }  // N
inline double& MomentLive(CCalcData* p, long n) { return LiveMoment(p, n); }
inline double& MomentLive2(CCalcData* p, long n) { return LiveMoment2(p, n); }
inline double& MomentTank(CCalcData* p, long n) { return TankMoment(p, n); }
inline double& MomentTrailer(CCalcData* p, long n) { return TrailerMoment(p, n); }
inline double& MoveCoeff(CCalcData* p, long n) { return p->m_PartData[n].m_dValue1; }
inline double& CollisionLoad(CCalcData* p, long n) { return CollisionH(p, n); }    // kN/m
inline double& MomentCollision(CCalcData* p, long n) { return CollisionMco(p, n); }
inline double& RailVertForce(CCalcData* p, long n) { return CrowdV(p, n); }        // kN/m
inline double& RailHoriForce(CCalcData* p, long n) { return CrowdH(p, n); }        // kN/m
inline double& HeightCollision(CCalcData* p, long n) { return CrowdHArm(p, n); }   // m
inline double& LengthCollision(CCalcData* p, long n) { return CrowdVArm(p, n); }   // m
inline double& WindLoad(CCalcData* p, long n) { return WindPw(p, n); }             // kN/m
inline double& MomentWind(CCalcData* p, long n) { return WindMw(p, n); }
inline double& HeightWind(CCalcData* p, long n) { return WindHeight(p, n); }       // mm
inline double& CentriodLoad(CCalcData* p, long n) { return CentPcf(p, n); }        // kN/m
inline double& CentriodLoadTank(CCalcData* p, long n) { return TankPcf(p, n); }
inline double& CentriodLoadTrailer(CCalcData* p, long n) { return TrailerPcf(p, n); }
inline double& MomentCentriod(CCalcData* p, long n) { return CentMcf(p, n); }
inline double& MomentCentriodTank(CCalcData* p, long n) { return TankMcf(p, n); }
inline double& MomentCentriodTrailer(CCalcData* p, long n) { return TrailerMcf(p, n); }
inline double& MomentUltimate(CCalcData* p, long n) { return GoverningMu(p, n); }  // N.mm
inline double& WidthUnit(CCalcData* p, long n) { return p->m_PartData[n].m_dValue18[16]; }  // mm, 1000

// Edge equipment of edge e (0 left, 1 right, 2 median).  Weights N per
// metre of bridge, lengths mm, walkway loads N/mm² (as the load step stores
// them); walkway and barrier positions per case in m.
inline int& NoiseWall(CCalcData* p, long e) { return p->m_PartTable[e].m_nSoundWall; }
inline double& NoiseWallWeight(CCalcData* p, long e) { return p->m_PartTable[e].m_dSoundWall[0]; }
inline double& NoiseWallHeight(CCalcData* p, long e) { return p->m_PartTable[e].m_dSoundWall[1]; }
inline double& NoiseWallDist(CCalcData* p, long e) { return p->m_PartTable[e].m_dSoundWall[2]; }
inline int& Railing(CCalcData* p, long e) { return p->m_PartTable[e].m_nRailing; }
inline double& RailingWeight(CCalcData* p, long e) { return p->m_PartTable[e].m_dRailing[0]; }
inline double& RailingDist(CCalcData* p, long e) { return p->m_PartTable[e].m_dRailing[1]; }
inline double& RailingHeight(CCalcData* p, long e) { return p->m_PartTable[e].m_dRailing[2]; }

// ---- barrier collision ----
// A vehicle striking the barrier of edge e (도로교설계기준 충돌하중): the
// horizontal force Pco = 7.5 (V / 60)² + 2.5 kN/m at 1.0 m above the
// pavement, or 10 kN/m at the top of the barrier (and of a railing on it),
// whichever gives the larger moment at the slab; doubled on a curve of
// 200 m or less (radius 0: a straight road).  The deck design of the
// cantilever strip and the transverse deck model both take this one rule.
constexpr double kCollisionTopForce = 10.0;     // kN/m at the barrier top
constexpr double kCollisionAbovePave = 1.0;     // m, height of Pco above the pavement
constexpr double kCollisionSharpCurve = 200.0;  // m
struct BarrierCollision
{
	double dPco = 0.0;    // kN/m, the force of the design speed
	double dForce = 0.0;  // kN/m, the governing force, doubled on a sharp curve
	double dArm = 0.0;    // m, its height above the slab
	double Moment() const { return dForce * dArm; }  // kN·m/m
};
// dSpeed km/h, dBarrier and dPave mm, dRadius m.
inline BarrierCollision CollisionOfBarrier(CCalcData* p, long e, double dSpeed, double dBarrier, double dPave, double dRadius)
{
	BarrierCollision c;
	const double V = dSpeed / 60.0;
	c.dPco = 7.5 * V * V + 2.5;
	const double h = (Railing(p, e) ? dBarrier + RailingHeight(p, e) : dBarrier) / 1000.0;
	const double dArmPco = dPave / 1000.0 + kCollisionAbovePave;
	const bool bPco = c.dPco * dArmPco >= kCollisionTopForce * h;
	c.dForce = bPco ? c.dPco : kCollisionTopForce;
	c.dArm = bPco ? dArmPco : h;
	if (dRadius != 0.0 && std::fabs(dRadius) <= kCollisionSharpCurve)
		c.dForce *= 2.0;
	return c;
}

inline int& Walkway(CCalcData* p, long e) { return p->m_PartTable[e].m_nSidewalk; }
inline int& Walkway2(CCalcData* p, long e) { return CrowdLoad(p, e); }
inline double& WalkwayWidth(CCalcData* p, long e) { return p->m_PartTable[e].m_dSidewalk[0]; }
inline double& WalkwayT1(CCalcData* p, long e) { return p->m_PartTable[e].m_dSidewalk[1]; }
inline double& WalkwayT2(CCalcData* p, long e) { return p->m_PartTable[e].m_dSidewalk[2]; }
inline double& WalkwayT2Section(CCalcData* p, long e) { return p->m_PartTable[e].m_dSidewalk14; }
inline double& WalkwayHeight(CCalcData* p, long e) { return p->m_PartTable[e].m_dSidewalkH1; }
inline double& WalkwaySta(CCalcData* p, long e, long c) { return p->m_PartTable[e].m_dSidewalkStt[c]; }
inline double& WalkwayEnd(CCalcData* p, long e, long c) { return p->m_PartTable[e].m_dSidewalkEnd[c]; }
inline int& Barrier(CCalcData* p, long e) { return p->m_PartTable[e].m_nBarrier; }
inline double& BarrierWidth(CCalcData* p, long e) { return p->m_PartTable[e].m_dBarrier[0]; }
inline double& BarrierSta(CCalcData* p, long e, long c) { return p->m_PartTable[e].m_dBarrierA[c]; }
inline double& BarrierEnd(CCalcData* p, long e, long c) { return p->m_PartTable[e].m_dBarrierB[c]; }

// Single fields of the slab design.
inline double& Fsa(CCalcData* p) { return p->m_dFsaAnchor; }  // MPa, 180
// The allowable bar stress of the deck slab's own bars (MPa, 160).
inline double& FsaDeck(CCalcData* p) { return p->m_dFsaDeck; }
inline int& PlainConcBarrier(CCalcData* p) { return p->m_nUnitWtBarrier; }
inline int& PlainConcMedian(CCalcData* p) { return p->m_nUnitWtMedian; }
inline int& AddLoad(CCalcData* p) { return p->m_nAfterMedian[0]; }
inline CStringArray& AddLoadName(CCalcData* p) { return p->m_sAddLoadName; }
inline CDoubleArray& AddLoadWeight(CCalcData* p) { return p->m_dAddLoadMag; }  // N per metre of bridge
inline CDoubleArray& AddLoadDist(CCalcData* p) { return p->m_dAddLoadDis; }    // mm from the left slab edge
inline int& FloorStatus(CCalcData* p) { return p->m_nAfterMedian[1]; }
// Unit weights (N/mm³) the design-basics step copies from the unit-weight
// table on save; a copy never saved (0) reads the table's own value, so that
// the dead loads do not vanish.
inline double UnitWeightSlab(CCalcData* p)
{
	if (p->m_dUnitWeight[2] > 0.0 || p->m_pDataManage == nullptr || p->m_pDataManage->GetSteelUWeight() == nullptr)
		return p->m_dUnitWeight[2];
	return p->m_pDataManage->GetSteelUWeight()->m_dReinforcedConcrete;
}
inline double UnitWeightPave(CCalcData* p)
{
	if (p->m_dUnitWeight[7] > 0.0 || p->m_pDataManage == nullptr || p->m_pDataManage->GetSteelUWeight() == nullptr)
		return p->m_dUnitWeight[7];
	return p->m_pDataManage->GetSteelUWeight()->m_dPave;
}
// Wheel load P of the design truck (N): the rear-wheel load of the live-load
// table's row of the bridge grade ("1 등급" row 0, 0 outside rows 0 to 2).
inline double WheelLoadDB(CCalcData* p)
{
	CDataManage* pDM = p->m_pDataManage;
	if (pDM == nullptr || pDM->GetBridge() == nullptr || pDM->GetSteelGrade() == nullptr)
		return 0.0;
	long nRow = std::atol((LPCTSTR)pDM->GetBridge()->m_sBridgeGrade) - 1;
	if (nRow < 0 || nRow > 2)
		nRow = 0;
	if (nRow >= pDM->GetSteelGrade()->GetSize())
		return 0.0;
	return pDM->GetSteelGrade()->GetDBPr(nRow);
}

// ---- roles of the rebar, crack and interior-support checks ----
// Slots not named above, taken from the record's unused numbers.
inline double& MomentResist(CCalcData* p, long n) { return p->m_PartData[n].m_dGroup1[7]; }  // phi Mn, N.mm
// Status of the four bar groups, 1 passes: main, distribution, end main, end distribution.
inline int& OkMain(CCalcData* p, long n) { return p->m_PartData[n].m_nInt5[0]; }
inline int& OkDist(CCalcData* p, long n) { return p->m_PartData[n].m_nInt5[1]; }
inline int& OkEndMain(CCalcData* p, long n) { return p->m_PartData[n].m_nInt5[2]; }
inline int& OkEndDist(CCalcData* p, long n) { return p->m_PartData[n].m_nInt5[3]; }
inline double& CrackWidth(CCalcData* p, long n) { return p->m_PartData[n].m_dValue15[0]; }       // mm
inline double& CrackWidthAllow(CCalcData* p, long n) { return p->m_PartData[n].m_dValue15[1]; }  // mm
// Empirical design of the slab centre (mm² per strip): provided and required
// main and distribution bars, and the verdicts of the support bars (1.0 passes).
// The support bars themselves are the top-layer bars named above (EmpTop*,
// EmpDistTop*), the support requirement EmpTopReq.
inline double& AsExpMain(CCalcData* p) { return p->m_PartData[2].m_dPairA[0]; }
inline double& AsReqExpMain(CCalcData* p) { return p->m_PartData[2].m_dPairA[1]; }
inline double& AsExpDist(CCalcData* p) { return p->m_PartData[2].m_dPairB[0]; }
inline double& AsReqExpDist(CCalcData* p) { return p->m_PartData[2].m_dPairB[1]; }
inline double& OkJijumMain(CCalcData* p) { return p->m_PartData[2].m_dValue7[2]; }
inline double& OkJijumDist(CCalcData* p) { return p->m_PartData[2].m_dValue7[3]; }
// Longitudinal bars over an interior support (bars: ISupIndex, ISupSpacing):
// concrete area, required area (mm²), bars per strip of layer 1 and 2, their
// areas and the sum (mm²), perimeter ratio (mm/mm²) and the verdict.
inline double& AreaConcInner(CCalcData* p) { return p->m_dInnerSupport[0]; }
inline double& AsReqInner(CCalcData* p) { return p->m_dInnerSupport[1]; }
inline double& QtyInner(CCalcData* p, int i) { return p->m_dInnerSupport[2 + i]; }  // i 0, 1
inline double& AsInner(CCalcData* p, int i) { return p->m_dInnerSupport[4 + i]; }   // i 0, 1
inline double& AsInnerTotal(CCalcData* p) { return p->m_dInnerSupport[6]; }
inline double& PerimeterInner(CCalcData* p) { return p->m_dInnerSupport[7]; }
inline int& OkInner(CCalcData* p) { return p->m_nISup5; }
// The perimeter ratio over an interior support as every deck output prints
// it, mm/mm² to 4 decimals (PerimeterInner is stored so rounded, the deck
// chapter rounds its formula the same way).  The verdict against the least
// ratio 0.0045 judges this value, so it never disagrees with the number an
// engineer reads beside it: 0.00449 prints and passes as 0.0045.
constexpr int kPerimeterRatioDecimals = 4;
constexpr double kMinPerimeterRatio = 0.0045;  // mm/mm²
inline double PerimeterRatioShown(double dRatio) { return Round(dRatio, kPerimeterRatioDecimals); }
inline bool PerimeterRatioPasses(double dRatio) { return PerimeterRatioShown(dRatio) >= kMinPerimeterRatio; }
// ---- end of the roles of the rebar checks ----

// ---- the slab design's bars as one record ----
// The rebar information step takes the chosen bars of portion n over as one
// record and writes the bottom face back; the record's fields name these
// places, so the bars have one home whichever side reads or writes them.
// The sizes over intermediate supports are ISupSize and ISupSpacing (0 top,
// 1 bottom); the frame-model main bars are kept with the calculation data.
inline _FLOOR_DESIGN FloorDesign(CCalcData* p, long n)
{
	_FLOOR_DESIGN f;
	f.m_nIdxMain1Gen = BarIndex(p, n, kMainGen1);
	f.m_nIdxMain2Gen = BarIndex(p, n, kMainGen2);
	f.m_nIdxMain1End = BarIndex(p, n, kMainEnd1);
	f.m_nIdxMain2End = BarIndex(p, n, kMainEnd2);
	f.m_nIdxBeryukGen = BarIndex(p, n, kDistGen);
	f.m_nIdxBeryukEnd = BarIndex(p, n, kDistEnd);
	f.m_dCTCMainGen = MainSpacing(p, n);
	f.m_dCTCMainEnd = EndMainSpacing(p, n);
	f.m_dCTCBeryukGen = DistSpacing(p, n);
	f.m_dCTCBeryukEnd = EndDistSpacing(p, n);
	// The empirical bars of the record are those of its general zone: the
	// bottom layer of the slab centre's empirical design (main bars 0.4 %,
	// distribution bars 0.3 % of the section), which the rebar information
	// step edits as its bottom face.  The top layer (EmpTop*, EmpDistTop*)
	// is the rebar check step's own and is not part of the record.
	f.m_nIdxMain1Emp = f.m_nIdxMain1Gen;
	f.m_nIdxMain2Emp = f.m_nIdxMain2Gen;
	f.m_nIdxBeryukEmp = f.m_nIdxBeryukGen;
	f.m_dCTCMainEmp = f.m_dCTCMainGen;
	f.m_dCTCBeryukEmp = f.m_dCTCBeryukGen;
	const _FLOOR_DESIGN_FEM& fem = p->m_FloorDesignFEM[n];
	f.m_nIdxMain1Up = fem.m_nIdxMain1Up;
	f.m_nIdxMain2Up = fem.m_nIdxMain2Up;
	f.m_dCTCMainUpFEM = fem.m_dCTCMainUpFEM;
	f.m_nIdxMain1Lo = fem.m_nIdxMain1Lo;
	f.m_nIdxMain2Lo = fem.m_nIdxMain2Lo;
	f.m_dCTCMainLoFEM = fem.m_dCTCMainLoFEM;
	return f;
}

// Writes record fIn of portion n; a size text follows its index as the slab
// design writes it (the size in mm, "" for an index outside D13 … D35).
// In the slab centre the empirical fields and the general-zone fields name
// the same bars; a value changed against the stored record in the empirical
// field only is written (the rebar information step writes the empirical
// fields under the empirical method), otherwise the general-zone field.
inline void SetFloorDesign(CCalcData* p, long n, const _FLOOR_DESIGN& fIn)
{
	_FLOOR_DESIGN f = fIn;
	if (n == 2)
	{
		const _FLOOR_DESIGN old = FloorDesign(p, n);
		auto take = [](auto& gen, const auto& emp, const auto& stored) {
			if (gen == stored && emp != stored)
				gen = emp;
		};
		take(f.m_nIdxMain1Gen, fIn.m_nIdxMain1Emp, old.m_nIdxMain1Gen);
		take(f.m_nIdxMain2Gen, fIn.m_nIdxMain2Emp, old.m_nIdxMain2Gen);
		take(f.m_nIdxBeryukGen, fIn.m_nIdxBeryukEmp, old.m_nIdxBeryukGen);
		take(f.m_dCTCMainGen, fIn.m_dCTCMainEmp, old.m_dCTCMainGen);
		take(f.m_dCTCBeryukGen, fIn.m_dCTCBeryukEmp, old.m_dCTCBeryukGen);
	}
	auto bar = [&](int nSet, int nIdx) {
		static constexpr int kSizes[] = {13, 16, 19, 22, 25, 29, 32, 35};
		BarIndex(p, n, nSet) = nIdx;
		BarText(p, n, nSet) = "";
		if (nIdx >= 0 && nIdx < 8)
			BarText(p, n, nSet).Format("%d", kSizes[nIdx]);
	};
	bar(kMainGen1, f.m_nIdxMain1Gen);
	bar(kMainGen2, f.m_nIdxMain2Gen);
	bar(kMainEnd1, f.m_nIdxMain1End);
	bar(kMainEnd2, f.m_nIdxMain2End);
	bar(kDistGen, f.m_nIdxBeryukGen);
	bar(kDistEnd, f.m_nIdxBeryukEnd);
	MainSpacing(p, n) = f.m_dCTCMainGen;
	EndMainSpacing(p, n) = f.m_dCTCMainEnd;
	DistSpacing(p, n) = f.m_dCTCBeryukGen;
	EndDistSpacing(p, n) = f.m_dCTCBeryukEnd;
	_FLOOR_DESIGN_FEM& fem = p->m_FloorDesignFEM[n];
	fem.m_nIdxMain1Up = f.m_nIdxMain1Up;
	fem.m_nIdxMain2Up = f.m_nIdxMain2Up;
	fem.m_dCTCMainUpFEM = f.m_dCTCMainUpFEM;
	fem.m_nIdxMain1Lo = f.m_nIdxMain1Lo;
	fem.m_nIdxMain2Lo = f.m_nIdxMain2Lo;
	fem.m_dCTCMainLoFEM = f.m_dCTCMainLoFEM;
}

// ---- bridge ----
// The one stored switch of the deck path: non-zero for a transversely
// prestressed deck.
inline long& PrestressedDeck(CDararIzidur* b) { return b->m_nDeckReport; }
// The one rule of a transversely prestressed slab, for its design and its
// report alike: the switch is on and the tendon has its profile points.  A
// switch without a tendon prestresses nothing, and the points a switched-off
// layout keeps are no prestress either.
inline bool IsPrestressedDeck(const CDararIzidur* b) { return b->m_nDeckReport != 0 && b->GetQtyTendon() > 0; }
inline double SlabThick(const CDararIzidur* b) { return b->m_dSlab[1]; }  // mm
inline double SlabHaunch(const CDararIzidur* b) { return b->m_dSlab[3]; }  // mm
}  // namespace deck_record
