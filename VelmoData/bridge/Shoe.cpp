#include "VelmoData/bridge/Shoe.h"

#include <mfc/RecordVersion.h>

namespace
{
// Default bearing drawing dimensions and old-form sole plate edges (mm).
constexpr double kDrawDimDefault = 250.0;
constexpr double kOldEdge = 100.0;
constexpr double kOldHole = 50.0;
}  // namespace

CShoe::CShoe()
	: m_xyzShoeInput(0.0, 0.0, 0.0), m_nShoeCode(-1), m_dDisShoeFrWeb(0.0), m_cDirectionShoe(1), m_dShoeValue(0.0),
	  m_cLevelSolePlate(0), m_dW(0.0), m_dW2(0.0), m_dW3(0.0), m_dH(0.0), m_dH2(0.0), m_dH3(0.0), m_dDiaHole(0.0),
	  m_bHole(TRUE), m_dThickSolePlate(0.0), m_dThickShoe(80.0), m_dThickMortar(50.0), m_dThickBlock(210.0),
	  m_nForceShoe(200)
{
	for (double& d : m_dDrawDim)
		d = kDrawDimDefault;
}

CShoe::CShoe(const CShoe& src) : CShoe()
{
	m_xyzShoeInput = CVector(0.0, 0.0, 0.0);
	*this = src;
}

CShoe::~CShoe() = default;

CShoe& CShoe::operator=(const CShoe& src)
{
	if (this == &src)
		return *this;
	m_dDisShoeFrWeb = src.m_dDisShoeFrWeb;
	m_cDirectionShoe = src.m_cDirectionShoe;
	m_cLevelSolePlate = src.m_cLevelSolePlate;
	m_dW = src.m_dW;
	m_dW2 = src.m_dW2;
	m_dW3 = src.m_dW3;
	m_dH = src.m_dH;
	m_dH2 = src.m_dH2;
	m_dH3 = src.m_dH3;
	m_dDiaHole = src.m_dDiaHole;
	m_bHole = src.m_bHole;
	m_dThickSolePlate = src.m_dThickSolePlate;
	m_dThickShoe = src.m_dThickShoe;
	m_dThickMortar = src.m_dThickMortar;
	m_dThickBlock = src.m_dThickBlock;
	m_nForceShoe = src.m_nForceShoe;
	for (int i = 0; i < 3; ++i)
		m_dDrawDim[i] = src.m_dDrawDim[i];
	m_nShoeCode = src.m_nShoeCode;
	return *this;
}

bool CShoe::operator==(const CShoe& s) const
{
	return m_dDisShoeFrWeb == s.m_dDisShoeFrWeb && m_cDirectionShoe == s.m_cDirectionShoe &&
		m_cLevelSolePlate == s.m_cLevelSolePlate && m_dW == s.m_dW && m_dH == s.m_dH && m_dW2 == s.m_dW2 &&
		m_dW3 == s.m_dW3 && m_dH2 == s.m_dH2 && m_dH3 == s.m_dH3 && m_dThickSolePlate == s.m_dThickSolePlate &&
		m_dDiaHole == s.m_dDiaHole && m_bHole == s.m_bHole && m_dThickShoe == s.m_dThickShoe &&
		m_dThickMortar == s.m_dThickMortar && m_dThickBlock == s.m_dThickBlock && m_nForceShoe == s.m_nForceShoe &&
		m_dDrawDim[0] == s.m_dDrawDim[0] && m_dDrawDim[1] == s.m_dDrawDim[1] && m_dDrawDim[2] == s.m_dDrawDim[2];
}

void CShoe::SerializeShoe(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kVersion;
		ar << m_dDisShoeFrWeb << m_cDirectionShoe << m_dShoeValue << m_cLevelSolePlate;
		ar << m_dW << m_dH << m_dThickSolePlate << m_dThickShoe << m_dThickMortar << m_dThickBlock << m_nForceShoe;
		ar << m_dW2 << m_dW3 << m_dH2 << m_dH3 << m_dDiaHole << static_cast<long>(m_bHole);
		ar << m_dDrawDim[0] << m_dDrawDim[1] << m_dDrawDim[2];
		ar << m_xyzShoeInput.x << m_xyzShoeInput.y << m_xyzShoeInput.z;
		ar << 0.0 << 0.0 << 0.0;
		ar << m_nShoeCode;
		return;
	}
	long v = 0;
	ar >> v;
	// A bearing of a later program has a layout unknown here: reading it as
	// ours would shift everything after it in the girder's block.
	AfxCheckRecordVersion(v, kVersion, "CShoe");
	ar >> m_dDisShoeFrWeb >> m_cDirectionShoe >> m_dShoeValue >> m_cLevelSolePlate;
	ar >> m_dW >> m_dH >> m_dThickSolePlate >> m_dThickShoe >> m_dThickMortar >> m_dThickBlock >> m_nForceShoe;
	if (v > 0)
	{
		long nHole = 0;
		ar >> m_dW2 >> m_dW3 >> m_dH2 >> m_dH3 >> m_dDiaHole >> nHole;
		m_bHole = static_cast<BOOL>(nHole);
	}
	if (v > 1)
		ar >> m_dDrawDim[0] >> m_dDrawDim[1] >> m_dDrawDim[2];
	if (v > 2)
	{
		double dReserved = 0.0;
		ar >> m_xyzShoeInput.x >> m_xyzShoeInput.y >> m_xyzShoeInput.z;
		ar >> dReserved >> dReserved >> dReserved;
	}
	if (v > 3)
		ar >> m_nShoeCode;
}

void CShoe::SerializeForOldVersion(CArchive& ar)
{
	if (ar.IsStoring())
		return;
	BYTE cForm = 0, cSkip = 0;
	ar >> m_cDirectionShoe >> cForm >> cSkip >> cSkip;
	ar >> m_dDisShoeFrWeb;
	// Old forms stored the overall sole plate size; edges of 100 mm are taken off.
	ar >> m_dW;
	m_dW2 = kOldEdge;
	m_dW -= 2.0 * kOldEdge;
	ar >> m_dH;
	m_dH2 = kOldEdge;
	m_dH -= 2.0 * kOldEdge;
	ar >> m_dThickSolePlate;
	if (cForm >= 1)
		ar >> m_cLevelSolePlate;
	if (cForm >= 2)
		ar >> m_dShoeValue;
	if (cForm == 3)
		ar >> m_nForceShoe >> m_dThickSolePlate >> m_dThickShoe >> m_dThickMortar >> m_dThickBlock;
	m_dW3 = m_dW - 2.0 * kOldEdge;
	m_dH3 = m_dH - 2.0 * kOldEdge;
	m_dDiaHole = kOldHole;
	for (double& d : m_dDrawDim)
		d = kDrawDimDefault;
}
