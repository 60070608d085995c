#include <Steelrol/BMRecord.h>

#include "common/text/NumberText.h"
#include "common/text/Rounding.h"

#include <Steelrol/SteelrolText.h>

#include <algorithm>

namespace
{
constexpr double kMm3PerM3 = 1e9;
constexpr double kPerThousand = 1000.0;
constexpr int kFactorDecimals = 3;
}  // namespace

BOOL CBMRecord::IsPlateKind(long n)
{
	return n == BM_KIND_PLATE || n == BM_KIND_FILLER || (n >= BM_KIND_SPLICEPLATE && n <= BM_KIND_ROLLEDPLATE);
}

BOOL CBMRecord::IsLengthKind(long n)
{
	return n == BM_KIND_ANGLE || n == BM_KIND_CHANNEL || n == BM_KIND_HSECTION;
}

BOOL CBMRecord::IsCountedKind(long n)
{
	return n == BM_KIND_BOLT || n == BM_KIND_STUD || n == BM_KIND_NUTSET || n == BM_KIND_COUNTED;
}

double CBMRecord::GetAreaFactorRounded() const
{
	return Round(m_dAreaFactor, kFactorDecimals);
}

double CBMRecord::CalcWeight(long nDec) const
{
	if (m_dUWeight <= 0.0 || m_nQty <= 0)
		return 0.0;
	double w = 0.0;
	if (IsPlateKind(m_nKindName))
		w = m_dThick * m_dWidth * m_dLength * m_nQty * m_dUWeight / kMm3PerM3 * GetAreaFactorRounded();
	else if (IsLengthKind(m_nKindName))
		w = m_dLength * m_nQty * m_dUWeight / kMm3PerM3;
	else if (IsCountedKind(m_nKindName))
		w = m_nQty * m_dUWeight / kPerThousand;
	return std::max(0.0, Round(w, nDec));
}

double CBMRecord::CalcDeductWeight(long nDec) const
{
	if (!IsPlateKind(m_nKindName) || m_dUWeight <= 0.0)
		return 0.0;
	const double w = m_dThick * m_dWidth * m_dLength * m_nQty * m_dUWeight / kMm3PerM3 * (1.0 - GetAreaFactorRounded());
	return std::max(0.0, Round(w, nDec));
}

CString CBMRecord::GetStrGirder(long nFirst) const
{
	return steelrol::GirderText(m_nGirder, nFirst);
}

CString CBMRecord::GetStrSplice(long nFirst) const
{
	return steelrol::SpliceText(m_nSplice, nFirst);
}

CString CBMRecord::GetStrSteelBujeKindName() const
{
	return m_strSteelBujeKindName;
}

CString CBMRecord::GetStrThick(long nDec) const
{
	return steelrol::FixedText(m_dThick, static_cast<int>(nDec));
}

CString CBMRecord::GetStrWidth(long nDec) const
{
	return steelrol::FixedText(m_dWidth, static_cast<int>(nDec));
}

CString CBMRecord::GetStrLength(long nDec) const
{
	return steelrol::FixedText(m_dLength, static_cast<int>(nDec));
}

CString CBMRecord::GetStrQty() const
{
	return steelrol::LongText(m_nQty);
}

CString CBMRecord::GetStrUWeight(long nDec) const
{
	if (IsLengthKind(m_nKindName) && m_dDensity > 0.0)
		return steelrol::FixedText(m_dDensity, static_cast<int>(nDec));
	return steelrol::FixedText(m_dUWeight, static_cast<int>(nDec));
}

CString CBMRecord::GetStrUWeightStored(long nDec) const
{
	return steelrol::FixedText(m_dUWeight, static_cast<int>(nDec));
}

CString CBMRecord::GetStrTWeight(BOOL bTonf, long nDec) const
{
	return steelrol::FixedText(bTonf ? m_dTWeight / kPerThousand : m_dTWeight, static_cast<int>(nDec));
}
