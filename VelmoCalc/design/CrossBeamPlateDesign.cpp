#include "VelmoCalc/design/CrossBeamPlateDesign.h"

#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoCalc/design/MemberDesignSteps.h"

CCrossBeamPlateDesign::CCrossBeamPlateDesign(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx)
    : CDesignAtBx(pCalcStd, pBx),
      m_nHStiffRows(0), m_dWebThickMin(0.0), m_dUpperThickMin(0.0), m_dLowerThickMin(0.0), m_dGirderSpace(0.0),
      m_dYo(0.0), m_dI(0.0), m_dYu(0.0), m_dYl(0.0), m_dFcaLocal(0.0), m_dFca(0.0), m_dFta(0.0), m_dTaua(0.0),
      m_pUpperFlange(nullptr), m_pLowerFlange(nullptr), m_pWeb(nullptr), m_pFrameLoad(nullptr), m_pVerStiff(nullptr),
      m_pHorStiff(nullptr)
{
}

CCrossBeamPlateDesign::~CCrossBeamPlateDesign()
{
	delete m_pUpperFlange;
	delete m_pLowerFlange;
	delete m_pWeb;
	delete m_pFrameLoad;
	delete m_pVerStiff;
	delete m_pHorStiff;
}

void CCrossBeamPlateDesign::NewParts(long nMarkWeb, long nMarkUpper, long nMarkLower)
{
	m_pUpperFlange = new CCrossBeamJewon(nMarkUpper);
	m_pLowerFlange = new CCrossBeamJewon(nMarkLower);
	m_pWeb = new CCrossBeamJewon(nMarkWeb);
	m_pFrameLoad = new CFrameElementLoad;
	m_pVerStiff = new CCrossBeamVerStiff(m_pBx);
	m_pHorStiff = new CCrossBeamHorStiff(m_pBx);
}

bool CCrossBeamPlateDesign::IsPlateCrossBeam() const
{
	return m_pCalcStd && member_design::CrossBeamAt(m_pBx) && member_design::DetailTypeAt(m_pBx) == 0;
}

double CCrossBeamPlateDesign::GetTotSectionArea() const
{
	return member_design::CrossBeamPlateSum(*this, &CCrossBeamJewon::m_dArea);
}
double CCrossBeamPlateDesign::GetTotSectionAY() const
{
	return member_design::CrossBeamPlateSum(*this, &CCrossBeamJewon::m_dAY);
}
double CCrossBeamPlateDesign::GetTotSectionAY2() const
{
	return member_design::CrossBeamPlateSum(*this, &CCrossBeamJewon::m_dAY2);
}
double CCrossBeamPlateDesign::GetTotSectionIo() const
{
	return member_design::CrossBeamPlateSum(*this, &CCrossBeamJewon::m_dIo);
}
