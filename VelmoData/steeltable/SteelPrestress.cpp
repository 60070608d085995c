#include "VelmoData/steeltable/SteelPrestress.h"

#include "VelmoData/steeltable/SteelTableForm.h"

#include <mfc/RecordVersion.h>

#include <cstdlib>

namespace
{
constexpr int kPrestressRowVersion = 2;
// int32 version, four empty texts, ten doubles (older rows are shorter by two).
constexpr long kPrestressMinRowBytes = 4 + 4 + 8 * 8;

// Kind, standard, symbol, name, yield strength, tensile strength,
// diameter, tensile load, proof load, area, elongation, relaxation
// normal, relaxation low, unit weight.  Loads in N and strengths in MPa
// as KS D 7002 gives them in SI units (the older kgf-based figures times
// ten read about 2 % high: SWPC7B 12.7 mm is 183 kN, class 1860 MPa).
// Row 16 keeps its own tensile strength, 1830 (1866 before conversion).
const char* const kPrestressRows[][14] = {
	{"강선", "KSD7002", "SWPC1 SWPD1", "5mm", "1420", "1620", "5.0", "31900", "27900", "19.64", "4.0", "8.0", "2.5", "1.54"},
	{"강선", "KSD7002", "SWPC1 SWPD1", "7mm", "1320", "1520", "7.0", "58300", "51000", "38.48", "4.5", "8.0", "2.5", "3.02"},
	{"강선", "KSD7002", "SWPC1 SWPD1", "8mm", "1270", "1470", "8.0", "74000", "64200", "50.27", "4.5", "8.0", "2.5", "3.95"},
	{"강선", "KSD7002", "SWPC1 SWPD1", "9mm", "1230", "1420", "9.0", "90200", "78000", "63.62", "4.5", "8.0", "2.5", "4.99"},
	{"강연선", "KSD7002", "SWPC2", "2.9mm 2연선", "1720", "1910", "2.9", "25500", "22600", "13.21", "3.5", "8.0", "2.5", "1.04"},
	{"강연선", "KSD7002", "SWPD3", "2.9mm 3연선", "1670", "1910", "2.9", "38200", "33800", "19.82", "3.5", "8.0", "2.5", "1.56"},
	{"강연선", "KSD7002", "SWPC7A", "9.3mm 7연선", "1470", "1720", "9.3", "88800", "75500", "51.61", "3.5", "8.0", "2.5", "4.05"},
	{"강연선", "KSD7002", "SWPC7A", "10.8mm 7연선", "1470", "1720", "10.8", "120000", "102000", "69.68", "3.5", "8.0", "2.5", "5.46"},
	{"강연선", "KSD7002", "SWPC7A", "12.4mm 7연선", "1470", "1720", "12.4", "160000", "136000", "92.90", "3.5", "8.0", "2.5", "7.29"},
	{"강연선", "KSD7002", "SWPC7A", "15.2mm 7연선", "1370", "1620", "15.2", "240000", "204000", "138.7", "3.5", "8.0", "2.5", "11.01"},
	{"강연선", "KSD7002", "SWPC7B", "9.5mm 7연선", "1570", "1860", "9.5", "102000", "86800", "54.84", "3.5", "8.0", "2.5", "4.32"},
	{"강연선", "KSD7002", "SWPC7B", "11.1mm 7연선", "1570", "1860", "11.1", "138000", "118000", "74.19", "3.5", "8.0", "2.5", "5.80"},
	{"강연선", "KSD7002", "SWPC7B", "12.7mm 7연선", "1570", "1860", "12.7", "183000", "156000", "98.71", "3.5", "8.0", "2.5", "7.74"},
	{"강연선", "KSD7002", "SWPC7B", "15.2mm 7연선", "1570", "1860", "15.2", "261000", "222000", "138.7", "3.5", "8.0", "2.5", "11.01"},
	{"강연선", "KSD7002", "SWPC19", "17.8mm 19연선", "1570", "1810", "17.8", "387000", "330000", "208.4", "3.5", "8.0", "2.5", "16.52"},
	{"강연선", "KSD7002", "SWPC19", "19.3mm 19연선", "1570", "1810", "19.3", "451000", "387000", "243.7", "3.5", "8.0", "2.5", "19.31"},
	{"강연선", "KSD7002", "SWPC19", "21.8mm 19연선", "1570", "1830", "21.8", "573000", "495000", "312.9", "3.5", "8.0", "2.5", "24.82"},
};
constexpr long kBuiltInRows = static_cast<long>(sizeof(kPrestressRows) / sizeof(kPrestressRows[0]));

void FillRow(CSteelPrestressData* p, const char* const (&t)[14])
{
	p->m_sKind = t[0];
	p->m_sStandard = t[1];
	p->m_sSymbol = t[2];
	p->m_sName = t[3];
	p->m_dYieldStrength = std::atof(t[4]);
	p->m_dTensileStrength = std::atof(t[5]);
	p->m_dDiameter = std::atof(t[6]);
	p->m_dTensileLoad = std::atof(t[7]);
	p->m_dProofLoad = std::atof(t[8]);
	p->m_dArea = std::atof(t[9]);
	p->m_dElongation = std::atof(t[10]);
	p->m_dRelaxNormal = std::atof(t[11]);
	p->m_dRelaxLow = std::atof(t[12]);
	p->m_dUnitWeight = std::atof(t[13]);
}
} // namespace

CSteelPrestressData::CSteelPrestressData()
	: m_dDiameter(0), m_dTensileLoad(0), m_dProofLoad(0), m_dArea(0), m_dElongation(0), m_dRelaxNormal(0),
	  m_dRelaxLow(0), m_dUnitWeight(0), m_dYieldStrength(0), m_dTensileStrength(0), m_nReadIndex(0)
{
}

CSteelPrestressData::~CSteelPrestressData() = default;

void CSteelPrestressData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kPrestressRowVersion << m_sStandard << m_sSymbol << m_sName;
		ar << m_dYieldStrength << m_dTensileStrength;
		ar << m_dDiameter << m_dTensileLoad << m_dArea << m_dElongation << m_dRelaxNormal << m_dRelaxLow
		   << m_dUnitWeight << m_dProofLoad;
		ar << m_sKind;
		return;
	}
	int nVersion = 0;
	ar >> nVersion;
	// A row of a later program has a layout this one does not know.
	AfxCheckRecordVersion(nVersion, kPrestressRowVersion, "CSteelPrestressData");
	ar >> m_sStandard >> m_sSymbol >> m_sName;
	if (nVersion >= 1)
		ar >> m_dYieldStrength >> m_dTensileStrength;
	if (nVersion < 2)
	{
		// Strengths stored before this version are not trusted: they come
		// from the built-in row at the same position.
		const long nBuiltIn = m_nReadIndex < 0 ? 0 : m_nReadIndex % CSteelPrestress::GetBuiltInSize();
		CSteelPrestress::GetBuiltInStrength(nBuiltIn, m_dYieldStrength, m_dTensileStrength);
	}
	ar >> m_dDiameter >> m_dTensileLoad >> m_dArea >> m_dElongation >> m_dRelaxNormal >> m_dRelaxLow
	   >> m_dUnitWeight >> m_dProofLoad;
	ar >> m_sKind;
}

CSteelPrestress::CSteelPrestress()
{
	SetDataInit();
}

CSteelPrestress::~CSteelPrestress()
{
	RemoveAll();
}

long CSteelPrestress::GetBuiltInSize()
{
	return kBuiltInRows;
}

void CSteelPrestress::GetBuiltInStrength(long nIndex, double& dYield, double& dTensile)
{
	if (nIndex < 0 || nIndex >= kBuiltInRows)
		nIndex = 0;
	dYield = std::atof(kPrestressRows[nIndex][4]);
	dTensile = std::atof(kPrestressRows[nIndex][5]);
}

void CSteelPrestress::RemoveAll()
{
	DeleteSteelRows(m_PrestressArr);
}

void CSteelPrestress::SetDataInit()
{
	RemoveAll();
	for (const auto& texts : kPrestressRows)
	{
		CSteelPrestressData* pRow = new CSteelPrestressData;
		FillRow(pRow, texts);
		m_PrestressArr.Add(pRow);
	}
}

void CSteelPrestress::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(GetSize());
		for (long i = 0; i < GetSize(); ++i)
			GetSteelPrestressData(i)->Serialize(ar);
		return;
	}
	const long nSize = ReadSteelRowCount(ar, kPrestressMinRowBytes);
	RemoveAll();
	for (long i = 0; i < nSize; ++i)
	{
		CSteelPrestressData* pRow = new CSteelPrestressData;
		m_PrestressArr.Add(pRow);
		pRow->m_nReadIndex = i;
		pRow->Serialize(ar);
	}
}

CSteelPrestressData* CSteelPrestress::GetSteelPrestressData(CString sKey) const
{
	for (long i = 0; i < GetSize(); ++i)
	{
		CSteelPrestressData* p = GetSteelPrestressData(i);
		if (p->m_sSymbol + " " + p->m_sName == sKey)
			return p;
	}
	return nullptr;
}

long CSteelPrestress::GetIndexByPrestressName(CString sName) const
{
	for (long i = 0; i < GetSize(); ++i)
		if (GetSteelPrestressData(i)->m_sName == sName)
			return i;
	return 0;
}
