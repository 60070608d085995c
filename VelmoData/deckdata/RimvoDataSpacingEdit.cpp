// Main-bar spacing after an edit of one line's table: the edited plain
// table stays as typed; the other plain tables are measured again from the
// same bar stations along their own lines (plain copies on an alignment
// without curves), then every table with the block-out bars is rebuilt.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoSpacingTools.h"

#include <Trasso/LineInfo.h>

namespace rimvo_spacing_edit
{
constexpr int kLeft = 0, kRight = 1, kCentre = 2;

void AppendPairs(CDPointArray& dst, const CDPointArray& src)
{
	for (INT_PTR i = 0; i < src.GetSize(); ++i)
		dst.Add(src[i]);
}

// The end-cover corrections of a curved alignment.  The first pair (k, s)
// becomes (1, s - mS), (k - 1, s); the last (k - 1, s), (1, s - mE); a
// skewed end keeps its pair.  A single pair takes both: (1, s - mS),
// (k - 2, s) when k > 2, (1, s - mE); a single space (1, s - mS - mE).
}  // namespace rimvo_spacing_edit

namespace rimvo_spacing_tools
{
CDPointArray CorrectEndsAfterEdit(const CDPointArray& d, bool bStt, bool bEnd, double mS, double mE)
{
	CDPointArray out;
	const INT_PTR n = d.GetSize();
	if (n == 0)
		return out;
	if (n == 1 && bStt && bEnd)
	{
		const CDPoint p = d[0];
		if (p.x < 1.0)
			out.Add(p);
		else if (p.x < 2.0)
			out.Add(CDPoint(1.0, p.y - mS - mE));
		else
		{
			out.Add(CDPoint(1.0, p.y - mS));
			if (p.x > 2.0)
				out.Add(CDPoint(p.x - 2.0, p.y));
			out.Add(CDPoint(1.0, p.y - mE));
		}
		return out;
	}
	for (INT_PTR i = 0; i < n; ++i)
	{
		const CDPoint p = d[i];
		const bool bFirst = i == 0 && bStt;
		const bool bLast = i == n - 1 && bEnd;
		if (bFirst)
		{
			out.Add(CDPoint(1.0, p.y - mS));
			if (p.x > 1.0)
				out.Add(CDPoint(p.x - 1.0, p.y));
		}
		else if (bLast)
		{
			if (p.x > 1.0)
				out.Add(CDPoint(p.x - 1.0, p.y));
			out.Add(CDPoint(1.0, p.y - mE));
		}
		else
			out.Add(p);
	}
	return out;
}
}  // namespace rimvo_spacing_tools

CDPointArray CRimvoData::DeriveCTCMainRebarForEdge(const CDPointArray& source, double dOffset, BOOL bLeftTarget) const
{
	using namespace rimvo_spacing_edit;
	const rimvo_spacing_tools::SpacingFrame f(*this);
	CDPointArray d;
	if (f.pLine == nullptr || source.GetSize() == 0)
		return d;
	const CDoubleArray& runs = bLeftTarget ? f.lft : f.rgt;
	if (runs.GetSize() == 0)
		return d;
	const bool bNoBlock = m_bInstallMainRebarAtBlockOut != 0;
	const double cS = GetLengthCoverSd(TRUE, 0);
	const double b = bNoBlock ? 0.0 : GetWidthBlockOut(TRUE, bLeftTarget ? 1 : 2);
	const double t = f.pLine->GetStationByDisLength(runs[0], cS + b, bLeftTarget ? f.L : f.R);
	d = GetDimArrAtMultiCurve(t, source, dOffset, bLeftTarget ? -1 : 1, TRUE);
	if (!IsBridgeHasCurveLine() || d.GetSize() == 0)
		return d;
	return rimvo_spacing_tools::CorrectEndsAfterEdit(d, !IsSkewStt(), !IsSkewEnd(), GetCoverSdToModify(TRUE, bLeftTarget),
	                   GetCoverSdToModify(FALSE, bLeftTarget));
}

void CRimvoData::CalcCTCMainRebarBySlabCentCTCBySlabUpper()
{
	using namespace rimvo_spacing_edit;
	const rimvo_spacing_tools::SpacingFrame f(*this);
	if (f.pLine == nullptr)
		return;
	const CDPointArray centre = m_arrCTCMainRebar[kCentre];
	if (IsBridgeHasCurveLine())
	{
		const double o = (f.L + f.R) / 2.0;
		m_arrCTCMainRebar[kRight] = DeriveCTCMainRebarForEdge(centre, o, FALSE);
		m_arrCTCMainRebar[kLeft] = DeriveCTCMainRebarForEdge(centre, o, TRUE);
	}
	else
	{
		m_arrCTCMainRebar[kRight] = centre;
		m_arrCTCMainRebar[kLeft] = centre;
	}
	RebuildCTCMainRebarAtBlockOut();
}

void CRimvoData::CalcCTCMainRebarBySlabLeftRighCTCBySlabUpper(BOOL bLeft)
{
	using namespace rimvo_spacing_edit;
	const rimvo_spacing_tools::SpacingFrame f(*this);
	if (f.pLine == nullptr)
		return;
	if (bLeft)
		m_arrCTCMainRebar[kRight] = DeriveCTCMainRebarForEdge(m_arrCTCMainRebar[kLeft], f.L, FALSE);
	else
		m_arrCTCMainRebar[kLeft] = DeriveCTCMainRebarForEdge(m_arrCTCMainRebar[kRight], f.R, TRUE);
	m_arrCTCMainRebar[kCentre] = GetDimArrCenByLeftRight(m_arrCTCMainRebar[kLeft], m_arrCTCMainRebar[kRight]);
	RebuildCTCMainRebarAtBlockOut();
}

void CRimvoData::RebuildCTCMainRebarAtBlockOut()
{
	using namespace rimvo_spacing_edit;
	for (int s = 0; s < 3; ++s)
		m_arrCTCMainRebar[3 + s].RemoveAll();
	CDPointArray jLS, jRS, jLE, jRE;
	CalcCTCMainRebarAtSinchuk(TRUE, jLS, jRS);
	CalcCTCMainRebarAtSinchuk(FALSE, jLE, jRE);
	CDPointArray left(jLS), right(jRS);
	AppendPairs(left, m_arrCTCMainRebar[kLeft]);
	AppendPairs(left, jLE);
	AppendPairs(right, m_arrCTCMainRebar[kRight]);
	AppendPairs(right, jRE);
	m_arrCTCMainRebar[3 + kLeft] = left;
	m_arrCTCMainRebar[3 + kRight] = right;
	m_arrCTCMainRebar[3 + kCentre] = GetDimArrCenByLeftRight(left, right);
	if (m_bInstallMainRebarAtBlockOut != 0)
		for (int s = 0; s < 3; ++s)
			m_arrCTCMainRebar[3 + s] = m_arrCTCMainRebar[s];
}
