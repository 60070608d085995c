#include "VelmoData/girder/PlateGirder.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

CPlateGirder::CPlateGirder() : CPlateGirder(NULL, NULL, NULL)
{
}

CPlateGirder::CPlateGirder(CDararIzidur* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft)
	: m_pBridge(pBridge), m_pLine(pLine), m_nEleLevel(0), m_pLeft(pLeft), m_pRight(NULL), m_dGirderCenter(0.0),
	  m_nLineNum(0), m_nStiffSide(0)
{
	for (double& d : m_dHeightOnJijum)
		d = 0.0;
}

CPlateGirder::~CPlateGirder()
{
	DeleteMembers(m_SpliceArr);
	DeleteMembers(m_JackupArr);
	DeleteMembers(m_WebHStiffArr);
	for (CPlateBxObjArray& arr : m_FactChainArr)
		DeleteMembers(arr);
	DeleteMembers(m_BracingArr);
	DeleteMembers(m_VStiffSectionArr);
	DeleteMembers(m_CrossSectionArr);
	DeleteMembers(m_HGussetArr);
	DeleteMembers(m_JiJumStiffArr);
	DeleteBxList();
}

void CPlateGirder::DeleteMembers(CPlateBxObjArray& arr)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		delete arr.GetAt(i);
	arr.RemoveAll();
}

void CPlateGirder::DeleteBxList()
{
	// A Bx releases its links when deleted; the member lists go first.
	while (!m_BxList.IsEmpty())
		delete m_BxList.RemoveHead();
}

CPlateGirderApp* CPlateGirder::Self()
{
	return static_cast<CPlateGirderApp*>(this);
}

CDararIzidurApp* CPlateGirder::GetBridgeApp() const
{
	return dynamic_cast<CDararIzidurApp*>(m_pBridge);
}

CPlateBxObjArray* CPlateGirder::GetLKArr(long nKind) const
{
	CPlateGirder* p = const_cast<CPlateGirder*>(this);
	switch (nKind)
	{
	case LK_FACTCHAIN_UPPER: return &p->m_FactChainArr[0];
	case LK_FACTCHAIN_LOWER: return &p->m_FactChainArr[1];
	case LK_FACTCHAIN_LEFT: return &p->m_FactChainArr[2];
	case LK_VSTIFF: return &p->m_VStiffSectionArr;
	case LK_SPLICE: return &p->m_SpliceArr;
	case LK_JACKUP: return &p->m_JackupArr;
	case LK_BRACING: return &p->m_BracingArr;
	case LK_HBRACINGGUSSET: return &p->m_HGussetArr;
	case LK_JIJUM_STIFF: return &p->m_JiJumStiffArr;
	case LK_WEBHSTIFF_CENTER: return &p->m_WebHStiffArr;
	case LK_CROSSBEAM: return &p->m_CrossSectionArr;
	default: return NULL;
	}
}

CPlateBasicIndex* CPlateGirder::newBx(CPlateBasicIndex* pSrc)
{
	CPlateBasicIndex* pBx = new CPlateBasicIndex(pSrc);
	pBx->Create(Self());
	return pBx;
}

void CPlateGirder::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(kVersion);
		ar << static_cast<int>(m_BxList.GetCount());
		for (POSITION pos = m_BxList.GetHeadPosition(); pos != NULL;)
			m_BxList.GetNext(pos)->Serialize(ar);
		ar << m_dGirderCenter << m_nLineNum;
		const int nJigan = m_pBridge ? static_cast<int>(m_pBridge->m_nQtyJigan) : 0;
		ar << nJigan;
		for (int i = 0; i <= nJigan && i < kMaxJijum; ++i)
		{
			ar << m_dHeightOnJijum[i];
			m_Shoe[i].SerializeShoe(ar);
		}
		ar << m_nStiffSide;
		return;
	}
	int nVersion = 0, nBx = 0;
	ar >> nVersion >> nBx;
	ar.CheckCount(nBx, kMaxBx);
	DeleteBxList();
	for (int i = 0; i < nBx; ++i)
	{
		CPlateBasicIndex* pBx = new CPlateBasicIndex(NULL);
		m_BxList.AddTail(pBx);
		pBx->Serialize(ar);
	}
	ar >> m_dGirderCenter >> m_nLineNum;
	int nJijum = 21;  // version 0 and 1: 20 spans, no count
	if (nVersion >= 2)
	{
		int nJigan = 0;
		ar >> nJigan;
		ar.CheckCount(nJigan, kMaxJijum - 1);
		nJijum = nJigan + 1;
	}
	for (int i = 0; i < nJijum; ++i)
	{
		ar >> m_dHeightOnJijum[i];
		m_Shoe[i].SerializeShoe(ar);
	}
	ar >> m_nStiffSide;
	SetPOSAndEachPointer();
}

void CPlateGirder::SetLKGirderPointAndSelfCount(CPlateBxObjArray& arr)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		arr.GetAt(i)->Create(Self(), NULL);
		arr.GetAt(i)->SetSelfCount(static_cast<long>(i));
	}
}

void CPlateGirder::SetPOSAndEachPointer()
{
	SetLKGirderPointAndSelfCount(m_BracingArr);
	SetLKGirderPointAndSelfCount(m_VStiffSectionArr);
	SetLKGirderPointAndSelfCount(m_CrossSectionArr);
	SetLKGirderPointAndSelfCount(m_SpliceArr);
	SetLKGirderPointAndSelfCount(m_HGussetArr);
	SetLKGirderPointAndSelfCount(m_JackupArr);
	SetLKGirderPointAndSelfCount(m_JiJumStiffArr);
	SetLKGirderPointAndSelfCount(m_WebHStiffArr);
	for (CPlateBxObjArray& arr : m_FactChainArr)
		SetLKGirderPointAndSelfCount(arr);
	for (POSITION pos = m_BxList.GetHeadPosition(); pos != NULL; pos = Self()->GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = m_BxList.GetAt(pos);
		pBx->SetPOSSelf(pos);
		pBx->Create(Self());
	}
	for (CPlateBxObjArray& arr : m_FactChainArr)
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
			arr.GetAt(i)->SetPOSEnd(i + 1 < arr.GetSize() ? arr.GetAt(i + 1)->GetPOS() : NULL);
	SetBxPosLeftRight(1);
	SetBxPosLeftRight(2);
}

void CPlateGirder::SetBxPosLeftRight(uint64_t dwFlag)
{
	CPlateBxFinder f1(Self()), f2(Self()), f3(Self());
	CPlateBasicIndex* p1 = f1.GetBxFirst(dwFlag);
	CPlateBasicIndex* p2 = f2.GetBxFirst(dwFlag << 1);
	for (CPlateBasicIndex* p3 = f3.GetBxFirst(dwFlag << 2); p3 != NULL; p3 = f3.GetBxNext())
	{
		if (p1 != NULL && p2 != NULL)
		{
			p1->SetPOSLeft(p1->GetPOS());
			p1->SetPOSRight(p2->GetPOS());
			p2->SetPOSLeft(p1->GetPOS());
			p2->SetPOSRight(p2->GetPOS());
			p1 = f1.GetBxNext();
			p2 = f2.GetBxNext();
		}
	}
}

BOOL CPlateGirder::CheckSelfData(BOOL bSkip) const
{
	struct FlagText
	{
		uint64_t dwFlag;
		const char* szText;
	};
	static const FlagText kOnce[] = {
		{BX_STT_GIRDER, "BX_STT_GIRDER !=1"}, {BX_END_GIRDER, "BX_END_GIRDER!=1"}, {BX_STT_JOINT, "BX_STT_JOINT!=1"},
		{BX_END_JOINT, "BX_END_JOINT!=1"}, {BX_STT_SLAB, "BX_STT_SLAB!=1"}, {BX_END_SLAB, "BX_END_SLAB!=1"},
	};
	if (bSkip)
		return TRUE;
	if (!m_BxList.IsEmpty())
		for (const FlagText& f : kOnce)
		{
			long n = 0;
			for (POSITION pos = m_BxList.GetHeadPosition(); pos != NULL;)
				if (m_BxList.GetNext(pos)->IsState(f.dwFlag))
					++n;
			if (n != 1)
			{
				CPlateBasicIndex::m_sBxError += f.szText;
				CPlateBasicIndex::m_sBxError += "\r\n";
				return FALSE;
			}
		}
	for (long nKind = 0; nKind <= LK_JIJUM_STIFF; ++nKind)
	{
		const CPlateBxObjArray* pArr = GetLKArr(nKind);
		for (INT_PTR j = 0; j < pArr->GetSize(); ++j)
			if (pArr->GetAt(j)->GetPOS() == NULL)
			{
				CString s;
				s.Format("CPlateBxObject::xxxArr[%ld] Link to Bx", static_cast<long>(j));
				CPlateBasicIndex::m_sBxError += s + "\r\n";
				return FALSE;
			}
	}
	return TRUE;
}

BOOL CPlateGirder::IsModify() const
{
	for (long n = 0; n < kLinkLists; ++n)
	{
		const CPlateBxObjArray* pArr = GetLKArr(n);
		for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
			if (pArr->GetAt(i)->IsModify())
				return TRUE;
	}
	return FALSE;
}

BOOL CPlateGirder::IsJustModified() const
{
	for (long n = 0; n < kLinkLists; ++n)
	{
		const CPlateBxObjArray* pArr = GetLKArr(n);
		for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
			if (pArr->GetAt(i)->IsJustModified())
				return TRUE;
	}
	return FALSE;
}

BOOL CPlateGirder::IsDataFilled() const
{
	for (long n = 0; n < kLinkLists; ++n)
	{
		const CPlateBxObjArray* pArr = GetLKArr(n);
		for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
			if (!pArr->GetAt(i)->IsDataFilled())
				return FALSE;
	}
	return TRUE;
}

void CPlateGirder::SetJustModified(BOOL b)
{
	for (long n = 0; n < kLinkLists; ++n)
	{
		CPlateBxObjArray* pArr = GetLKArr(n);
		for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
			pArr->GetAt(i)->SetJustModified(b);
	}
}
