#include "VelmoData/bridge/PierInfo.h"

#include <mfc/RecordVersion.h>

namespace
{
// Defaults of the substructure grids, in column order (mm).
const double kDimDefault[CPierInfo::kDimCount] = {
	300, 500, 250, 1450, 400, 230, 2000, 2500, 1100, 880, 2700, 800, 1600, 1450, 1000, 100, 100, 4950, 1500, 3150,
	10400, 500,
	2750, 2750, 2750, 2750, 2500, 1250, 1250, 10400, 1100, 900, 100, 100, 10000, 2000, 0};
// The layout written (version 0).
constexpr long kVersion = 0;
// Reserved longs after the dimensions.
constexpr int kTrailingLongs = 5;
}  // namespace

CPierInfo::CPierInfo(const CPierInfo* pSrc) : m_nFlag(0), m_nNumberPier(0)
{
	for (int i = 0; i < kDimCount; ++i)
		m_dDim[i] = kDimDefault[i];
	if (pSrc != NULL)
		*this = *pSrc;
}

CPierInfo::CPierInfo(const CPierInfo& src) : CPierInfo(&src)
{
}

CPierInfo::~CPierInfo() = default;

void CPierInfo::SetAbut(BOOL bAbut)
{
	if (bAbut)
		m_nFlag |= 0x1;
	else
		m_nFlag &= ~0x1L;
}

double CPierInfo::GetHorWidth() const
{
	return IsAbut() ? m_dDim[ABUT_WL] : 2.0 * m_dDim[PIER_X] + m_dDim[PIER_W];
}

double CPierInfo::GetWidth() const
{
	return IsAbut() ? m_dDim[ABUT_T4] : m_dDim[PIER_D2_P] + m_dDim[PIER_D2_N];
}

double CPierInfo::GetHeight() const
{
	return IsAbut() ? m_dDim[ABUT_H4] : m_dDim[PIER_H3];
}

void CPierInfo::Serialize(CArchive& ar)
{
	long nReserved = 0;
	if (ar.IsStoring())
	{
		ar << kVersion << m_nFlag << m_nNumberPier;
		for (double d : m_dDim)
			ar << d;
		for (int i = 0; i < kTrailingLongs; ++i)
			ar << nReserved;
		return;
	}
	long v = 0;
	ar >> v;
	// A later program's layout is unknown here; nothing of it is read.
	AfxCheckRecordVersion(v, kVersion, "CPierInfo");
	ar >> m_nFlag >> m_nNumberPier;
	for (double& d : m_dDim)
		ar >> d;
	for (int i = 0; i < kTrailingLongs; ++i)
		ar >> nReserved;
}
