#include "VelmoData/crossmember/Section.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

namespace
{
// Member classes of the steel tables for the bracing members.
constexpr long kGroupUpperChord = 1;
constexpr long kGroupLowerChord = 2;
constexpr long kGroupDiagonal = 3;
constexpr long kGroupHBracing = 5;
// Centroid distances are kept in centimetres.
constexpr double kCmToMm = 10.0;

BOOL IsMemberKind(long nDet)
{
	return nDet == CSection::SECDET_CROSSBEAM || nDet == CSection::SECDET_VBRACING || nDet == CSection::SECDET_VSTIFF;
}
}  // namespace

CSection::CSection()
	: m_enType(-1), m_enTypeNum(0), m_enDetType(SECDET_NONE), m_pMember(NULL), m_nValue(0)
{
	for (double& d : m_dValue)
		d = 0.0;
	m_dValueEx[0] = m_dValueEx[1] = 0.0;
}

CSection::~CSection()
{
	DeleteMember();
}

void CSection::DeleteMember()
{
	delete m_pMember;
	m_pMember = NULL;
}

void CSection::SetMemberObject(CPlateBxObject* pMember)
{
	if (pMember == m_pMember)
		return;
	DeleteMember();
	m_pMember = pMember;
}

CPlateBxObject* CSection::NewMember(long nDet)
{
	switch (nDet)
	{
	case SECDET_CROSSBEAM: return new CPlateCrossBeam(this);
	case SECDET_VBRACING: return new CVBracing(this);
	case SECDET_VSTIFF: return new CVStiff(this);
	default: return NULL;
	}
}

void CSection::SetenDetType(long nType)
{
	if (m_enDetType != SECDET_NONE)
	{
		if (m_enDetType == nType)
			return;
		DeleteMember();
	}
	m_enDetType = nType;
	m_pMember = NewMember(nType);
	if (m_pMember == NULL)
		return;
	CPlateBasicIndex* pBx = GetBx();
	m_pMember->Create(pBx ? pBx->GetGirder() : NULL, pBx);
}

void CSection::Serialize(CArchive& ar)
{
	CPlateBxObject::Serialize(ar);
	if (ar.IsStoring())
	{
		ar << static_cast<long>(kVersion);
		ar << m_enType << m_enTypeNum << m_enDetType;
		for (double d : m_dValue)
			ar << d;
		ar << m_strValue;
		ar << m_nValue;
		// The reader takes a member record for every member kind: a set
		// that has lost its member stores one with the member's defaults.
		if (IsMemberKind(m_enDetType))
		{
			if (m_pMember == NULL)
			{
				m_pMember = NewMember(m_enDetType);
				CPlateBasicIndex* pBx = GetBx();
				m_pMember->Create(pBx ? pBx->GetGirder() : NULL, pBx);
			}
			m_pMember->Serialize(ar);
		}
		ar << m_dValueEx[0] << m_dValueEx[1];
		return;
	}

	long nVersion = 0;
	const long nDetBefore = m_enDetType;
	ar >> nVersion;
	ar >> m_enType >> m_enTypeNum >> m_enDetType;
	for (double& d : m_dValue)
		ar >> d;
	ar >> m_strValue;
	ar >> m_nValue;
	// A member of another kind than the stored one never stays.
	if (m_enDetType != nDetBefore)
		DeleteMember();
	if (IsMemberKind(m_enDetType))
	{
		if (m_pMember == NULL)
			m_pMember = NewMember(m_enDetType);
		m_pMember->Serialize(ar);
	}
	if (nVersion > 0)
		ar >> m_dValueEx[0] >> m_dValueEx[1];
}

CPlateCrossBeam* CSection::GetCrossBeam() const
{
	return m_enDetType == SECDET_CROSSBEAM ? static_cast<CPlateCrossBeam*>(m_pMember) : NULL;
}

CVBracing* CSection::GetVBracing() const
{
	return m_enDetType == SECDET_VBRACING ? static_cast<CVBracing*>(m_pMember) : NULL;
}

CVStiff* CSection::GetVStiff() const
{
	if (m_pMember == NULL)
		return NULL;
	switch (m_enDetType)
	{
	case SECDET_CROSSBEAM: return static_cast<CPlateCrossBeam*>(m_pMember)->GetVStiff();
	case SECDET_VBRACING: return static_cast<CVBracing*>(m_pMember)->GetVStiff();
	case SECDET_VSTIFF: return static_cast<CVStiff*>(m_pMember);
	default: return NULL;
	}
}

const CSteelMaterialData* CSection::BeamSteel(long nMember, BOOL bOwn, long* pGroup) const
{
	if (nMember < 0 || nMember > 5)
		return NULL;
	CPlateBasicIndex* pBx = GetBx();
	if (nMember >= 4)
	{
		*pGroup = kGroupHBracing;
		const CBracing* pBracing = pBx ? pBx->GetBracing() : NULL;
		return pBracing ? pBracing->GetSteelMaterialData() : NULL;
	}
	const CSection* pSec = this;
	if (!bOwn && pBx != NULL && pBx->GetSection() != NULL)
		pSec = pBx->GetSection();
	const CVBracing* pVBracing = pSec->GetVBracing();
	if (pVBracing == NULL)
		return NULL;
	static const long kGroup[4] = {kGroupUpperChord, kGroupLowerChord, kGroupDiagonal, kGroupDiagonal};
	*pGroup = kGroup[nMember];
	return pVBracing->GetSteelMaterialData(nMember < 2 ? nMember : 2);
}

double CSection::GetBeamJewon(long nMember, long nKind) const
{
	long nGroup = 0;
	if (nKind == 6)
	{
		CPlateBasicIndex* pBx = GetBx();
		const CSection* pSec = (pBx && pBx->GetSection()) ? pBx->GetSection() : this;
		const CVBracing* pVBracing = pSec->GetVBracing();
		return pVBracing ? pVBracing->GetLengthBeam(nMember) : 0.0;
	}
	const CSteelMaterialData* p = BeamSteel(nMember, FALSE, &nGroup);
	if (p == NULL)
		return 0.0;
	switch (nKind)
	{
	case 7:
		// A CT of the horizontal bracing lies with its web upright.
		if (p->m_nType == CSteelMaterialData::STEELTYPE_CT && nGroup == kGroupHBracing)
			return p->m_dB / 2.0;
		return p->m_dCx != 0.0 ? p->m_dCx * kCmToMm : p->m_dH / 2.0;
	case 8: return p->m_dCy != 0.0 ? p->m_dCy * kCmToMm : p->m_dB / 2.0;
	default: return p->GetDimension(nKind);
	}
}

double CSection::GetBeamBaseHeight(long nMember, BOOL bFlag, BOOL bFlag2) const
{
	long nGroup = 0;
	const CSteelMaterialData* p = BeamSteel(nMember, TRUE, &nGroup);
	if (p == NULL)
		return 0.0;
	const long nShape = p->m_nType;
	if (bFlag || nShape == CSteelMaterialData::STEELTYPE_CT)
		return bFlag2 ? p->m_dH : p->m_dB;
	if (nShape < 0 || nShape >= CSteelMaterialData::STEELTYPE_COUNT)
		return 0.0;
	return bFlag2 ? p->m_dB : p->m_dH;
}
