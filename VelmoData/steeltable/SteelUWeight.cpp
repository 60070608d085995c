#include "VelmoData/steeltable/SteelUWeight.h"
#include <mfc/RecordVersion.h>

namespace
{
const BYTE kUWeightVersion = 1;

struct PaveKind {
	const char* text;
	double weight;  // N/mm³
};
const PaveKind kPaveKinds[] = {{"아스팔트", 2.3e-5}, {"모르터", 2.15e-5}, {"LMC", 2.35e-5}};
} // namespace

CSteelUWeight::CSteelUWeight()
{
	DataInit();
}

CSteelUWeight::~CSteelUWeight() = default;

void CSteelUWeight::DataInit()
{
	m_dSteel = 7.85e-5;
	m_dAluminium = 2.8e-5;
	m_dReinforcedConcrete = 2.5e-5;
	m_dPlainConcrete = 2.35e-5;
	m_dCementMortar = 2.15e-5;
	m_dTimber = 8.0e-6;
	m_dBitumen = 1.1e-5;
	m_dPave = 2.3e-5;
	m_dGravel = 1.9e-5;
	m_nTypePave = 0;
}

void CSteelUWeight::Serialize(CArchive& ar)
{
	double* const pWeights[] = {&m_dSteel, &m_dAluminium, &m_dReinforcedConcrete, &m_dPlainConcrete,
	                            &m_dCementMortar, &m_dTimber, &m_dBitumen, &m_dPave, &m_dGravel};
	if (ar.IsStoring())
	{
		ar << kUWeightVersion;
		for (double* p : pWeights)
			ar << *p;
		ar << static_cast<int>(m_nTypePave);
		return;
	}
	BYTE nVersion = 0;
	ar >> nVersion;
	AfxCheckRecordVersion(nVersion, kUWeightVersion, "CSteelUWeight");
	for (double* p : pWeights)
		ar >> *p;
	if (nVersion != 0)
	{
		int n = 0;
		ar >> n;
		m_nTypePave = n;
	}
}

CString CSteelUWeight::GetTypePave() const
{
	if (m_nTypePave < 0 || m_nTypePave > 2)
		return CString();
	return CString(kPaveKinds[m_nTypePave].text);
}

long CSteelUWeight::GetTypePave(CString sText)
{
	for (long i = 0; i < 3; ++i)
		if (sText == kPaveKinds[i].text)
			return i;
	return -1;
}

double CSteelUWeight::GetPaveUnitWeight(CString sText)
{
	const long n = GetTypePave(sText);
	return n < 0 ? -1.0 : kPaveKinds[n].weight;
}
