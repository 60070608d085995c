#include "VelmoData/crossmember/VStiff.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>

namespace
{
// Defaults of a new stiffener plate (mm).
constexpr double kDefaultThick = 12.0;
constexpr double kDefaultWidth = 150.0;
constexpr double kDefaultCut = 20.0;
}  // namespace

CVStiff::CVStiff() : CVStiff(NULL)
{
}

CVStiff::CVStiff(CSection* pSection) : m_pSection(pSection), m_bConverted(1)
{
	for (int i = 0; i < kFaces; ++i)
	{
		m_dThick[i] = kDefaultThick;
		m_dWidth[i] = kDefaultWidth;
		m_dCut[i] = kDefaultCut;
		m_nReserved[i] = 0;
		m_dOldHeight[i] = 0.0;
	}
	for (double& d : m_dGap)
		d = 0.0;
}

// Owns nothing beyond the base part.
CVStiff::~CVStiff() = default;

CVStiff& CVStiff::operator=(const CVStiff& obj)
{
	if (this == &obj)
		return *this;
	for (int i = 0; i < kFaces; ++i)
	{
		m_dThick[i] = obj.m_dThick[i];
		m_dWidth[i] = obj.m_dWidth[i];
		m_dCut[i] = obj.m_dCut[i];
	}
	for (int i = 0; i < 4; ++i)
		m_dGap[i] = obj.m_dGap[i];
	return *this;
}

void CVStiff::Serialize(CArchive& ar)
{
	CPlateBxObject::Serialize(ar);
	if (ar.IsStoring())
	{
		m_bConverted = 1;
		ar << static_cast<long>(kVersion);
		ar << static_cast<long>(kFaces);
		for (double d : m_dGap)
			ar << d;
		for (int i = 0; i < kFaces; ++i)
			ar << m_dThick[i] << m_dWidth[i] << m_dCut[i];
		ar << m_nReserved[0] << m_nReserved[1];
		return;
	}

	long nVersion = 0;
	long nFaces = 0;
	ar >> nVersion;
	ar >> nFaces;
	// The layout below holds exactly two faces whatever the count says; any
	// other count means the record is not a stiffener record.
	if (nFaces != kFaces)
		AfxThrowArchiveException(CArchiveException::badData, NULL, CString("vertical stiffener face count"));
	if (nVersion >= 1)
	{
		for (double& d : m_dGap)
			ar >> d;
		m_bConverted = 1;
	}
	else
	{
		double dDropped = 0.0;
		ar >> m_dOldHeight[0] >> m_dOldHeight[1];
		ar >> dDropped >> dDropped;
		for (double& d : m_dGap)
			d = 0.0;
		m_bConverted = 0;
	}
	for (int i = 0; i < kFaces; ++i)
		ar >> m_dThick[i] >> m_dWidth[i] >> m_dCut[i];
	ar >> m_nReserved[0] >> m_nReserved[1];
}

CPlateBasicIndex* CVStiff::GetBx() const
{
	if (m_pSection != NULL)
		return m_pSection->GetBx();
	return CPlateBxObject::GetBx();
}

double CVStiff::GetVStiffHeight(BOOL bFlag, double dHeightGirder) const
{
	double h = dHeightGirder;
	if (h < 0.0)
	{
		h = 0.0;
		CPlateBasicIndex* pBx = GetBx();
		CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : NULL;
		if (pGir != NULL)
			h = pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
	}
	const double dResult = bFlag ? h - m_dGap[0] - m_dGap[1] : h - m_dGap[2] - m_dGap[3];
	return std::max(dResult, 0.0);
}

void CVStiff::ConvertOldHeight(double dHeightGirder)
{
	m_bConverted = 1;
	m_dGap[1] = std::max(0.0, dHeightGirder - m_dOldHeight[0]);
	m_dGap[3] = std::max(0.0, dHeightGirder - m_dOldHeight[1]);
}
