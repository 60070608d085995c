// The automatic dimension row of the drawing helpers.
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <cmath>

namespace AutoDimContLocal
{
// Stands for "no text given" in both text arrays; an empty string is different, as it is a given
// text that suppresses the length.
const CString kNoText = _T("0");

// The drawing writes the length for an empty text; a blank writes nothing.
CString Shown(const CString& s) { return s.IsEmpty() ? CString(_T(" ")) : s; }

// The three arrays are parallel, so an entry leaves all of them together, or later texts would
// slip onto the wrong segment.
void RemoveEntry(CDoubleArray& dist, CStringArray& upper, CStringArray& lower, INT_PTR i)
{
	dist.RemoveAt(i);
	upper.RemoveAt(i);
	lower.RemoveAt(i);
}
} // namespace AutoDimContLocal

// Works on the caller's own arrays: on return they may be padded with "0", stripped of entries,
// reversed and made positive. A caller that needs the original distances must keep a copy.
void CQzBaseDrawStd::AutoDimCont(CDavaro* pDom, CDPoint xyStt, CDoubleArray& dArrDist, CStringArray& sArrUpper,
                                 CStringArray& sArrLower, long nDan, CString sDir, double dTextWidth, BOOL bTotal,
                                 BOOL bMerge, BOOL bSameSign, BOOL bOverSingle, BOOL, BOOL, BOOL, double, long,
                                 CString, double, CString, long)
{
	using namespace AutoDimContLocal;
	if (!pDom)
		return;
	pDom->SetDirection(sDir);
	const INT_PTR nSize = dArrDist.GetSize();
	if (nSize == 0)
		return;
	while (sArrUpper.GetSize() < nSize)
		sArrUpper.Add(kNoText);
	while (sArrLower.GetSize() < nSize)
		sArrLower.Add(kNoText);
	// Texts beyond the distances are left as they are.
	for (INT_PTR i = dArrDist.GetSize() - 1; i >= 0; --i)
		if (dArrDist[i] == 0.0)
			RemoveEntry(dArrDist, sArrUpper, sArrLower, i);
	// Keeps only the entries that share the sign of the first: 500, -200, 300 becomes 500, 300.
	// Zeros are already gone, so the first entry has a real sign.
	if (bSameSign && dArrDist.GetSize() > 0)
	{
		const BOOL bNegative = dArrDist[0] < 0.0;
		for (INT_PTR i = dArrDist.GetSize() - 1; i >= 0; --i)
			if ((dArrDist[i] < 0.0) != (bNegative != FALSE))
				RemoveEntry(dArrDist, sArrUpper, sArrLower, i);
	}
	const INT_PTR n = dArrDist.GetSize();
	if (n == 0)
		return;
	// Summed with its sign before the distances are made positive, since both the moved start and
	// the total row need it.
	double dTotal = 0.0;
	for (INT_PTR i = 0; i < n; ++i)
		dTotal += dArrDist[i];

	// The total row starts from the caller's point, while xyStt may move below.
	const CDPoint xyCaller = xyStt;
	const BOOL bHor = sDir == _T("TOP") || sDir == _T("BOTTOM");
	// A row running backwards is redrawn forwards from its far end. With x 1000 and distances
	// -300, -200 the start moves to 500 and the row becomes 200, 300, ending at 1000 again.
	if (dArrDist[0] < 0.0)
	{
		if (bHor)
			xyStt.x += dTotal;
		else
			xyStt.y += dTotal;
		for (INT_PTR i = 0, j = n - 1; i < j; ++i, --j)
		{
			const double d = dArrDist[i];
			dArrDist[i] = dArrDist[j];
			dArrDist[j] = d;
			CString s = sArrUpper[i];
			sArrUpper[i] = sArrUpper[j];
			sArrUpper[j] = s;
			s = sArrLower[i];
			sArrLower[i] = sArrLower[j];
			sArrLower[j] = s;
		}
		for (INT_PTR i = 0; i < n; ++i)
			dArrDist[i] = std::fabs(dArrDist[i]);
	}

	// Number of equal neighbouring segments gathered so far, the current one included.
	long nRun = 1;
	BOOL bStarted = FALSE;
	BOOL bNarrow = FALSE;
	// A start text labels the first segment (the drawing writes it over
	// that segment); the lower text of that segment goes with it.
	auto start = [&](const CString& sText, const CString& sLowerText = CString()) {
		if (sLowerText.IsEmpty())
			pDom->DimMoveTo(xyStt.x, xyStt.y, nDan, sText, 0, 1);
		else
			pDom->DimMoveToExt(xyStt.x, xyStt.y, nDan, sText, sLowerText, 0, 1);
		bStarted = TRUE;
	};
	for (INT_PTR i = 0; i < n; ++i)
	{
		const double d = dArrDist[i];
		if (d == 0.0)
			continue;
		// Each entry is compared with its next neighbour, and the last entry of a run draws for
		// all of it, with its own distance and texts. Three entries of 250 reach the drawing code
		// once, with nRun 3 and dLen 750.
		if (bMerge && i < n - 1 && std::fabs(dArrDist[i + 1] - d) <= 0.001)
		{
			++nRun;
			continue;
		}
		const double dLen = nRun * d;
		CString sLabel;
		CString sLower = sArrLower[i];
		BOOL bRunText = FALSE;
		if (sArrUpper[i] != kNoText)
			sLabel = sArrUpper[i];
		else if (nRun == 1)
			sLabel = CProgramSettingMng::Comma(d);
		else
		{
			sLabel.Format(_T("%d@%s=%s"), (int)nRun, (LPCTSTR)CProgramSettingMng::Comma(d),
			              (LPCTSTR)CProgramSettingMng::Comma(dLen));
			bRunText = TRUE;
		}
		// A run text wider than its run, such as "3@250=750", is split into "3@250" above and
		// "=750" below, provided the lower place is free. Before the row has started it is joined
		// again, because it then serves as one start text.
		if (bRunText && sLower == kNoText && pDom->GetTextWidth(sLabel, 0) > dLen)
		{
			sLabel.Format(_T("%d@%s"), (int)nRun, (LPCTSTR)CProgramSettingMng::Comma(d));
			sLower.Format(_T("=%s"), (LPCTSTR)CProgramSettingMng::Comma(dLen));
			if (!bStarted)
			{
				sLabel += sLower;
				sLower = kNoText;
			}
		}
		// A dTextWidth of -1 measures each label; another value is used as the width for every
		// segment.
		const double w = dTextWidth == -1 ? pDom->GetTextWidth(sLabel, 0) : dTextWidth;
		const CString sLowerOrEmpty = sLower == kNoText ? CString() : sLower;
		if (std::fabs(dLen) > w)
		{
			if (!bStarted)
				start(CString());
			if (sLower == kNoText)
				pDom->DimLineTo(dLen, nDan, Shown(sLabel), 1);
			else
				pDom->DimLineToExtend(dLen, nDan, Shown(sLabel), sLower, 1, 0);
			bNarrow = FALSE;
		}
		else if (i == 0 && !bStarted)
		{
			// A lone narrow segment gets its text through the over-extend call unless bOverSingle
			// is set; otherwise the start text carries the label.
			if (n == 1 && !bOverSingle)
			{
				start(CString());
				pDom->DimLineToOverExtend(dLen, nDan, Shown(sLabel), sLowerOrEmpty, 1);
			}
			else
			{
				start(sLabel, sLowerOrEmpty);
				// The label is already in the start text, so without a lower text a blank goes
				// here to keep the length from being written twice.
				pDom->DimLineTo(dLen, nDan, Shown(sLowerOrEmpty), 1);
			}
		}
		else if (i == n - 1)
		{
			if (!bStarted)
			{
				start(sLabel, sLowerOrEmpty);
				pDom->DimLineTo(dLen, nDan, Shown(sLowerOrEmpty), 1);
			}
			else if (sLower == kNoText)
				pDom->DimLineToOver(dLen, nDan, Shown(sLabel), 1);
			else
				pDom->DimLineToOverExtend(dLen, nDan, Shown(sLabel), sLower, 1);
			bNarrow = FALSE;
		}
		else
		{
			// The first narrow segment after a wide one puts its label below the line, and narrow
			// ones directly after it put theirs above, so neighbours at that change do not
			// collide. A segment with its own lower text keeps both places.
			if (!bStarted)
			{
				start(sLabel, sLowerOrEmpty);
				pDom->DimLineTo(dLen, nDan, Shown(sLowerOrEmpty), 1);
			}
			else if (sLower != kNoText)
				pDom->DimLineToExtend(dLen, nDan, Shown(sLabel), sLower, 1, 0);
			else if (!bNarrow)
				pDom->DimLineToExtend(dLen, nDan, Shown(CString()), sLabel, 1, 0);
			else
				pDom->DimLineTo(dLen, nDan, Shown(sLabel), 1);
			bNarrow = TRUE;
		}
		nRun = 1;
	}

	// The total lies one level further out and keeps its sign, so it runs the way the caller's
	// distances did, while its text shows the absolute value.
	if (bTotal)
	{
		const CString sTotal = CProgramSettingMng::Comma(std::fabs(dTotal));
		if (!sTotal.IsEmpty())
		{
			pDom->DimMoveTo(xyCaller.x, xyCaller.y, nDan + 1, CString(), 0, 1);
			pDom->DimLineTo(dTotal, nDan + 1, sTotal, 1);
		}
	}
}
