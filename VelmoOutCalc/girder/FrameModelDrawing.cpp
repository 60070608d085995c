// The plan picture of the girders' frame model and the small operations the
// load sheets of the girder chapter share.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPoint.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cmath>

namespace mold_frame_drawing
{
// Colours of the element classes on the plan picture: girders 2, cross
// beams 4, anything else 1.  The class is the element's class bits (a
// girder element at a support carries the support bit as well).
long ElementColour(const CElement* pE)
{
	if (pE->m_nFlag & ELEMENT_GIRDER)
		return 2;
	if (pE->m_nFlag & ELEMENT_CROSSBEAM)
		return 4;
	return 1;
}

CFEMManage* FrameModel(CVelmoOutCalcStd* pStd)
{
	CVelmoCalcStd* pCalc = pStd ? pStd->GetVelmoCalcStd() : nullptr;
	return pCalc ? pCalc->GetModelingFemData(0) : nullptr;
}
}  // namespace mold_frame_drawing

CString CXLDesignOfMold::GetLaneCaseTitle(CString strCase)
{
	const CString sLoad = strCase.Find("DB") >= 0 ? "DB" : "DL";
	const int p = strCase.Find(sLoad);
	// A tank or trailer case names no lanes: its title is its own name.
	if (p < 0)
		return strCase;
	CString s;
	s.Format("%s %s %s차선", (LPCTSTR)strCase.Left(p), (LPCTSTR)sLoad, (LPCTSTR)strCase.Mid(p + 2));
	return s;
}

double CXLDesignOfMold::GetScaleFactor(long n)
{
	CCalcGeneral calc(m_pStd ? m_pStd->GetDataManage() : nullptr);
	return calc.GetScaceFactor(n);
}

void CXLDesignOfMold::MakeJointOffsets(CPtrArray* pPoints, double* pLength, double dFactor)
{
	CFEMManage* pFEM = mold_frame_drawing::FrameModel(m_pStd);
	double dSum = 0.0;
	if (pFEM && pPoints)
	{
		for (long i = 0; i < pFEM->GetJointSize(); ++i)
		{
			const CJoint* pJ = pFEM->GetJoint((WORD)i);
			pPoints->Add(new CDPoint(pJ->m_vPoint.x, pJ->m_vPoint.y * 1.5));
			dSum += pJ->m_vPoint.x * pJ->m_vPoint.x + pJ->m_vPoint.y * pJ->m_vPoint.y;
		}
	}
	// A length of the model's order: the root mean square of the joint
	// distances from the origin, times the caller's factor.
	const long n = pFEM ? pFEM->GetJointSize() : 0;
	if (pLength)
		*pLength = n > 0 ? std::sqrt(dSum / n) * dFactor : 0.0;
}

void CXLDesignOfMold::DrawFrameModel(CDavaro* pDom)
{
	using namespace mold_frame_drawing;
	CFEMManage* pFEM = FrameModel(m_pStd);
	if (pDom == nullptr || pFEM == nullptr || pFEM->GetJointSize() == 0)
		return;
	CVelmoCalcStd* pCalc = m_pStd->GetVelmoCalcStd();
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();

	CDavaro dom(pDom);
	CPtrArray points;
	double dLength = 0.0;
	MakeJointOffsets(&points, &dLength, 0.5);
	auto at = [&](long i) {
		return i >= 0 && i < points.GetSize() ? *static_cast<CDPoint*>(points[i]) : CDPoint(0, 0);
	};
	// The ends of an element's line; an upright element (both joints on one
	// plan point) is drawn as a short slanted stroke.
	auto lineOf = [&](const CElement* pE, CDPoint& a, CDPoint& b) {
		a = at(pE->m_nJStt);
		b = at(pE->m_nJEnd);
		if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9)
			b = CDPoint(a.x - std::cos(45.0) * dLength, a.y - std::sin(45.0) * dLength);
	};

	// Elements, coloured by kind.
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		const CElement* pE = pFEM->GetElement((WORD)e);
		CDPoint a, b;
		lineOf(pE, a, b);
		dom.LineTo(a, b, ElementColour(pE));
	}

	// Axes below and left of the first joint.
	const CDPoint p0 = at(0);
	const CDPoint o(p0.x - 10.0, p0.y - 20.0);
	dom.SetLineColor(7);
	dom.SetTextColor(7);
	dom.SetTextHeight(1.5);
	dom.SetTextAngle(-90.0);
	dom.Circle(o, 0.25);
	const CDPoint ax[2] = {CDPoint(5.0, 0.0), CDPoint(0.0, 5.0)};
	const char* const names[3] = {"X", "Y", "Z"};
	for (int k = 0; k < 2; ++k)
	{
		const CDPoint tip(o.x + ax[k].x, o.y + ax[k].y);
		dom.LineTo(o, tip);
		const CDPoint d = ax[k].Unit();
		const CDPoint n(-d.y, d.x);
		dom.LineTo(tip.x, tip.y, tip.x - d.x * 0.8 + n.x * 0.3, tip.y - d.y * 0.8 + n.y * 0.3);
		dom.LineTo(tip.x, tip.y, tip.x - d.x * 0.8 - n.x * 0.3, tip.y - d.y * 0.8 - n.y * 0.3);
		dom.TextOut(tip.x + d.x, tip.y + d.y, names[k]);
	}
	dom.TextOut(o.x - 1.0, o.y - 1.0, names[2]);

	// Joint numbers, then element numbers at the middle of each line.
	dom.SetTextColor(9);
	for (long i = 0; i < pFEM->GetJointSize(); ++i)
	{
		const CJoint* pJ = pFEM->GetJoint((WORD)i);
		const CDPoint p = at(i);
		const double dOff = pJ->m_nKind == 1 || pJ->m_nKind == 0 ? 1.0 : 2.0;
		CString s;
		s.Format("%d", (int)(i + 1));
		dom.TextOut(p.x + dOff, p.y - dOff, s);
	}
	dom.SetTextColor(7);
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CDPoint a, b;
		lineOf(pFEM->GetElement((WORD)e), a, b);
		CString s;
		s.Format("%d", (int)(e + 1));
		dom.TextOut((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, s);
	}

	// Girder names before the first joint of each girder line, support names
	// outside the girder's first support and after the others.
	dom.SetTextColor(6);
	dom.SetLineColor(6);
	dom.SetTextHeight(2.0);
	long nLastGirder = -1;
	for (long i = 0; pCalc && i < pFEM->GetJointSize(); ++i)
	{
		const CJoint* pJ = pFEM->GetJoint((WORD)i);
		CPlateBasicIndex* pBx = pCalc->GetBxByJoint(pJ);
		if (pBx == nullptr)
			continue;
		const CDPoint p = at(i);
		// The girder's direction at the joint, from its neighbour on the
		// same girder line.
		const CJoint* pNextJ = i + 1 < pFEM->GetJointSize() ? pFEM->GetJoint((WORD)(i + 1)) : nullptr;
		CDPoint dir(1.0, 0.0);
		if (pNextJ && pNextJ->m_nGirder == pJ->m_nGirder)
			dir = CDPoint(at(i + 1).x - p.x, at(i + 1).y - p.y);
		else if (i > 0)
			dir = CDPoint(p.x - at(i - 1).x, p.y - at(i - 1).y);
		dir = std::hypot(dir.x, dir.y) > 1e-9 ? dir.Unit() : CDPoint(1.0, 0.0);
		const long nG = pBx->GetNumberGirder();
		const BOOL bFirstOfGirder = nG != nLastGirder;
		if ((pJ->m_nKind & 1) && bFirstOfGirder)
		{
			CString s;
			s.Format("G%d", (int)(nG + 1));
			// Beyond the support's name when the girder begins on a support.
			const double dOff = pBx->IsJijum() && pBx->GetNumberJijum() == 0 ? 12.0 : 6.0;
			dom.TextCircle(p.x - dir.x * dOff, p.y - dir.y * dOff, s);
		}
		if (pBx->IsJijum() && pBridge)
		{
			const long nJ = pBx->GetNumberJijum();
			const CString sName = nJ >= 0 && nJ < CDararIzidur::kMaxJijum ? pBridge->m_strJijumName[nJ] : CString();
			// Outside the girder: before its first support, after the others.
			const double dSide = nJ == 0 ? -6.0 : 6.0;
			dom.TextCircle(p.x + dir.x * dSide, p.y + dir.y * dSide, sName);
		}
		nLastGirder = nG;
	}

	for (long i = 0; i < points.GetSize(); ++i)
		delete static_cast<CDPoint*>(points[i]);
	*pDom << dom;
}

void CXLDesignOfMold::WriteFrameModelFigure()
{
	m_nRow = 3;
	if (m_pOutCalcXL == nullptr)
		return;
	CDavaro dom;
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDelvoOptionStd* pOpt = pDM ? pDM->GetOptionStd() : nullptr;
	if (pOpt)
		pOpt->SetEnvType(&dom, 40, 0, -1);
	DrawFrameModel(&dom);
	dom.Rotate(1.5707963267948966, 0, 0);
	m_pOutCalcXL->InsertDavaroByRows(m_pXL, &dom, &m_nRow, 30.0, 34, 0, 1, 0);
}
