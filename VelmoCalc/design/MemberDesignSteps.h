#pragma once
// Steps the member designs share.  The centre and end cross-beam designs
// hold their plate records and section results in CCrossBeamPlateDesign;
// the V and inverted-V bracing designs keep theirs under the same field
// names.  These templates work on either class of a pair, so each keeps its
// own order of work.

#include "VelmoCalc/design/BracingMemberCheck.h"
#include "VelmoCalc/design/CrossBeamStiffCheck.h"
#include "VelmoCalc/design/DesignEndCrossBeam.h"
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoCalc/design/DesignVBracing.h"

#include "VelmoData/crossmember/VBracing.h"

#include <mfc/Afx.h>

class CPlateBasicIndex;
class CVelmoCalcStd;

namespace member_design
{
// The frame element of the cross beam at the Bx; below 0 when the model
// has no element there.
long CrossBeamElement(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx);

// The member forces of the cross beam's frame element at the Bx; left as
// they are when the model has no element there.
void LoadCrossBeamFrameForces(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx, CFrameElementLoad* pLoad);

// The section (centroid, second moment, fibre distances) and the
// allowables of a cross-beam design: compression by the upper flange's
// mark, tension by the lower flange and shear by the web.
template <class D>
void SetCrossBeamSectionAllow(D& d, long nMarkUpper)
{
	const CrossBeamSection s = GetCrossBeamSection(d.m_pUpperFlange, d.m_pLowerFlange, d.m_pWeb);
	d.m_dYo = s.dYo;
	d.m_dI = s.dI;
	d.m_dYu = s.dYu;
	d.m_dYl = s.dYl;
	const CrossBeamAllow a =
	    GetCrossBeamAllow(nMarkUpper, d.m_pUpperFlange, d.m_pLowerFlange, d.m_pWeb, d.m_dGirderSpace);
	d.m_dFcaLocal = a.dFcaLocal;
	d.m_dFca = a.dFca;
	d.m_strFcaFault = a.strFcaFault;
	d.m_dFta = a.dFta;
	d.m_dTaua = a.dTaua;
}

// The least web and flange thicknesses of a cross-beam design whose upper
// fibre carries dFu.  The web's ratio and the allowable of its reduction
// √(fa/fu) are both of the web's grade.
template <class D>
void SetCrossBeamMinThick(D& d, double dFu)
{
	d.m_dWebThickMin = GetMinWebThick(d.m_pWeb, d.m_nHStiffRows, WebBaseAllow(d.m_pWeb), dFu);
	d.m_dUpperThickMin = FlangeThickMin(d.m_pUpperFlange, d.m_pWeb);
	d.m_dLowerThickMin = FlangeThickMin(d.m_pLowerFlange, d.m_pWeb);
}

// One sum over the three plates of a cross-beam design.
template <class D>
double CrossBeamPlateSum(const D& d, double CCrossBeamJewon::*pValue)
{
	return PlateSum(d.m_pUpperFlange, d.m_pLowerFlange, d.m_pWeb, pValue);
}

// The three rolled-section members of a bracing design.
template <class D>
void NewBracingParts(D& d)
{
	d.m_pJewonUp = new CBracingJewon;
	d.m_pJewonLo = new CBracingJewon;
	d.m_pJewonDg = new CBracingJewon;
}

template <class D>
void DeleteBracingParts(D& d)
{
	delete d.m_pJewonUp;
	delete d.m_pJewonLo;
	delete d.m_pJewonDg;
}

// A bracing design works only on a bridge whose bracing at the Bx has its
// three rolled-section rows and is of the design's type.
BOOL IsBracingToDesign(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx, long nType);

// The wind on a bracing design's bridge: width, exposed height, B/D, the
// table's line load and the load used (at least 6 kN/m).
template <class D>
void SetBracingWind(D& d, double dWidth)
{
	d.m_dBridgeWidth = dWidth;
	d.m_dBridgeHeight = WindHeight(d.m_pCalcStd, d.m_pBx);
	d.m_dBD = d.m_dBridgeWidth / d.m_dBridgeHeight;
	d.m_dWindLoadCalc = WindLoadByTable(d.m_dBD, d.m_dBridgeHeight);
	d.m_dWindLoad = d.m_dWindLoadCalc > 6.0 ? d.m_dWindLoadCalc : 6.0;
}

// A bracing member's connection: the weld length, the force it is
// connected for (by its stress fc and member force N) and the weld stress.
void BracingConnection(const CBracingMemberCheck& m, double dFc, double dN, double dWeldLength, double& rWeldLength,
                       double& rForce, double& rWeldStress);

// The diagonal's check of a bracing design: tension dNt on the net area,
// compression dNc on the gross area, welded on both sides along the
// shorter of its two gusset welds.
template <class D>
void SetBracingDiagonal(D& d, const CBracingMemberCheck& m, const CVBracing* pVBr, double dNt, double dNc)
{
	TakeMemberCheck(m, d.m_strDgMaterial, d.m_strDgSection, d.m_dDgSlender, d.m_dDgFca, d.m_dDgFcaGusset,
	                d.m_dDgWeldAllow, d.m_dDgWeldSize);
	d.m_dDgFta = m.m_dFta;
	d.m_dDgAn = m.m_dAn;
	d.m_dDgFt = dNt / d.m_dDgAn;
	d.m_dDgFc = dNc / d.m_pJewonDg->m_dArea;
	const double dWeld = 2.0 * (pVBr->m_c1LG < pVBr->m_c2LG ? pVBr->m_c1LG : pVBr->m_c2LG);
	BracingConnection(m, d.m_dDgFc, dNc, dWeld, d.m_dDgWeldLength, d.m_dDgForce, d.m_dDgWeldStress);
}
}  // namespace member_design
