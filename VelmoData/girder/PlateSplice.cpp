/*
 * Copies, compares, archives and names a girder's field joint. The plate and bolt dimensions
 * belong to the base class, so these operations go through it and add the joint's own kind and
 * type number. The mark is not stored but counted along the girder at each call, so it can change
 * when an earlier joint does.
 */
#include "VelmoData/girder/PlateSplice.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/steeltable/SteelBolt.h"

CPlateSplice::CPlateSplice() : enTypeNum(0), m_bSpliceBolt(1), m_nWork(0), m_pBx(NULL)
{
}

CPlateSplice::~CPlateSplice() = default;

CPlateSplice& CPlateSplice::operator=(const CPlateSplice& obj)
{
	if (this == &obj)
		return *this;
	enTypeNum = obj.enTypeNum;
	m_bSpliceBolt = obj.m_bSpliceBolt;
	m_dMomentShearGap = obj.m_dMomentShearGap;
	CPlateSpliceBase::operator=(obj);
	return *this;
}

CPlateBxObject& CPlateSplice::operator=(const CPlateBxObject& obj)
{
	if (const CPlateSplice* p = dynamic_cast<const CPlateSplice*>(&obj))
		return *this = *p;
	// A source of another kind gives only the common part; the splice values stay.
	return CPlateBxObject::operator=(obj);
}

CPlateSplice& CPlateSplice::operator<<=(const CPlateSplice& obj)
{
	// Both are read before the assignment and put back after it, so the copied data cannot move
	// this splice to another place.
	CPlateGirderApp* pGir = GetGirder();
	const POSITION pos = GetPOS();
	*this = obj;
	Create(pGir, NULL);
	SetPOS(pos);
	return *this;
}

bool CPlateSplice::operator==(const CPlateSplice& obj) const
{
	return CPlateSpliceBase::operator==(obj) && enTypeNum == obj.enTypeNum && m_bSpliceBolt == obj.m_bSpliceBolt;
}

void CPlateSplice::Serialize(CArchive& ar)
{
	SerializeSpliceBase(ar);
	if (ar.IsStoring())
	{
		ar << static_cast<int>(enTypeNum) << static_cast<int>(m_bSpliceBolt);
		return;
	}
	int nType = 0, nBolt = 0;
	ar >> nType >> nBolt;
	enTypeNum = nType;
	m_bSpliceBolt = nBolt;
}

double CPlateSplice::GetBoltSize() const
{
	return BoltHoleRadius(ZzsBoltSize);
}

CString CPlateSplice::GetMarkstring() const
{
	CPlateGirderApp* pGir = GetGirder();
	if (pGir == NULL)
		return CString();
	long nBolt = 0, nWeld = 0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx != NULL; pBx = finder.GetBxNext())
	{
		const CPlateSplice* pSp = pBx->GetSplice();
		if (pSp == NULL)
			continue;
		// Counting before the comparison includes this splice itself: bolted, welded, bolted gives
		// SP1, FW1, SP2.
		if (pSp->m_bSpliceBolt)
			++nBolt;
		else
			++nWeld;
		if (pSp == this)
		{
			CString s;
			s.Format("%s%ld", m_bSpliceBolt ? "SP" : "FW", m_bSpliceBolt ? nBolt : nWeld);
			return s;
		}
	}
	return CString();
}
