// The scale a girder page of the TU girder sheet is drawn at.  The plan
// hangs from the middle of the frame 100 mm under its top with the
// longitudinal section under it; a girder too long for the sheet at the
// sheet scale is drawn at the next smaller scale of the scale ladder at
// which both views fit the border's drawable area.  The title block and
// the view titles show the scale used; the section details keep theirs.

#include "VelmoDraw/deck/TurnoverGirderPage.h"

#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawDogak.h>

#include <Davaro/Davaro.h>

#include <algorithm>

namespace TurnoverGirderFit
{
// Paper millimetres of a view title above its view (10 mm gap, title and
// scale line).
constexpr double kTitleAbove = 20.0;

CDRect Union(const CDRect& a, const CDRect& b)
{
	return CDRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
	              std::max(a.bottom, b.bottom));
}
} // namespace TurnoverGirderFit

double CTurnoverGirderPage::FitGirderPageScale(long nPage, double dScale)
{
	using namespace TurnoverGirderFit;
	CVelmoDrawStd* pStd = GetStd();
	const CSheetOptions& o = Opt();
	// Without the plan the longitudinal section hangs from the page origin,
	// below the sheet at any scale: the page keeps the sheet scale.
	if (pStd == nullptr || pStd->GetDogak() == nullptr || !o.m_bTUGirderPlan)
		return dScale;
	CDrawDogak* pDogak = pStd->GetDogak();
	CDavaro* pPage = pStd->GetDavaro(pStd->m_nCurPage);
	// Both views where DrawGirderPage puts them (the frame being the sheet).
	auto extentAt = [&](double s) {
		const CDRect F = pDogak->GetRectSheet(s);
		const CDRect area = pDogak->GetRectDraw(s);
		const double W = F.Width(), H = F.bottom - F.top;
		CDavaro probe(pPage);
		probe.SetScaleDim(s);
		CDRect views = area;
		double dPlanShiftX = 0.0, dPlanLower = 0.0;
		if (o.m_bTUGirderPlan)
		{
			CDavaro plan(&probe);
			DrawPlanTU(&plan, nPage);
			if (plan.GetEttCount() > 0)
			{
				const CDRect r = CDeckSheetFrame::Extent(&plan);
				const CDPoint move(F.left + W / 2, F.top + H - 100 * s);
				dPlanShiftX = move.x;
				dPlanLower = r.top + move.y;
				views = Union(views, CDRect(r.left + move.x, r.top + move.y, r.right + move.x,
				                            r.bottom + move.y + kTitleAbove * s));
			}
		}
		if (o.m_bTUGirderJong)
		{
			CDavaro jong(&probe);
			DrawJongTU(&jong, nPage);
			if (jong.GetEttCount() > 0)
			{
				const CDRect r = CDeckSheetFrame::Extent(&jong);
				const double h = r.bottom - r.top;
				const double y0 = dPlanLower - h - 30 * s;
				views = Union(views, CDRect(r.left + dPlanShiftX, y0, r.right + dPlanShiftX, y0 + h + kTitleAbove * s));
			}
		}
		return views;
	};
	return SheetFit::FitScale(dScale, extentAt, [&](double s) { return pDogak->GetRectDraw(s); });
}
