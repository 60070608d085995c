// Where the horizontal web stiffener rows stand on their girder: depth
// below the girder top, length and slope in the girder elevation.

#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include "common/text/Rounding.h"

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kSquare;
constexpr double kTwoPi = 6.283185307179586;
// Rows 0 to 2 are the upper rows.
constexpr long kUpperRows = 3;

bool ValidRow(long nRow)
{
	return nRow >= 0 && nRow < CWebHStiff::kRows;
}
}  // namespace

double CWebHStiff::GetHeightHStiffBySta(long nRow, BOOL bLeft, double dSta) const
{
	const CPlateGirderApp* pGir = GetGirder();
	if (pGir == NULL || !ValidRow(nRow))
		return 0.0;
	const double v = m_dHeight[bLeft ? 0 : 1][nRow];
	const double H = pGir->GetHeightGirderByStaAng(dSta, 0.0, kSquare, 0, 0);
	const double u = pGir->GetHeightFlangeUpperByTaper(dSta, 0.0, kSquare, 0);
	const double w = pGir->GetHeightFlangeLower(dSta, 0.0, 0);
	const bool bFollow = girder_deck::IsHStiffFollowTaper(pGir->GetBridge());
	if (girder_deck::IsHStiffFixedDistance(pGir->GetBridge()) && nRow < kUpperRows)
	{
		// The upper rows keep their distance (mm) from the girder top.
		if (u > 0.0)
			return bFollow ? (w != 0.0 ? v * (w - u) / w : v) : v - u;
		return v;
	}
	// Otherwise the position is a ratio of the girder depth.
	if (bFollow)
		return H * v;
	return u > 0.0 ? w * v - u : H * v;
}

double CWebHStiff::GetHeightHStiffOnStt(long nRow, BOOL bLeft, BOOL bStt) const
{
	if (!ValidRow(nRow))
		return 0.0;
	const int s = bLeft ? 0 : 1;
	return GetHeightHStiffBySta(nRow, bLeft, bStt ? m_dSttSta[s][nRow] : m_dEndSta[s][nRow]);
}

namespace
{
// Plan length and rise of a row between its end stations.
void RowRun(const CWebHStiff* pSt, long nRow, BOOL bLeft, double& L, double& dz)
{
	const CPlateGirderApp* pGir = pSt->GetGirder();
	const int s = bLeft ? 0 : 1;
	const double a = pSt->m_dSttSta[s][nRow], b = pSt->m_dEndSta[s][nRow];
	L = pGir->GetLengthDimType(a, b, 0.0, TRUE, 0);
	const double z1 = pGir->GetElevationFlangeCamber(a, 0.0, kSquare, TRUE) - pSt->GetHeightHStiffOnStt(nRow, bLeft, TRUE);
	const double z2 = pGir->GetElevationFlangeCamber(b, 0.0, kSquare, TRUE) - pSt->GetHeightHStiffOnStt(nRow, bLeft, FALSE);
	dz = z2 - z1;
}
}  // namespace

double CWebHStiff::GetLength(long nRow, BOOL bLeft, long nDimType) const
{
	if (GetGirder() == NULL || !ValidRow(nRow))
		return 0.0;
	double L = 0.0, dz = 0.0;
	if (nDimType == 0)
	{
		const int s = bLeft ? 0 : 1;
		return GetGirder()->GetLengthDimType(m_dSttSta[s][nRow], m_dEndSta[s][nRow], 0.0, TRUE, 0);
	}
	RowRun(this, nRow, bLeft, L, dz);
	return Round(std::hypot(L, dz), 1);
}

double CWebHStiff::GetAngleRadianHStiff(long nRow, BOOL bLeft) const
{
	if (GetGirder() == NULL || !ValidRow(nRow) || IsEmpty(nRow, bLeft))
		return 0.0;
	double L = 0.0, dz = 0.0;
	RowRun(this, nRow, bLeft, L, dz);
	const double r = std::hypot(L, dz);
	if (r == 0.0)
		return 0.0;
	const double a = std::acos(L / r);
	return dz >= 0.0 ? a : kTwoPi - a;
}
