// The scale a page of the section summary sheet is drawn at.  The page
// keeps its arrangement (the moment diagram 400 mm and the section summary
// 200 mm over the sheet's lower edge, both centred across the sheet by one
// shift); a stretch that does not fit the border's drawable area at the
// sheet scale is drawn at the next smaller scale of the ladder that holds it.

#include "VelmoDraw/sheets/SummaryPage.h"

#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawDogak.h>

#include <Davaro/Davaro.h>

#include <algorithm>

namespace SummaryPageFit
{
// Paper millimetres of a drawing's title under it.
constexpr double kTitleBelow = 15.0;
} // namespace SummaryPageFit

double CSummaryPage::FitPageScale(long P, long nG, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dScale)
{
	using namespace SummaryPageFit;
	CVelmoDrawStd* pStd = GetStd();
	if (pStd == nullptr || pStd->GetDogak() == nullptr)
		return dScale;
	CDrawDogak* pDogak = pStd->GetDogak();
	CDavaro* pPage = pStd->GetDavaro(P);
	const CSheetOptions& o = pStd->m_Options;
	auto extentAt = [&](double s) {
		const CDRect area = pDogak->GetRectDraw(s);
		CDavaro probe(pPage);
		probe.SetScaleDim(s);
		CDavaro m(&probe), sum(&probe);
		DrawMomentDiagram(&m, nG, o.m_Summary_MomentSize, s, pBxStt, pBxEnd);
		DrawSectionSummary(&sum, nG, o.m_Summary_MomentSize, s, pBxStt, pBxEnd);
		m.SetCalcExtRect();
		sum.SetCalcExtRect();
		if (m.GetEttCount() == 0 && sum.GetEttCount() == 0)
			return area;
		// Across: both centred by one shift, the wider one decides; up and
		// down: where the page puts them.
		double w = 0, yLow = area.top, yHigh = area.bottom;
		BOOL bAny = FALSE;
		auto add = [&](CDavaro& d, double dy) {
			if (d.GetEttCount() == 0)
				return;
			const CDRect r = d.GetExtRect();
			w = std::max(w, r.Width());
			const double lo = r.top + dy - kTitleBelow * s, hi = r.bottom + dy;
			yLow = bAny ? std::min(yLow, lo) : std::min(area.top, lo);
			yHigh = bAny ? std::max(yHigh, hi) : std::max(area.bottom, hi);
			bAny = TRUE;
		};
		add(m, 400 * s);
		add(sum, 200 * s);
		return CDRect(area.left, std::min(yLow, area.top), area.left + std::max(w, area.Width()),
		              std::max(yHigh, area.bottom));
	};
	return SheetFit::FitScale(dScale, extentAt, [&](double s) { return pDogak->GetRectDraw(s); });
}
