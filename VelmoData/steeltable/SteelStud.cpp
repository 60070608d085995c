#include "VelmoData/steeltable/SteelStud.h"

#include "VelmoData/steeltable/SteelTableForm.h"

#include <cstdlib>
#include <mfc/RecordVersion.h>

namespace
{
constexpr int kStudTableVersion = 0;
constexpr int kStudRowVersion = 0;
constexpr long kStudMinRowBytes = 4 + 1 + 3 * 8;

// Length, weight of the 19, 22 and 25 mm stud.
const char* const kStudRows[] = {
	"80,	0.236,	0.305,	0.000",
	"90,	0.258,	0.334,	0.000",
	"100,	0.281,	0.364,	0.489",
	"110,	0.303,	0.394,	0.528",
	"120,	0.327,	0.427,	0.567",
	"130,	0.350,	0.457,	0.606",
	"140,	0.372,	0.487,	0.645",
	"150,	0.394,	0.517,	0.684",
	"160,	0.416,	0.547,	0.723",
	"170,	0.438,	0.577,	0.762",
	"180,	0.460,	0.607,	0.801",
	"190,	0.482,	0.637,	0.840",
	"200,	0.504,	0.667,	0.879",
	"210,	0.526,	0.697,	0.918",
	"220,	0.548,	0.727,	0.957",
	"230,	0.570,	0.757,	0.996",
	"240,	0.592,	0.787,	1.035",
	"250,	0.614,	0.817,	1.074",
};
} // namespace

CSteelStudData::CSteelStudData() : m_dWeight19(0), m_dWeight22(0), m_dWeight25(0)
{
}

CSteelStudData::~CSteelStudData() = default;

void CSteelStudData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kStudRowVersion << m_sLength << m_dWeight19 << m_dWeight22 << m_dWeight25;
		return;
	}
	int nVersion = 0;
	ar >> nVersion >> m_sLength >> m_dWeight19 >> m_dWeight22 >> m_dWeight25;
}

double CSteelStudData::GetStudUnitWeight(double dDiameter) const
{
	if (dDiameter <= 19)
		return m_dWeight19;
	if (dDiameter <= 22)
		return m_dWeight22;
	return m_dWeight25;
}

CSteelStud::CSteelStud()
{
	SetDataInit();
}

CSteelStud::~CSteelStud()
{
	RemoveAll();
}

void CSteelStud::RemoveAll()
{
	DeleteSteelRows(m_StudArr);
}

void CSteelStud::SetDataInit()
{
	auto fill = [&](CSteelStudData* pRow, const CStringArray& items) {
		pRow->m_sLength = items.GetAt(0);
		pRow->m_dWeight19 = SteelItemDouble(items.GetAt(1));
		pRow->m_dWeight22 = SteelItemDouble(items.GetAt(2));
		pRow->m_dWeight25 = SteelItemDouble(items.GetAt(3));
	};
	MakeSteelRows<CSteelStudData>(m_StudArr, kStudRows, 4, fill);
}

void CSteelStud::Serialize(CArchive& ar)
{
	SerializeSteelRows<CSteelStudData>(ar, m_StudArr, kStudTableVersion, "CSteelStud", kStudMinRowBytes);
}

CSteelStudData* CSteelStud::GetStudData(CString sLength) const
{
	for (long i = 0; i < GetSize(); ++i)
		if (GetRow(i)->m_sLength == sLength)
			return GetRow(i);
	return nullptr;
}

double CSteelStud::GetStudUnitWeight(CString sLength, double dDiameter) const
{
	const double dLength = std::atof(sLength);
	for (long i = 0; i < GetSize(); ++i)
	{
		const CSteelStudData* p = GetRow(i);
		if (std::atof(p->m_sLength) < dLength)
			continue;
		if (dDiameter == 19)
			return p->m_dWeight19;
		if (dDiameter == 22)
			return p->m_dWeight22;
		if (dDiameter == 25)
			return p->m_dWeight25;
		return 0;
	}
	return 0;
}
