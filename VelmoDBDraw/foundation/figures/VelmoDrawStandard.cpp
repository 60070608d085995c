/*
 * Builds a caption in a temporary CVelmoSymbolDom and appends it to the target as the last step.
 * Both full overloads apply an element's style before writing its text, because text heights are
 * measured in the style in force. The rectangle overload derives the caption point from the
 * figure, while the point overload takes it as given and hangs the scale line from the title's
 * measured extent.
 */
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"
#include "VelmoData/bridge/DataManage.h"
#include "common/geometry/GeoConst.h"

namespace draw_standard
{
constexpr long kElementTitle = 1;
constexpr long kElementScale = 2;
constexpr long kAlignLeft = 0;

void ApplyElement(CDataManage* pDataManage, CDavaro* pDom, long nElement)
{
	CDelvoOptionStd* pOpt = pDataManage ? pDataManage->GetOptionStd() : nullptr;
	if (pOpt)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}
}  // namespace draw_standard

namespace drawstd = draw_standard;

CString CVelmoDrawStandard::ScaleText(double dScale)
{
	CString s;
	s.Format("S = 1 : %s", static_cast<LPCTSTR>(CProgramSettingMng::Comma(dScale)));
	return s;
}

void CVelmoDrawStandard::AddTitleOnDom(CDavaro* pDom, double dScale, CDRect rect, CString sTitle, int bAbove, int bScale,
                                       int nUnderLine, int bTurn, CString sSecond, long nSecondElement, double dShift)
{
	CVelmoSymbolDom T(pDom, m_pDataManage);
	CDRect R = rect;
	if (R.top == 0.0 && R.bottom == 0.0)
	{
		pDom->SetCalcExtRect(nullptr, nullptr);
		R = pDom->GetExtRect();
	}
	drawstd::ApplyElement(m_pDataManage, &T, drawstd::kElementTitle);
	const double s = T.GetScaleDim();
	const double xc = (R.left + R.right) / 2;
	double y = bAbove ? R.bottom + 10 * s : R.top - 20 * s;
	y -= dShift;
	T.DrawTitleOnTable(xc, y, sTitle, drawstd::kElementTitle, TRUE, nUnderLine);
	double yScale = y;
	if (!sSecond.IsEmpty())
	{
		drawstd::ApplyElement(m_pDataManage, &T, nSecondElement);
		const double h = T.GetTextHeight(TRUE);
		const double y2 = y - h + 2 * s;
		T.TextOutA(xc, y2, sSecond);
		yScale = y2;
	}
	if (bScale)
	{
		drawstd::ApplyElement(m_pDataManage, &T, drawstd::kElementScale);
		T.SetTextAlignHorz(drawstd::kAlignLeft);
		T.TextOutA(xc, yScale, ScaleText(dScale));
	}
	if (bTurn)
	{
		// The quarter turn leaves the caption H/2 plus its gap from the centre, and the shift
		// makes that W/2 plus the gap. With W = 400, H = 100 and bAbove set, it lands 50 plus the
		// gap to the left and moves by -150, to 200 plus the gap.
		const double yc = (R.top + R.bottom) / 2, W = R.right - R.left, H = R.bottom - R.top;
		T.Rotate(geo::kHalfPi, xc, yc);
		T.Move(bAbove ? (H - W) / 2 : (W - H) / 2, 0.0, 0.0);
	}
	*pDom << T;
}

void CVelmoDrawStandard::AddTitleOnDom(CDavaro* pDom, double dScale, double x, double y, CString sTitle, int bScale,
                                       int nUnderLine, int bTurn)
{
	CVelmoSymbolDom T(pDom, m_pDataManage);
	drawstd::ApplyElement(m_pDataManage, &T, drawstd::kElementTitle);
	T.DrawTitleOnTable(x, y, sTitle, drawstd::kElementTitle, TRUE, nUnderLine);
	if (bScale)
	{
		drawstd::ApplyElement(m_pDataManage, &T, drawstd::kElementScale);
		// Measured before the scale line is added, so E.top is the lowest point of the title and
		// its underlines alone.
		T.SetCalcExtRect(nullptr, nullptr);
		const CDRect E = T.GetExtRect();
		T.SetTextAlignHorz(drawstd::kAlignLeft);
		const double h = T.GetTextHeight(TRUE);
		T.TextOutA(x, E.top - h, ScaleText(dScale));
	}
	if (bTurn)
		T.Rotate(geo::kHalfPi, x, y);
	*pDom << T;
}
