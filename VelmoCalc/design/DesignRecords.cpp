#include "VelmoCalc/design/DesignRecords.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

#include <Kelvo/FEMManage.h>

#include <cstdlib>

double GetBoltDiameter(CString sBolt)
{
	// The diameter is the number after the "M" of the size (M22 22 mm);
	// a grade written before it (F10T M22) is not a diameter.
	const int nM = sBolt.Find("M");
	if (nM >= 0)
		sBolt = sBolt.Mid(nM + 1);
	return std::atof(sBolt);
}

CCrossBeamJewon::CCrossBeamJewon(long nMaterialKind)
    : m_nMaterialKind(nMaterialKind), m_dWidth(0.0), m_dHeight(0.0), m_dArea(0.0), m_dY(0.0), m_dAY(0.0),
      m_dAY2(0.0), m_dIo(0.0)
{
}

void CCrossBeamJewon::SetProperties(double dWidth, double dHeight, double dY)
{
	m_dWidth = dWidth;
	m_dHeight = dHeight;
	m_dArea = dWidth * dHeight;
	m_dY = dY;
	m_dAY = m_dArea * dY;
	m_dAY2 = m_dAY * dY;
	m_dIo = dHeight * dHeight * dHeight * dWidth / 12.0;
}

CBracingJewon::CBracingJewon()
    : m_nType(0), m_dB(0.0), m_dH(0.0), m_dT1(0.0), m_dT2(0.0), m_dArea(0.0), m_dRx(0.0), m_dRy(0.0), m_dRmin(0.0),
      m_dLength(0.0), m_dZ(0.0)
{
}

CFrameElementLoad::CFrameElementLoad()
    : m_dMomentMax(0.0), m_dMomentMin(0.0), m_dShearMax(0.0), m_dShearMin(0.0), m_dAxialMax(0.0), m_dAxialMin(0.0)
{
	for (int i = 0; i < kSets; ++i)
		m_dMoment[i] = m_dShear[i] = m_dAxial[i] = 0.0;
}

void CFrameElementLoad::SetFrameLoad(CFemStressCalc* pStress, long nElem)
{
	if (!pStress || nElem < 0)
		return;
	static constexpr int kMask[kSets] = {9, 16, 32, 64, 512, 1024};
	constexpr int kShearForce = 0, kAxialForce = 2, kBendingMoment = 4;
	// The live-load and settlement minimum sets (3 and 5) go into the
	// minimum sums: each takes its least value along the member, as each
	// maximum set its largest (the largest value of a minimum set would be
	// its least adverse one).
	auto extreme = [&](int i, int nComp) {
		const bool bMin = i == 3 || i == 5;
		return bMin ? pStress->GetOneEleMinForce(nComp, kMask[i], (int)nElem)
		            : pStress->GetOneEleMaxForce(nComp, kMask[i], (int)nElem);
	};
	for (int i = 0; i < kSets; ++i)
	{
		m_dMoment[i] = extreme(i, kBendingMoment) * 1000000.0;
		m_dShear[i] = extreme(i, kShearForce) * 1000.0;
		m_dAxial[i] = extreme(i, kAxialForce) * 1000.0;
	}
	auto sumMax = [](const double* v) { return v[0] + v[1] + v[2] + v[4]; };
	auto sumMin = [](const double* v) { return v[0] + v[1] + v[3] + v[5]; };
	m_dMomentMax = sumMax(m_dMoment);
	m_dMomentMin = sumMin(m_dMoment);
	m_dShearMax = sumMax(m_dShear);
	m_dShearMin = sumMin(m_dShear);
	m_dAxialMax = sumMax(m_dAxial);
	m_dAxialMin = sumMin(m_dAxial);
}

namespace member_design
{
// Joint result slots of a plate-girder bridge's dead loads (see the frame
// result summaries): model 0 steel weight 0 and slab 5, model 2 the
// composite dead load 6; the vertical reaction is z of the reaction vector.
constexpr int kSlotDeadSteel = 0;
constexpr int kSlotDeadSlab = 5;
constexpr int kSlotDeadAfter = 6;

double ReactionZ(const CJointResult* p, int nSlot) { return p->m_vValue[nSlot][CJointResult::kReaction].z; }
}  // namespace member_design

double GetDeadReactionKN(const CJointResult* pResult, long nModel)
{
	using namespace member_design;
	if (!pResult)
		return 0.0;
	if (nModel == 0)
		return ReactionZ(pResult, kSlotDeadSteel) + ReactionZ(pResult, kSlotDeadSlab);
	if (nModel == 2)
		return ReactionZ(pResult, kSlotDeadAfter);
	return 0.0;
}

double GetDeadReactionColumnKN(const CJointResult* pResult, int nColumn)
{
	using namespace member_design;
	if (!pResult)
		return 0.0;
	return ReactionZ(pResult, nColumn == 0 ? kSlotDeadSteel : kSlotDeadSlab);
}

namespace member_design
{
CString GetGrade(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx, long nMarkBuje, CString* pSuffix)
{
	CString sGrade, sSuffix;
	if (pCalcStd && pCalcStd->GetDataManage())
	{
		CCalcGeneral general(pCalcStd->GetDataManage());
		general.GetMaterial(pBx, nMarkBuje, sGrade, sSuffix);
	}
	if (pSuffix)
		*pSuffix = sSuffix;
	return sGrade;
}

double WindLoadByTable(double dBD, double dD)
{
	if (dBD >= 8.0)
		return 2.4 * dD / 1000.0;
	if (dBD >= 1.0)
		return (4.0 - 0.2 * dBD) * dD / 1000.0;
	return 0.0;
}

double GuardWallHeight(CVelmoCalcStd* pCalcStd)
{
	CDararIzidurApp* pBridge = pCalcStd ? pCalcStd->GetBridge() : nullptr;
	CCentSeparation* pWall = pBridge ? pBridge->GetCurGuardWall(0) : nullptr;
	return pWall ? pWall->GetHeight() : 0.0;
}

double AccelCoefficient(CVelmoCalcStd* pCalcStd)
{
	CDataManage* pDM = pCalcStd ? pCalcStd->GetDataManage() : nullptr;
	CGlobarOption* pOpt = pDM ? pDM->GetOwnGlobalOption() : nullptr;
	return pOpt ? pOpt->GetRiskCoefficient() * pOpt->GetZoneCoefficient() : 0.0;
}

namespace
{
// The dead-load reactions (N) of the joints of the two dead-load models
// that pass the filter.
template <class Filter>
double DeadReactionSumN(CVelmoCalcStd* pCalcStd, Filter bTake)
{
	double dSum = 0.0;
	if (!pCalcStd)
		return dSum;
	for (long nModel : {0L, 2L})
	{
		CFEMManage* pFEM = pCalcStd->GetModelingFemData(nModel);
		CResultArray* pRes = pCalcStd->GetModelingResult(nModel);
		if (!pFEM || !pRes)
			continue;
		for (long j = 0; j < pFEM->GetJointSize(); ++j)
		{
			CJoint* pJ = pFEM->GetJoint((WORD)j);
			if (pJ && bTake(pJ))
				dSum += MToMm(GetDeadReactionKN(pRes->GetJointResult(j), nModel));
		}
	}
	return dSum;
}
}  // namespace

double BridgeDeadReactionN(CVelmoCalcStd* pCalcStd)
{
	return DeadReactionSumN(pCalcStd, [](const CJoint*) { return true; });
}

double SupportLineDeadReactionN(CVelmoCalcStd* pCalcStd, long nJijum)
{
	return DeadReactionSumN(pCalcStd, [pCalcStd, nJijum](CJoint* pJ) {
		// Restrained, vertically.
		if (!pJ->IsRestraintJoint() || pJ->m_nRestraint[2] != 1)
			return false;
		CPlateBasicIndex* pBx = pCalcStd->GetBxByJoint(pJ);
		return pBx && pBx->GetNumberJijum() == nJijum;
	});
}
}  // namespace member_design
