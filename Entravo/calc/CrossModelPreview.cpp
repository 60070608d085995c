#include "Entravo/calc/CrossModelPreview.h"

#include "Entravo/calc/CalcFileNames.h"
#include "Entravo/calc/FigureEnv.h"
#include "Entravo/framework/FrameElements.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/file/FilePath.h"
#include "common/text/StationText.h"

#include <Davaro/Davaro.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ForceDiagram.h>
#include <Tabwerk/XvRichEdit.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/UserFolder.h>

#include <algorithm>
#include <cmath>

namespace cross_model
{
namespace
{
// Drawing element of the barrier outlines.
constexpr long kCrossModelBarrierEnv = 22;
// Drawing element of the frame around the preview.
constexpr long kCrossModelFrameEnv = 52;
// The preview's sizes are those of a drawing at scale 0.1 in metres; the
// diagram draws the model's metres as millimetres.
constexpr double kCrossModelScaleDim = 0.1 * 1000.0;
}

CrossModelSpan CrossModelExtent(const CFEMManage* pFEM)
{
	CrossModelSpan span;
	if (pFEM == nullptr || pFEM->GetJointSize() == 0)
		return span;
	span.xLeft = span.xRight = pFEM->GetJoint(0)->m_vPoint.x;
	for (long j = 1; j < pFEM->GetJointSize(); ++j)
	{
		const double x = pFEM->GetJoint((WORD)j)->m_vPoint.x;
		span.xLeft = std::min(span.xLeft, x);
		span.xRight = std::max(span.xRight, x);
	}
	return span;
}

std::vector<CDPointArray> BarrierOutlines(CGeneralBaseStd* pStd, const CFEMManage* pFEM)
{
	std::vector<CDPointArray> out;
	CDararIzidurApp* pBridge = pStd != nullptr ? pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0 || pFEM == nullptr || pFEM->GetJointSize() == 0)
		return out;
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetCrossBxAtMaxFlangeWidth();
	// The deck surface of the section (mm); its first point is the left edge.
	CDPoint pave[CDararIzidur::kMaxHDan];
	pBridge->GetXyPaveDom(pBx, pave);
	const double dPaveLeft = pave[0].x;
	const CrossModelSpan span = CrossModelExtent(pFEM);
	const long nLast = pBridge->GetQtyHDanNode() - 1;
	for (long i = 0; i <= nLast; ++i)
	{
		if (!pBridge->IsTypeGuardFenceDom(i))
			continue;
		CDPoint pts[9];
		pBridge->GetXyGuardFenceDom(pBx, i, pts, 1);
		// The barriers on the deck edges stand on the model's ends (their
		// outer faces at its first and last joint); one between them keeps
		// its distance from the deck's left edge.
		double dOuterLeft = pts[0].x, dOuterRight = pts[0].x;
		for (const CDPoint& p : pts)
		{
			dOuterLeft = std::min(dOuterLeft, p.x);
			dOuterRight = std::max(dOuterRight, p.x);
		}
		const BOOL bRight = i == nLast && i > 0;
		const double dLevel = pts[8].y;
		CDPointArray poly;
		for (const CDPoint& p : pts)
		{
			double x = span.xLeft + (p.x - dPaveLeft) / 1000.0;
			if (bRight)
				x = span.xRight - (dOuterRight - p.x) / 1000.0;
			else if (i == 0)
				x = span.xLeft + (p.x - dOuterLeft) / 1000.0;
			poly.Add(CDPoint(x, (std::max(p.y, dLevel) - dLevel) / 1000.0));
		}
		poly.Add(poly[0]);
		out.push_back(poly);
	}
	return out;
}

void DrawPreview(CGeneralBaseStd* pStd, CDavaro* pView, CFEMManage* pFEM, long nCase, BOOL bResult)
{
	if (pView == nullptr)
		return;
	pView->ClearEtt(TRUE, FALSE);
	if (pStd == nullptr || pFEM == nullptr || pFEM->GetJointSize() == 0)
		return;
	CForceDiagram D(pFEM);
	D.SetScaleDim(kCrossModelScaleDim);
	D.SetTextHeight(1.5);
	D.DrawFrameModel();
	if (nCase >= 0)
	{
		// Joint loads too: the wind models carry their loads on joints.
		D.DrawLoadCase(nCase, TRUE, TRUE, 0.02, FALSE, 1.0, TRUE);
		if (bResult)
			D.DrawResultForce(nCase);
	}
	{
		CDavaro B(&D);
		figure_env::SetOptionEnv(pStd->GetDataManage(), &B, kCrossModelBarrierEnv);
		for (const CDPointArray& poly : BarrierOutlines(pStd, pFEM))
			for (INT_PTR k = 0; k + 1 < poly.GetSize(); ++k)
				B.LineTo(poly[k].x * 1000.0, poly[k].y * 1000.0, poly[k + 1].x * 1000.0, poly[k + 1].y * 1000.0);
		D << B;
	}
	pStd->DrawDimJoint(&D, pFEM, 1.5, 0);
	if (nCase >= 0)
		pStd->DrawDimLoadCase(&D, pFEM, nCase, 1.5);
	figure_env::SetOptionEnv(pStd->GetDataManage(), &D, kCrossModelFrameEnv);
	// The frame goes around everything drawn so far.
	D.SetCalcExtRect();
	const CDRect r = D.GetExtRect();
	const double dLo = std::min(r.top, r.bottom);
	const double dHi = std::max(r.top, r.bottom);
	D.Rectangle(r.left - D.Always(8.0), dLo - D.Always(3.0), r.right + D.Always(8.0), dHi + D.Always(7.0));
	*pView << D;
}

CString GroupedMillimetres(double dMetre)
{
	const double mm = std::round(dMetre * 1000.0);
	CString digits;
	digits.Format("%.0f", std::fabs(mm));
	CString out;
	const int n = digits.GetLength();
	for (int i = 0; i < n; ++i)
	{
		if (i > 0 && (n - i) % 3 == 0)
			out += ",";
		out += digits.Mid(i, 1);
	}
	return mm < 0.0 ? "-" + out : out;
}

void DrawElementDimensions(CGeneralBaseStd* pStd, CDavaro* pView, CFEMManage* pFEM)
{
	if (pView == nullptr || pStd == nullptr || pFEM == nullptr || pFEM->GetElementSize() == 0)
		return;
	CDavaro D(pView);
	// Sizes of a drawing at scale 0.1 in metres; the diagram draws the
	// model's metres as millimetres.
	D.SetScaleDim(kCrossModelScaleDim);
	figure_env::SetOptionEnv(pStd->GetDataManage(), &D, 40);
	D.SetTextHeight(1.3);
	D.SetDimTxt(1.3);
	D.SetDirection("BOTTOM");
	double dTotal = 0.0, xFirst = 0.0, yFirst = 0.0;
	BOOL bFirst = TRUE;
	ForEachJointedElement(*pFEM, [&](const CElement*, const CJoint* a, const CJoint* b) {
		const double dLen = b->m_vPoint.x - a->m_vPoint.x;
		const double x = a->m_vPoint.x * 1000.0, y = a->m_vPoint.z * 1000.0 - D.Always(8.0);
		if (bFirst)
		{
			xFirst = x;
			yFirst = y;
			bFirst = FALSE;
		}
		D.DimMoveTo(x, y, 0);
		D.DimLineTo(dLen * 1000.0, 0, GroupedMillimetres(dLen));
		dTotal += dLen;
	});
	if (!bFirst)
	{
		D.DimMoveTo(xFirst, yFirst, 1);
		D.DimLineTo(dTotal * 1000.0, 1, GroupedMillimetres(dTotal));
	}
	*pView << D;
}

CString ProposedInputPath(const CString& projectPath, const CString& szSuffix)
{
	if (projectPath.IsEmpty())
		return AfxGetUserDataFolder() + "/" + szSuffix;
	return GetPathWithoutExtension(projectPath) + szSuffix;
}

CString CutInputExtension(const CString& szPath)
{
	return GetPathExtension(szPath).CompareNoCase(kInputExtension) == 0 ? GetPathWithoutExtension(szPath) : szPath;
}

BOOL WriteInputFiles(const CString& szBase, CFEMManage* const* ppFem, long nFem, CStringArray& arrWritten)
{
	arrWritten.RemoveAll();
	const CString base = CutInputExtension(szBase);
	CString szFailed;
	for (long i = 0; i < nFem; ++i)
	{
		const CString szPath = PathToPathNum(base, i + 1, kInputExtension);
		if (ppFem[i] != nullptr && ppFem[i]->SaveAsSap2000(szPath))
			arrWritten.Add(szPath);
		else
			szFailed += "\n" + szPath;
	}
	if (!szFailed.IsEmpty())
		AfxMessageBox("다음 파일을 쓸 수 없습니다." + szFailed, MB_OK | MB_ICONWARNING);
	return szFailed.IsEmpty();
}

void FillLateralModelList(CComboBox& combo, CGeneralBaseStd* pStd)
{
	combo.ResetContent();
	CVelmoCalcStd* pCalcStd = pStd != nullptr ? pStd->GetCalcStd() : nullptr;
	CCalcData* pCalc = pStd != nullptr && pStd->GetDataManage() != nullptr ? pStd->GetDataManage()->GetCalcData() : nullptr;
	for (long i = 0; pCalcStd != nullptr && i < pCalcStd->GetSizeHLLFemData(); ++i)
	{
		// The section stations are held in millimetres, as every station of the model.
		const double dSta = pCalc != nullptr && i < CCalcData::kRows ? hll_input::SectionStations(pCalc)[i] : 0.0;
		CString s;
		s.Format("횡분배 %d - %s", (int)(i + 1), (LPCTSTR)GetStationText(dSta, 3, TRUE));
		combo.AddString(s);
	}
	combo.SetCurSel(0);
}

long ModelCount(const CVelmoCalcStd& calc, CrossModelSet set)
{
	return set == CrossModelSet::Wind ? calc.GetSizeWindFemData() : calc.GetSizeHLLFemData();
}

CFEMManage* ModelOf(const CVelmoCalcStd& calc, CrossModelSet set, long i)
{
	return set == CrossModelSet::Wind ? calc.GetWindFemData(i) : calc.GetHLLFemData(i);
}

BOOL WriteAndShowInputFiles(const CString& szBase, CVelmoCalcStd* pCalcStd, CrossModelSet set, CStringArray& arrWritten)
{
	arrWritten.RemoveAll();
	if (pCalcStd == nullptr)
		return FALSE;
	std::vector<CFEMManage*> models;
	for (long i = 0; i < ModelCount(*pCalcStd, set); ++i)
		models.push_back(ModelOf(*pCalcStd, set, i));
	const BOOL bAll = WriteInputFiles(szBase, models.data(), (long)models.size(), arrWritten);
	if (arrWritten.GetSize() > 0)
		CResultTextWnd::Open(arrWritten);
	return bAll;
}
}
