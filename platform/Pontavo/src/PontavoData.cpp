/*
 * Stores and loads the bridge records with one Serialize per record for both directions; the
 * helpers look at the archive to see which way to go. The stream carries no field names, so the
 * order of the calls is the format itself. Each record puts its version first, and counts are
 * checked before they size a table or bound a loop. CPontavoData::Serialize drives the rest, down
 * through support lines, segments, spans, beams and the cross section. A refused value throws
 * midway, leaving the record partly overwritten.
 */
#include <Pontavo/PontavoData.h>
#include <Pontavo/PontavoArchive.h>

#include <Trasso/LineInfoApp.h>
#include <mfc/ArchiveIo.h>

#include <cmath>

namespace pontavo_archive
{
void Version(CArchive& ar, int nVersion, const char* szWhat)
{
	if (ar.IsStoring())
	{
		ar << nVersion;
		return;
	}
	int v = 0;
	ar >> v;
	// Loading accepts every version from 1 up to the current one; with kVersion = 1 only 1 passes.
	if (v < 1 || v > nVersion)
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, szWhat);
}

void Real(CArchive& ar, double& d)
{
	if (ar.IsStoring())
		ar << d;
	else
	{
		ar >> d;
		// Tested on loading only; storing writes the number as it is.
		if (!std::isfinite(d))
			AfxThrowArchiveException(CArchiveException::badData, NULL, "A stored number of the bridge information is not finite.");
	}
}

void Long(CArchive& ar, long& n) { archive_io::IoAsInt(ar, n); }

void Bool(CArchive& ar, BOOL& b)
{
	// Travels as a long of 0 or 1, and any nonzero value read back counts as true.
	long n = b ? 1 : 0;
	Long(ar, n);
	b = n != 0;
}

// A count, refused beyond nMax.
long Count(CArchive& ar, long n, long nMax)
{
	// On loading, n is replaced by the stored count, so callers must use the return value and not
	// what they passed in. The range test also runs when storing, so an oversized table stops the
	// save with an exception.
	Long(ar, n);
	if (n < 0 || n > nMax)
		AfxThrowArchiveException(CArchiveException::badData, NULL, "A count of the bridge information is out of range.");
	return n;
}

void Text(CArchive& ar, CString& s) { archive_io::Io(ar, s); }

void Point(CArchive& ar, CDPoint& p)
{
	Real(ar, p.x);
	Real(ar, p.y);
}
}  // namespace pontavo_archive

using namespace pontavo_archive;

void CBearingData::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	Long(ar, m_nCatalogue);
	// This list fixes the order in the stream; moving an entry would make existing records load
	// into the wrong fields.
	for (double* d : {&m_dSH4, &m_dSH3, &m_dSH2, &m_dT, &m_dCapacity, &m_dWidth, &m_dLength, &m_dHeight[0], &m_dHeight[1],
	                  &m_dOffset[0], &m_dOffset[1], &m_dOffset[2], &m_dOffset[3]})
		Real(ar, *d);
	Long(ar, m_nDirection);
	Bool(ar, m_bExist);
	for (double* d : {&m_dCommon[0], &m_dCommon[1], &m_dDead, &m_dLive, &m_dDeadSum, &m_dSecond[0], &m_dSecond[1],
	                  &m_dFurther[0], &m_dFurther[1]})
		Real(ar, *d);
}

void CGuardWall::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	Real(ar, m_dD1);
	for (double& d : m_dW)
		Real(ar, d);
	for (double& d : m_dH)
		Real(ar, d);
	Bool(ar, m_bUse);
	Long(ar, m_nFlag[0]);
	Long(ar, m_nFlag[1]);
}

CDPoint CJijumData::GetAng() const
{
	// Degrees to radians; the result is a unit vector, so 90 gives (0, 1) up to rounding.
	const double a = m_dAngle * 0.017453292519943295;
	return CDPoint(std::cos(a), std::sin(a));
}

CBearingData* CJijumData::GetBearing(long nSide, long i)
{
	// nSide is tested before GetQtyBearing uses it as an array index.
	if (nSide < 0 || nSide > 1 || i < 0 || i >= GetQtyBearing(nSide))
		return nullptr;
	return &m_arrBearing[nSide][static_cast<size_t>(i)];
}

void CJijumData::SetQtyBearing(long nSide, long n)
{
	if (nSide < 0 || nSide > 1)
		return;
	// Clamped to 0 through kMaxBearings: -1 becomes 0 and 45 becomes 40. Bearings and their points
	// are resized together so that one index fits both. Resizing can move the bearings, so
	// pointers from GetBearing should not be kept across this call.
	n = n < 0 ? 0 : (n > kMaxBearings ? kMaxBearings : n);
	m_arrBearing[nSide].resize(static_cast<size_t>(n));
	m_xyBearing[nSide].resize(static_cast<size_t>(n));
}

void CJijumData::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	Long(ar, m_nTypeJijum);
	Long(ar, m_nKind);
	Real(ar, m_dAngle);
	for (int s = 0; s < 2; ++s)
	{
		Real(ar, m_dLenUgan[s]);
		Real(ar, m_dLenSlabToGirder[s]);
		Real(ar, m_dLenGirderToShoe[s]);
		Bool(ar, m_bOffsetGirderShoeLine[s]);
		Real(ar, m_dWidBlockOut[s]);
		Real(ar, m_dHeightBlockOut[s]);
		m_nQtyGirder[s] = Count(ar, m_nQtyGirder[s], kRow);
		// All kRow rows are written whatever the girder count, so this block has a fixed length.
		for (int i = 0; i < kRow; ++i)
		{
			Long(ar, m_nNumLine[s][i]);
			Real(ar, m_dDisGirderFrLine[s][i]);
		}
		const long n = Count(ar, static_cast<long>(m_dDisSlabFrLine[s].size()), kRow);
		// When storing, n is the present size and the resize changes nothing; when loading, it
		// makes room for the values that follow. The other lists work the same way.
		m_dDisSlabFrLine[s].resize(static_cast<size_t>(n));
		for (double& d : m_dDisSlabFrLine[s])
			Real(ar, d);
		Real(ar, m_dDisExtLine[s]);
		Long(ar, m_nTypeGirder[s]);
	}
	if (ar.IsStoring())
		ar << m_strName;
	else
		ar >> m_strName;
	Real(ar, m_dStation);
	Real(ar, m_dLenShoeToShoe);
	Long(ar, m_nShoeDirType);
	for (int s = 0; s < 2; ++s)
	{
		const long n = Count(ar, GetQtyBearing(s), kMaxBearings);
		// Count has already limited n to kMaxBearings, so the clamp inside leaves it alone and the
		// loop stays within both arrays.
		SetQtyBearing(s, n);
		for (long i = 0; i < n; ++i)
		{
			m_arrBearing[s][static_cast<size_t>(i)].Serialize(ar);
			Point(ar, m_xyBearing[s][static_cast<size_t>(i)]);
		}
	}
}

void CBeamSection::SetDataDefault(int nEnd)
{
	m_nEnd = nEnd;
	m_dHeight = 2000.0;
	m_dWidthUpper = 400.0;
	m_dValue = 0.0;
	m_dThick = 20.0;
}

void CBeamSection::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	Real(ar, m_dHeight);
	Real(ar, m_dWidthUpper);
	Real(ar, m_dValue);
	Real(ar, m_dThick);
	// Long needs a reference to a long, so the int member goes through a local in both directions.
	long n = m_nEnd;
	Long(ar, n);
	m_nEnd = static_cast<int>(n);
}

void CBeamData::SetDataDefault()
{
	m_dLenToShoe[0] = m_dLenToShoe[1] = 0.0;
	m_dLenBeam = 0.0;
}

void CBeamData::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	Real(ar, m_dLenToShoe[0]);
	Real(ar, m_dLenToShoe[1]);
	Real(ar, m_dLenBeam);
	m_Section[0].Serialize(ar);
	m_Section[1].Serialize(ar);
}

void CSpanData::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	Long(ar, m_nKindSection);
	const long n = Count(ar, GetSizeBeam(), kMaxBeams);
	m_arrBeam.resize(static_cast<size_t>(n));
	for (CBeamData& b : m_arrBeam)
		b.Serialize(ar);
}

void CSegData::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	Long(ar, m_nBri);
	Long(ar, m_nJijumStt);
	Long(ar, m_nJijumEnd);
	if (ar.IsStoring())
		ar << m_strName;
	else
		ar >> m_strName;
	Long(ar, m_nTypeGirder);
	// The number of spans in a segment shares the bridge-wide limit of 40.
	const long n = Count(ar, GetSizeSpan(), CPontavoData::kMaxJigan);
	m_arrSpan.resize(static_cast<size_t>(n));
	for (CSpanData& s : m_arrSpan)
		s.Serialize(ar);
}

void CHDanData::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	// The node arrays have a fixed length of 30, so this check is what keeps the loop below inside
	// them.
	m_nQtyHDan = Count(ar, m_nQtyHDan, kMaxNodes);
	m_nQtyRail = Count(ar, m_nQtyRail, kMaxNodes);
	Real(ar, m_dHeightDosangUnderTie);
	Long(ar, m_nLevelFrRoadCenterToEdge);
	Real(ar, m_dThickPavement);
	Real(ar, m_dThickSlabStd);
	Real(ar, m_dDistThickSlabStd);
	Long(ar, m_nApplyLineSlope);
	// Only nodes in use are stored. Loading leaves the entries beyond m_nQtyHDan as they were.
	for (long i = 0; i < m_nQtyHDan; ++i)
	{
		Real(ar, m_dLengthHDan[i]);
		Long(ar, m_nLevelHDan[i]);
		Real(ar, m_dSlopeHDan[i]);
		Long(ar, m_nTypeHDan[i]);
		m_GuardWall[i].Serialize(ar);
	}
}

CLineInfo* CPontavoData::GetLineByNumber(long n) const
{
	// Without an alignment set there is no line to find, and callers get null.
	return m_pLineInfoApp != nullptr ? m_pLineInfoApp->GetLine(n) : nullptr;
}

void CPontavoData::Serialize(CArchive& ar)
{
	Version(ar, kVersion);
	m_nQtyJigan = Count(ar, m_nQtyJigan, kMaxJigan);
	Long(ar, m_nNumBaseJijum);
	Long(ar, m_nNumBaseLine);
	Real(ar, m_dStaBridge);
	Real(ar, m_dLenBridge);
	Long(ar, m_nTypeUpDown);
	// One more than the span limit, as a bridge has a support line at both ends: 40 spans need 41.
	const long nJ = Count(ar, static_cast<long>(m_arrJijum.size()), kMaxJigan + 1);
	m_arrJijum.resize(static_cast<size_t>(nJ));
	for (CJijumData& j : m_arrJijum)
		j.Serialize(ar);
	const long nS = Count(ar, static_cast<long>(m_arrSeg.size()), kMaxJigan);
	m_arrSeg.resize(static_cast<size_t>(nS));
	for (CSegData& s : m_arrSeg)
		s.Serialize(ar);
	m_HDan.Serialize(ar);
}
