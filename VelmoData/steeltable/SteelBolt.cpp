#include "VelmoData/steeltable/SteelBolt.h"

#include "VelmoData/steeltable/SteelTableForm.h"

#include <cmath>
#include <cstdlib>
#include <mfc/RecordVersion.h>

namespace
{
constexpr int kBoltRowVersion = 1;
constexpr int kBoltTableVersion = 2;
// int32 version, three empty texts, eleven doubles (the old layout is longer).
constexpr long kBoltMinRowBytes = 4 + 3 + 11 * 8;
// What a null Bx adds to the rounded grip (the M20 bolt's added length).
constexpr double kLengthWithoutBx = 35;

// Standard, grade, size, ForceAllow, CenterSpaceMin, CenterSpaceMax,
// ShearFaceDistanceMin, StressFaceDistanceMin, HoleMargin, BaseWeight,
// LengthPerWeight, NutWeight, WasherWeight, Length.
const char* const kBoltRows[] = {
	"KS B 1010, F8T,  M20, 31000.00,  65, 130, 32, 28, 3, 0.0762, 0.00247, 0.0970, 0.0320, 35",
	"KS B 1010, F8T,  M22, 39000.00,  75, 150, 37, 32, 3, 0.1060, 0.00298, 0.1370, 0.0520, 40",
	"KS B 1010, F8T,  M24, 45000.00,  85, 170, 42, 37, 3, 0.1450, 0.00355, 0.2010, 0.0620, 45",
	"KS B 1010, F8T,  M27, 58000.00,  95, 190, 48, 43, 4, 0.2142, 0.00448, 0.2630, 0.0930, 50",
	"KS B 1010, F8T,  M30, 71000.00, 105, 210, 55, 50, 4, 0.2606, 0.00542, 0.3400, 0.1340, 55",
	"KS B 1010, F10T, M20, 39000.00,  65, 130, 32, 28, 3, 0.0762, 0.00247, 0.0970, 0.0320, 35",
	"KS B 1010, F10T, M22, 48000.00,  75, 150, 37, 32, 3, 0.1060, 0.00298, 0.1370, 0.0520, 40",
	"KS B 1010, F10T, M24, 56000.00,  85, 170, 42, 37, 3, 0.1450, 0.00355, 0.2010, 0.0620, 45",
	"KS B 1010, F10T, M27, 73000.00,  95, 190, 48, 43, 4, 0.2142, 0.00448, 0.2630, 0.0930, 50",
	"KS B 1010, F10T, M30, 89000.00, 105, 210, 55, 50, 4, 0.2606, 0.00542, 0.3400, 0.1340, 55",
	"KS B 1010, S10T, M20, 39000.00,  65, 130, 32, 28, 3, 0.0762, 0.00247, 0.0970, 0.0320, 30",
	"KS B 1010, S10T, M22, 48000.00,  75, 150, 37, 32, 3, 0.1060, 0.00298, 0.1370, 0.0520, 35",
	"KS B 1010, S10T, M24, 56000.00,  85, 170, 42, 37, 3, 0.1450, 0.00355, 0.2010, 0.0620, 40",
	"KS B 1010, S10T, M27, 73000.00,  95, 190, 48, 43, 4, 0.2142, 0.00448, 0.2630, 0.0930, 45",
	"KS B 1010, S10T, M30, 89000.00, 105, 210, 55, 50, 4, 0.2606, 0.00542, 0.3400, 0.1340, 50",
	"KS B 1010, F13T, M20, 50000.00,  65, 130, 32, 28, 3, 0.0762, 0.00247, 0.0970, 0.0320, 35",
	"KS B 1010, F13T, M22, 63000.00,  75, 150, 37, 32, 3, 0.1060, 0.00298, 0.1370, 0.0520, 40",
	"KS B 1010, F13T, M24, 73000.00,  85, 170, 42, 37, 3, 0.1450, 0.00355, 0.2010, 0.0620, 45",
	"KS B 1010, S13T, M20, 50000.00,  65, 130, 32, 28, 3, 0.0762, 0.00247, 0.0970, 0.0320, 30",
	"KS B 1010, S13T, M22, 63000.00,  75, 150, 37, 32, 3, 0.1060, 0.00298, 0.1370, 0.0520, 35",
	"KS B 1010, S13T, M24, 73000.00,  85, 170, 42, 37, 3, 0.1450, 0.00355, 0.2010, 0.0620, 40",
};
} // namespace

CSteelBoltData::CSteelBoltData()
	: m_dForceAllow(0), m_dCenterSpaceMin(0), m_dCenterSpaceMax(0), m_dShearFaceDistanceMin(0),
	  m_dStressFaceDistanceMin(0), m_dHoleMargin(0), m_dBaseWeight(0), m_dLengthPerWeight(0), m_dNutWeight(0),
	  m_dWasherWeight(0), m_dLength(0)
{
}

CSteelBoltData::~CSteelBoltData() = default;

double CSteelBoltData::GetBoltSize() const
{
	return m_sSize.GetLength() > 0 ? std::atof(m_sSize.Mid(1)) : 0;
}

double BoltHoleRadius(double dBoltDia)
{
	// 2.5 mm over the bolt up to M24, 3 mm from M27 (M27 30, M30 33).
	const double dClearance = dBoltDia >= 27.0 ? 3.0 : 2.5;
	return dBoltDia > 0.0 ? (dBoltDia + dClearance) / 2.0 : 0.0;
}

double BoltHoleRadius(const CString& sBoltSize)
{
	return BoltHoleRadius(sBoltSize.GetLength() > 0 ? std::atof(sBoltSize.Mid(1)) : 0.0);
}

void CSteelBoltData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kBoltRowVersion;
		ar << m_sStandard << m_sGrade << m_sSize;
		ar << m_dForceAllow << m_dCenterSpaceMin << m_dCenterSpaceMax << m_dShearFaceDistanceMin
		   << m_dStressFaceDistanceMin << m_dHoleMargin << m_dBaseWeight << m_dLengthPerWeight << m_dNutWeight
		   << m_dWasherWeight << m_dLength;
		return;
	}
	int nVersion = 0;
	ar >> nVersion;
	if (nVersion >= 1)
	{
		ar >> m_sStandard >> m_sGrade >> m_sSize;
		ar >> m_dForceAllow >> m_dCenterSpaceMin >> m_dCenterSpaceMax >> m_dShearFaceDistanceMin
		   >> m_dStressFaceDistanceMin >> m_dHoleMargin >> m_dBaseWeight >> m_dLengthPerWeight >> m_dNutWeight
		   >> m_dWasherWeight >> m_dLength;
		return;
	}
	// The first layout kept grade and size in one text ("F10T M22") and
	// had no hole margin or added length.
	double dDrop = 0;
	CString sName;
	ar >> m_sStandard >> sName;
	const int nM = sName.Find('M');
	if (nM >= 0)
	{
		m_sGrade = sName.Left(nM > 0 ? nM - 1 : 0);
		m_sSize = sName.Mid(nM);
	}
	else
	{
		m_sGrade = sName;
		m_sSize.Empty();
	}
	ar >> m_dForceAllow;
	for (int i = 0; i < 3; ++i)
		ar >> dDrop;
	ar >> m_dCenterSpaceMin >> m_dCenterSpaceMax >> m_dShearFaceDistanceMin >> m_dStressFaceDistanceMin;
	m_dHoleMargin = 3;
	ar >> m_dBaseWeight >> m_dLengthPerWeight >> m_dNutWeight >> m_dWasherWeight;
	m_dLength = m_dShearFaceDistanceMin;
	for (int i = 0; i < 6; ++i)
		ar >> dDrop;
}

CSteelBolt::CSteelBolt(CDataManage* pManage) : m_pDataManage(pManage), m_nLengthRule(kLengthRuleNearest)
{
}

CSteelBolt::~CSteelBolt()
{
	RemoveAll();
}

void CSteelBolt::RemoveAll()
{
	DeleteSteelRows(m_BoltArr);
}

void CSteelBolt::SetDataInit()
{
	auto fill = [&](CSteelBoltData* pRow, const CStringArray& items) {
		pRow->m_sStandard = items.GetAt(0);
		pRow->m_sGrade = items.GetAt(1);
		pRow->m_sSize = items.GetAt(2);
		double* const pValues[] = {&pRow->m_dForceAllow, &pRow->m_dCenterSpaceMin, &pRow->m_dCenterSpaceMax,
		                           &pRow->m_dShearFaceDistanceMin, &pRow->m_dStressFaceDistanceMin,
		                           &pRow->m_dHoleMargin, &pRow->m_dBaseWeight, &pRow->m_dLengthPerWeight,
		                           &pRow->m_dNutWeight, &pRow->m_dWasherWeight, &pRow->m_dLength};
		for (int i = 0; i < 11; ++i)
			*pValues[i] = SteelItemDouble(items.GetAt(3 + i));
	};
	MakeSteelRows<CSteelBoltData>(m_BoltArr, kBoltRows, 14, fill);
	m_nLengthRule = kLengthRuleNearest;
}

void CSteelBolt::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		StoreSteelRows(ar, kBoltTableVersion, m_BoltArr);
		ar << static_cast<int>(m_nLengthRule);
		return;
	}
	const int nVersion = LoadSteelRows<CSteelBoltData>(ar, m_BoltArr, kBoltTableVersion, "CSteelBolt", kBoltMinRowBytes);
	if (nVersion >= 2)
	{
		int nRule = 0;
		ar >> nRule;
		m_nLengthRule = nRule;
	}
	else
	{
		// Tables of the first two versions carry rows of an older bolt
		// standard: they give way to the built-in rows, raised lengths.
		SetDataInit();
		m_nLengthRule = kLengthRuleRaise;
	}
}

long CSteelBolt::GetIndex(CString& sName) const
{
	for (long i = 0; i < GetSize(); ++i)
		if (GetRow(i)->GetName() == sName)
			return i;
	return -1;
}

CSteelBoltData* CSteelBolt::GetBolt(CString sGrade, CString sSize) const
{
	CString sName = sGrade + " " + sSize;
	long n = GetIndex(sName);
	if (n < 0)
	{
		sName = sGrade + " M22";
		n = GetIndex(sName);
	}
	return n < 0 ? nullptr : GetRow(n);
}

CSteelBoltData* CSteelBolt::GetBolt(CString sGrade, double dDiameter) const
{
	CString sSize;
	sSize.Format("M%d", static_cast<int>(dDiameter));
	return GetBolt(sGrade, sSize);
}

double CSteelBolt::GetRoundedGrip(double dGrip) const
{
	// Bolt lengths come in 5 mm steps (KS B 1010), so the rounded grip is
	// always a multiple of 5, whatever fraction the plate thicknesses leave.
	// A whole grip keeps the rule's plain reading: nearest brings 50-52 down
	// and 53-54 up, raising takes the next multiple at or above the grip.
	// Thicknesses summed in floating point may carry a trace above a whole
	// multiple; it does not raise the grip by a whole step.
	constexpr double kStep = 5;
	constexpr double kTrace = 1e-6;
	const double dSteps = dGrip / kStep;
	if (m_nLengthRule == kLengthRuleNearest)
		return std::floor(dSteps + 0.5 + kTrace) * kStep;
	return std::ceil(dSteps - kTrace) * kStep;
}

double CSteelBolt::GetBoltLength(CPlateBasicIndex* pBx, long nMarkBuje, CString sSize, double dGrip) const
{
	const double dRounded = GetRoundedGrip(dGrip);
	if (pBx == nullptr)
		return dRounded + kLengthWithoutBx;
	const CSteelBoltData* pBolt = GetBolt(GetBoltGradeAt(pBx, nMarkBuje), sSize);
	return pBolt == nullptr ? 0 : dRounded + pBolt->m_dLength;
}

CString CSteelBolt::GetBoltGradeAt(CPlateBasicIndex* pBx, long nMarkBuje) const
{
	return m_fnBoltGrade ? m_fnBoltGrade(nMarkBuje, pBx) : CString();
}

CString CSteelBolt::GetStringData(long nIndex, BOLT_DATA_ID id) const
{
	if (nIndex < 0 || nIndex >= GetSize())
		return CString();
	const CSteelBoltData* p = GetRow(nIndex);
	CString s;
	switch (id)
	{
	case BOLT_STANDARD: return p->m_sStandard;
	case BOLT_GRADE: return p->m_sGrade;
	case BOLT_SIZE: return p->m_sSize;
	case BOLT_NAME: return p->GetName();
	case BOLT_FORCE_ALLOW: s.Format("%g", p->m_dForceAllow); break;
	case BOLT_CENTER_SPACE_MIN: s.Format("%g", p->m_dCenterSpaceMin); break;
	case BOLT_CENTER_SPACE_MAX: s.Format("%g", p->m_dCenterSpaceMax); break;
	case BOLT_SHEAR_FACE_DISTANCE_MIN: s.Format("%g", p->m_dShearFaceDistanceMin); break;
	case BOLT_STRESS_FACE_DISTANCE_MIN: s.Format("%g", p->m_dStressFaceDistanceMin); break;
	case BOLT_HOLE_MARGIN: s.Format("%g", p->m_dHoleMargin); break;
	case BOLT_BASE_WEIGHT: s.Format("%.4f", p->m_dBaseWeight); break;
	case BOLT_LENGTH_PER_WEIGHT: s.Format("%.5f", p->m_dLengthPerWeight); break;
	case BOLT_NUT_WEIGHT: s.Format("%.4f", p->m_dNutWeight); break;
	case BOLT_WASHER_WEIGHT: s.Format("%.4f", p->m_dWasherWeight); break;
	case BOLT_LENGTH: s.Format("%g", p->m_dLength); break;
	default: return CString("Out of Range ID");
	}
	return s;
}
