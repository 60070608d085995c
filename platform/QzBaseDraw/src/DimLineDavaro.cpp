// Dimension rows along an alignment.
#include <QzBaseDraw/QzDimension.h>

#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfoApp.h>

#include <algorithm>
#include <cmath>

namespace DimLineDavaroLocal
{
constexpr double kPiDimLine = 3.14159265358979323846;
constexpr double kSlashLen = 3.0; // paper units

BOOL IsCutStart(long nKind) { return nKind == 26 || nKind == 48; }
BOOL IsCutEnd(long nKind) { return nKind == 37 || nKind == 48; }
} // namespace DimLineDavaroLocal

CDimLineDavaro::CDimLineDavaro(CDavaro* pParent, CLineInfoApp* pLine) : CDavaro(pParent), m_pLine(pLine) {}

CDPoint CDimLineDavaro::GetXyOnLine(double dSta, double dOffset) const
{
	if (m_pLine)
		return m_pLine->GetXyLineDis(dSta, dOffset);
	return CDPoint(dSta, -dOffset);
}

CDPoint CDimLineDavaro::GetDirOnLine(double dSta) const
{
	if (m_pLine)
		return m_pLine->GetAngleAzimuth(dSta);
	return CDPoint(1.0, 0.0);
}

void CDimLineDavaro::DimMoveToOnLine(double dSta, double dOffset, long nLevel, long, long)
{
	m_dDimSta = dSta;
	m_dDimOffset = dOffset;
	m_nDimLevelOnLine = nLevel;
	m_bRowStarted = FALSE;
	m_bOverTextNext = FALSE;
	m_bOverTextBefore = FALSE;
	m_sOverUpper.Empty();
	m_sOverLower.Empty();
}

void CDimLineDavaro::DimLineOverText(const CString& sUpper, const CString& sLower, int bBefore, double, long, long)
{
	m_bOverTextNext = TRUE;
	m_bOverTextBefore = bBefore != 0 ? TRUE : FALSE;
	m_sOverUpper = sUpper;
	m_sOverLower = sLower;
}

double CDimLineDavaro::DimLineToOnLine(double dLen, const CString& sUpperIn, const CString& sLowerIn, long nKind,
                                       long, long)
{
	using namespace DimLineDavaroLocal;
	const double s0 = m_dDimSta;
	const double s1 = m_dDimSta + dLen;
	// Outwards: the left (falling offset) for TOP and LEFT rows.
	const double sgn = (GetDirection() == 1 || GetDirection() == 0) ? -1.0 : 1.0;
	const double off = GetLevelOffset(m_nDimLevelOnLine);
	const double exe = m_dDimExe * m_dScaleDim;
	const double gap = m_dStartPointExtend * m_dScaleDim;
	const double dOffDim = m_dDimOffset + sgn * off;

	// Dimension line.
	if (m_pLine)
		m_pLine->DrawLS(this, s0, s1, dOffDim, 600);
	else
	{
		const CDPoint a = GetXyOnLine(s0, dOffDim), b = GetXyOnLine(s1, dOffDim);
		LineTo(a.x, a.y, b.x, b.y);
	}
	// Extension lines and end marks.
	auto extLine = [&](double sta) {
		const CDPoint a = GetXyOnLine(sta, m_dDimOffset + sgn * gap);
		const CDPoint b = GetXyOnLine(sta, dOffDim + sgn * exe);
		LineTo(a.x, a.y, b.x, b.y);
	};
	auto endMark = [&](double sta, BOOL bCut, double dSense) {
		const CDPoint p = GetXyOnLine(sta, dOffDim);
		const CDPoint dir = GetDirOnLine(sta) * dSense;
		if (bCut)
		{
			// A 45° slash across the line end.
			const double c = std::cos(kPiDimLine / 4), s = std::sin(kPiDimLine / 4);
			const CDPoint u(dir.x * c - dir.y * s, dir.x * s + dir.y * c);
			const CDPoint h = u * (kSlashLen * m_dScaleDim / 2);
			LineTo(p.x - h.x, p.y - h.y, p.x + h.x, p.y + h.y);
		}
		else if (dLen != 0.0)
			DimEndMark(p.x, p.y, std::atan2(dir.y, dir.x));
	};
	const double dSense = dLen >= 0 ? 1.0 : -1.0;
	if (!m_bRowStarted && !IsCutStart(nKind))
		extLine(s0);
	if (!IsCutEnd(nKind))
		extLine(s1);
	endMark(s0, IsCutStart(nKind), -dSense);
	endMark(s1, IsCutEnd(nKind), dSense);

	// Texts, turned with the alignment at the middle.
	CString sUpper = sUpperIn;
	CString sLower = sLowerIn;
	// The length stands above only when no text is given: a lower text
	// alone is written alone, below the line.
	if (sUpper.IsEmpty() && sLower.IsEmpty())
		sUpper = CProgramSettingMng::Comma(std::fabs(dLen));
	const double sm = (s0 + s1) / 2;
	const CDPoint dirMid = GetDirOnLine(sm);
	double dAngle = std::atan2(dirMid.y, dirMid.x) * 180.0 / kPiDimLine;
	// Texts read from below or from the right.
	const bool bTurned = dAngle > 90.0 + 1e-9 || dAngle <= -90.0 + 1e-9;
	if (bTurned)
		dAngle += 180.0;
	CDPoint tp = GetXyOnLine(sm, dOffDim);
	long nAlign = DAVARO_TA_CENTER;
	if (m_bOverTextNext)
	{
		// A narrow segment's texts stand outside it, reading away from it:
		// before its start (a row's first segment) or beyond its end.
		const bool bBefore = m_bOverTextBefore != FALSE;
		const double sOut = bBefore ? std::min(s0, s1) : std::max(s0, s1);
		const double dOut = (bBefore ? -1.0 : 1.0) * m_dArrowHeadSize * m_dScaleDim;
		tp = GetXyOnLine(sOut, dOffDim) + GetDirOnLine(sOut) * dOut;
		nAlign = bBefore != bTurned ? DAVARO_TA_RIGHT : DAVARO_TA_LEFT;
		sUpper = m_sOverUpper;
		sLower = m_sOverLower;
		m_bOverTextNext = FALSE;
		m_bOverTextBefore = FALSE;
	}
	DimText(tp.x, tp.y, dAngle, sUpper, nAlign, FALSE);
	DimText(tp.x, tp.y, dAngle, sLower, nAlign, TRUE);

	m_bRowStarted = TRUE;
	m_dDimSta = s1;
	return s1;
}
